#pragma once

// An item id with a count.
class DItemInfo {
public:
    int Id = 0;
    int Count = 0;
};
