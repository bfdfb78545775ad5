#pragma once
#include "engine/core/Component.h"

namespace engine {

// A body of the 2D physics. The world here simulates only 3D bodies: a 2D body is carried and found
// by the components that look for one, and takes no part in the physics step.
class Rigidbody2D : public Component {
public:
    float mass = 1.0f;
    float gravityScale = 1.0f;
    bool isKinematic = false;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
