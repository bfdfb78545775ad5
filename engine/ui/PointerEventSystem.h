#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Graphic;
class LayoutGroup;
class World;
struct ClickRequest;

// The world's UI: the pointer hit test, the dispatch of pointer events and the layout pass.
//
// The hit test walks the root canvases in draw order (sortingOrder, then creation order) and each
// canvas's hierarchy depth first, so later siblings draw above earlier ones. A graphic takes part
// when it is a raycast target, enabled, on an active object, and every canvas group above it blocks
// rays and is not fully transparent; the last such graphic whose rectangle holds the point is the
// hit. Events go to the hit object or the nearest ancestor that handles them; a control that is not
// interactable still takes the hit, so nothing beneath it is reached.
//
// The input script's click lines arrive through InputSystem::PendingClicks at the start of each
// frame. Each presses and releases the pointer at the centre of the named object; an object that
// does not exist, is inactive or has nothing that takes a click fails the run (see failure()).
class PointerEventSystem final : public WorldSystem {
public:
    explicit PointerEventSystem(World& world) : world_(world) {}
    int Order() const override { return -50; }  // after input
    void PreFrame() override;
    void EndOfFrame() override;
    void Shutdown() override { pointers_.clear(); }

    // Every graphic that takes part in the hit test, bottom first.
    std::vector<Graphic*> RaycastTargetsInDrawOrder();
    // The top-most object hit at `position` (canvas units), or null.
    GameObject* Raycast(const Vector2& position);

    // A pointer (finger or mouse button) going down, moving and going up.
    void PointerDown(const Vector2& position, int pointerId = 0);
    void PointerMove(const Vector2& position, int pointerId = 0);
    void PointerUp(const Vector2& position, int pointerId = 0);
    // Down and up at one point.
    void Click(const Vector2& position, int pointerId = 0);
    // A press and drag from `from` to `to` in `steps` moves, then the release.
    void Drag(const Vector2& from, const Vector2& to, int steps = 4, int pointerId = 0);

    // Lays out every active layout group, parents first.
    void LayoutAll();

    // The object at a path of names from a root ("UICanvas/Level1/UIStart(Clone)"), inactive ones
    // included; null when there is none.
    static GameObject* FindPath(World& world, const std::string& path);
    // The object a press on `hit` goes to: the nearest one at or above it that takes clicks, else the
    // nearest that takes presses; null when none.
    static GameObject* PressTarget(GameObject* hit);
    // A script click by object path; `line` names the script line in errors.
    void ClickPath(const std::string& path, int line);
    // The first failure of a script click ("line N: ..."), empty when none.
    const std::string& failure() const { return failure_; }

    // Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
    };
    void UpdateHover(PointerState& state, GameObject* hit);
    void Fail(const std::string& message);

    World& world_;
    std::map<int, PointerState> pointers_;
    std::string failure_;
    // Every layout group of the world, active or not, as of `layoutGroupsVersion_`.
    std::vector<LayoutGroup*> layoutGroups_;
    uint64_t layoutGroupsVersion_ = ~uint64_t{0};
};

}  // namespace engine
