/*
 * Hands the base component's fields and then the body's own values to a visitor.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Rigidbody2D::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("mass", mass);
    v("gravityScale", gravityScale);
    v("isKinematic", isKinematic);
}

}  // namespace engine
