#include "engine/ui/Canvas.h"

namespace engine {

void Canvas::Fields(FieldVisitor& v) {
    v("referenceResolution", referenceResolution);
    v("sortingOrder", sortingOrder);
}

}  // namespace engine
