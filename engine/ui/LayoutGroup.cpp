/*
 * Supplies the child list and the placement arithmetic that the concrete layout groups build on.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        // Skipped children take up no slot, so the ones after them close the gap.
        if (!go->IsAlive() || !go->activeSelf()) continue;
        if (RectTransform* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, float width, float height) {
    child->anchorMin = {0, 1};
    child->anchorMax = {0, 1};
    child->sizeDelta = {width, height};
    // Anchored positions grow upwards, hence the minus. A child at (10, 20), 100 by 40 with pivot
    // (0.5, 0.5), gets (60, -40).
    child->set_anchoredPosition({x + width * child->pivot.x, -(y + height * (1 - child->pivot.y))});
}

void LayoutGroup::Fields(FieldVisitor& v) {
    v("padding", padding);
}

}  // namespace engine
