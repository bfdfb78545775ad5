#pragma once

// An item that has just come into the player's possession.
class Obtain {
public:
    virtual ~Obtain() = default;
    virtual void HandlePickUp() = 0;
};
