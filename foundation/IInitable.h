#pragma once

// Told when its pooled object is lent (after activation) and when it comes back (after deactivation).
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};
