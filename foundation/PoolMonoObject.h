#pragma once
#include "engine/core/Behaviour.h"

// Base for components that lend themselves from a pool and give themselves back.
class PoolMonoObject : public engine::Behaviour {
public:
    virtual void GetFromPool() = 0;
    virtual void ClearAndReturnPool() = 0;
};
