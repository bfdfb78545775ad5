/*
 * Adds three avoidance settings to the fields that Behaviour visits, base fields first.
 */
#include "engine/nav/RVOController.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void RVOController::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v("radius", radius);
    v("height", height);
    v("locked", locked);
}

}  // namespace engine
