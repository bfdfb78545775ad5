/*
 * Moves an icon between slots by changing its parent transform. Beginning a drag stores the
 * current slot in nowparent and lifts the icon one level up; ending it picks the new parent from
 * the object under the pointer, or falls back to nowparent.
 */
#include "ui/UIBagDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIIconItem.h"

void UIBagDrag::OnBeginDrag(engine::PointerEventData&) {
    engine::Transform* self = transform();
    nowparent = self->parent();
    isRaycastLocationValid = false;
    engine::Transform* parent = self->parent();
    if (engine::Transform* grand = parent ? parent->parent() : nullptr) self->SetParent(grand, true);
}

void UIBagDrag::OnDrag(engine::PointerEventData& e) {
    // The icon's centre goes to the pointer.
    engine::Vector2 centre = engine::RectTransform::CanvasRectOf(gameObject()).center();
    engine::Vector3 local = transform()->localPosition();
    // With the centre at (100, 50) and the pointer at (130, 40), the local position changes by
    // (30, -10) and z stays.
    engine::Vector2 by = e.position - centre;
    transform()->set_localPosition({local.x + by.x, local.y + by.y, local.z});
}

void UIBagDrag::MoveInto(engine::Transform* what, engine::Transform* parent) {
    what->SetParent(parent, true);
    // The position is set explicitly, so the icon lands on its slot wherever it was released.
    what->set_position(parent->position());
}

void UIBagDrag::PutBack() {
    if (engine::Transform* home = nowparent.get()) MoveInto(transform(), home);
}

void UIBagDrag::OnEndDrag(engine::PointerEventData& e) {
    engine::GameObject* hitObject = e.pointerEnter.get();
    engine::Transform* t = hitObject ? hitObject->transform() : nullptr;
    engine::Transform* self = transform();
    if (!t) {
        PutBack();
    } else {
        engine::Transform* tParent = t->parent();
        engine::Transform* parent = self->parent();
        engine::Transform* grand = parent ? parent->parent() : nullptr;
        engine::Log::Error((tParent ? tParent->gameObject()->name() : std::string()) +
                           (grand ? grand->gameObject()->name() : std::string()));
        // The drag has already lifted the icon out of its slot, so its parent is now the page, to
        // be compared by name with the target slot's parent.
        if (t->childCount() == 0 && tParent && parent &&
            tParent->gameObject()->name() == parent->gameObject()->name()) {
            MoveInto(self, t);
        } else if (t->gameObject()->GetComponent<UIIconItem>() && tParent && nowparent) {
            MoveInto(self, tParent);
            MoveInto(t, nowparent.get());
            if ((self->position() - t->position()).sqrMagnitude() < 9.9999994e-11f)
                engine::Log::Error("error");
        } else {
            PutBack();
        }
    }
    // Every branch ends here; otherwise rays would keep passing through the icon and it could not
    // be picked up again.
    isRaycastLocationValid = true;
}

bool UIBagDrag::IsRaycastLocationValid(const engine::Vector2&) const {
    return isRaycastLocationValid;
}

void UIBagDrag::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("nowparent", nowparent);
    v("isRaycastLocationValid", isRaycastLocationValid);
}
