/*
 * Passes a graphic's colour and raycast flag to the field visitor.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
}

}  // namespace engine
