#pragma once
#include "engine/core/DataAsset.h"

class Buff;

// A scripted action of a buff. No concrete handler exists yet, so definitions leave these empty.
class BuffHandleBase : public engine::DataAsset {
public:
    virtual void ApplyBuff(Buff& buff) = 0;
};
