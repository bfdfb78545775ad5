#pragma once

// An item whose level can rise.
class IGrowUp {
public:
    virtual ~IGrowUp() = default;
    virtual void HandleLevelUp(int count) = 0;
};
