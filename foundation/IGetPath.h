#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Something that can lay out a path between two markers and say how long travelling it takes.
class IGetPath {
public:
    virtual ~IGetPath() = default;
    virtual std::vector<engine::Vector3> GetPath() = 0;
    virtual float GetTimeForProcess() = 0;
    virtual engine::Transform* GetStartTf() = 0;
    virtual engine::Transform* GetEndTf() = 0;
};
