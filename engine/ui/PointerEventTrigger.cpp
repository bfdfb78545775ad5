/*
 * Binds the trigger's eight content call lists by name; the delegates are left out, so listeners
 * on them come from code alone.
 */
#include "engine/ui/PointerEventTrigger.h"

namespace engine {

void PointerEventTrigger::Fields(FieldVisitor& v) {
    v("onPointerDown", onPointerDown);
    v("onPointerUp", onPointerUp);
    v("onPointerClick", onPointerClick);
    v("onPointerEnter", onPointerEnter);
    v("onPointerExit", onPointerExit);
    v("onBeginDrag", onBeginDrag);
    v("onDrag", onDrag);
    v("onEndDrag", onEndDrag);
}

}  // namespace engine
