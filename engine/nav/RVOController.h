#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// The local-avoidance settings of an agent. Paths here are followed without local avoidance: the
// controller is carried and found by the agents that look for one, and steers nothing.
class RVOController : public Behaviour {
public:
    float radius = 0.5f;
    float height = 2.0f;
    // A locked agent is avoided by others but does not move aside itself.
    bool locked = false;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
