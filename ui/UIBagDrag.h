#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Drags an icon from its bag slot: dropped on an empty slot of the same page it moves there,
// dropped on another icon the two swap, dropped anywhere else it goes back. While dragged it lets
// the pointer's rays through, so the drop finds what lies beneath it.
class UIBagDrag : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::Transform> nowparent;
    bool isRaycastLocationValid = true;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    bool IsRaycastLocationValid(const engine::Vector2& position) const override;
    void ChangeBagDate(engine::GameObject* /*a*/, engine::GameObject* /*b*/) {}
    void Fields(engine::FieldVisitor& v) override;

private:
    void PutBack();
    static void MoveInto(engine::Transform* what, engine::Transform* parent);
};
