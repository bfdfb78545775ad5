/*
 * Turns pointer positions into handler calls. Raycast finds the topmost graphic that takes the
 * pointer, and most events then climb from it to the nearest object with a live handler. Each
 * pointer id has its own state in pointers_: PointerDown records the press and drag targets,
 * PointerMove and PointerUp act on them, and PointerUp clears them. PointerDown and PointerMove
 * lay out the groups first, since the hit test reads their rectangles. Queued click requests are
 * drained in PreFrame and run through ClickPath, which ends in the same PointerDown and PointerUp.
 */
#include "engine/ui/PointerEventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// A behaviour must itself be enabled; any other component counts as long as its object is active
// in the hierarchy.
bool Handles(Component* c) {
    if (!c->IsAlive()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}

// The nearest object at or above `go` with a live handler of kind H.
template <class H>
GameObject* HandlerOf(GameObject* go) {
    // The search starts at the object itself and goes up, so a hit on a label inside a button
    // reaches the button.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (dynamic_cast<H*>(c.get()) && Handles(c.get())) return t->gameObject();
    return nullptr;
}

// Calls `call` on every handler of kind H of the nearest object that has one; returns that object.
template <class H, class F>
GameObject* Execute(GameObject* go, F&& call) {
    GameObject* target = HandlerOf<H>(go);
    if (!target) return nullptr;
    // Gathered before the first call, so a handler that adds or removes components does not
    // disturb the walk over the component list.
    std::vector<H*> handlers;
    for (auto& c : target->components())
        if (H* h = dynamic_cast<H*>(c.get()); h && Handles(c.get())) handlers.push_back(h);
    for (H* h : handlers) call(*h);
    return target;
}

// A canvas below another canvas is no root: Collect reaches its graphics from the root above, and
// listing it as well would add them twice.
bool IsRootCanvas(const Canvas* canvas) {
    const Transform* parent = canvas->transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

// Whether every enabled raycast filter on the object and its ancestors lets the ray stop here.
bool PassesFilters(GameObject* go, const Vector2& position) {
    // One refusal anywhere up the chain rejects the graphic, and Raycast goes on to the next one
    // underneath.
    for (Transform* t = go->transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get());
                f && Handles(c.get()) && !f->IsRaycastLocationValid(position))
                return false;
    return true;
}

// Adds an object's graphics before those of its children, and siblings in order, so later entries
// lie on top. An inactive object ends the walk for its subtree, while a disabled graphic is left
// out and its children are still visited.
void Collect(GameObject* go, std::vector<Graphic*>& out) {
    if (!go->IsAlive() || !go->activeInHierarchy()) return;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) out.push_back(g);
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}

}  // namespace

// With a slash, the first part must name a root: "Menu/Play" tries each live root called Menu
// until one has Play below it. A name without a slash is matched against the roots first and then
// searched for depth first.
GameObject* PointerEventSystem::FindPath(World& world, const std::string& path) {
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (GameObject* root : world.RootObjectsInOrder()) {
        if (!root->IsAlive() || root->name() != rootName) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1)); t && t->gameObject()->IsAlive())
            return t->gameObject();
    }
    if (slash != std::string::npos) return nullptr;
    // A bare name: the first object of that name at any depth.
    std::function<GameObject*(GameObject*)> search = [&](GameObject* go) -> GameObject* {
        if (!go->IsAlive()) return nullptr;
        if (go->name() == path) return go;
        for (Transform* child : go->transform()->children())
            if (GameObject* found = search(child->gameObject())) return found;
        return nullptr;
    };
    for (GameObject* root : world.RootObjectsInOrder())
        if (GameObject* found = search(root)) return found;
    return nullptr;
}

std::vector<Graphic*> PointerEventSystem::RaycastTargetsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : world_.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && IsRootCanvas(c)) roots.push_back(c);
    // A higher sortingOrder comes later and so lies on top; the stable sort keeps canvases of
    // equal order in the order they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> graphics;
    for (Canvas* c : roots) Collect(c->gameObject(), graphics);
    return graphics;
}

GameObject* PointerEventSystem::Raycast(const Vector2& position) {
    std::vector<Graphic*> graphics = RaycastTargetsInDrawOrder();
    // Goes from the topmost graphic down. One that fails a test is passed over, so a graphic
    // beneath it can still take the hit.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        GameObject* go = (*it)->gameObject();
        if (!RectTransform::CanvasRectOf(go).Contains(position)) continue;
        CanvasGroup::State group = CanvasGroup::Effective(go);
        // Groups faded to an alpha of 0 let the pointer through even with blocksRaycasts set.
        if (!group.blocksRaycasts || group.alpha <= 0) continue;
        if (!PassesFilters(go, position)) continue;
        return go;
    }
    return nullptr;
}

void PointerEventSystem::UpdateHover(PointerState& state, GameObject* hit) {
    GameObject* before = state.data.pointerEnter.get();
    if (before == hit) return;
    // Exit goes to the old object and its ancestors that the new hit is not under; enter likewise.
    for (Transform* t = before ? before->transform() : nullptr; t; t = t->parent()) {
        if (hit && (hit->transform() == t || hit->transform()->IsChildOf(t))) break;
        Execute<IPointerExitHandler>(t->gameObject(),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    }
    // Changed between the two walks: exit handlers still see the old object in pointerEnter, enter
    // handlers see the new one.
    state.data.pointerEnter = hit;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        // Objects above both hits were entered already: going from Panel/A to Panel/B enters B and
        // stops at Panel.
        if (before && (before->transform() == t || before->transform()->IsChildOf(t))) break;
        for (auto& c : t->gameObject()->components())
            if (auto* h = dynamic_cast<IPointerEnterHandler*>(c.get()); h && Handles(c.get()))
                h->OnPointerEnter(state.data);
    }
}

void PointerEventSystem::PointerDown(const Vector2& position, int pointerId) {
    LayoutAll();
    PointerState& state = pointers_[pointerId];
    state.data.pointerId = pointerId;
    // Taken before the position is overwritten, or the delta would be zero.
    state.data.delta = position - state.data.position;
    state.data.position = position;
    state.data.pressPosition = position;
    GameObject* hit = Raycast(position);
    UpdateHover(state, hit);
    GameObject* press =
        Execute<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(state.data); });
    // A control that handles clicks but not the press itself still becomes the press target, which
    // PointerUp needs to recognise a click.
    if (!press) press = HandlerOf<IPointerClickHandler>(hit);
    state.data.pointerPress = press;
    // Looked up apart from the press, so a button inside a draggable list can take the press while
    // the list takes the drag.
    state.data.pointerDrag = HandlerOf<IDragHandler>(hit);
    state.data.dragging = false;
    state.down = true;
}

void PointerEventSystem::PointerMove(const Vector2& position, int pointerId) {
    LayoutAll();
    PointerState& state = pointers_[pointerId];
    state.data.pointerId = pointerId;
    state.data.delta = position - state.data.position;
    state.data.position = position;
    UpdateHover(state, Raycast(position));
    GameObject* drag = state.data.pointerDrag.get();
    if (!state.down || !drag) return;
    // Measured from the press and not from the last move, so small steps add up: with a threshold
    // of 10, moves of 3 units reach 3, 6, 9 and 12, and the fourth starts the drag.
    if (!state.data.dragging && (position - state.data.pressPosition).magnitude() >= dragThreshold) {
        state.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(state.data); });
    }
    // The move that starts a drag also delivers its first OnDrag, right after OnBeginDrag.
    if (state.data.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(state.data); });
}

void PointerEventSystem::PointerUp(const Vector2& position, int pointerId) {
    PointerState& state = pointers_[pointerId];
    if (!state.down) return;
    // Brings hover and drag up to the release point before the release is handled.
    if (!(position == state.data.position)) PointerMove(position, pointerId);
    GameObject* hit = Raycast(position);
    GameObject* press = state.data.pointerPress.get();
    // The pressed object gets the up event even when the release is somewhere else.
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    // A click needs the release over the object that took the press, with no drag in between.
    if (press && !state.data.dragging && HandlerOf<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
    if (state.data.dragging)
        if (GameObject* drag = state.data.pointerDrag.get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
    // Cleared after the handlers have run, since they are given this data and may read the targets
    // and the dragging flag.
    state.down = false;
    state.data.dragging = false;
    state.data.pointerPress = nullptr;
    state.data.pointerDrag = nullptr;
}

void PointerEventSystem::Click(const Vector2& position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

void PointerEventSystem::Drag(const Vector2& from, const Vector2& to, int steps, int pointerId) {
    PointerDown(from, pointerId);
    // At least one step keeps the division defined. With 4 steps the factors are 0.25, 0.5, 0.75
    // and 1, so the last move reaches the end point before the release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    PointerUp(to, pointerId);
}

void PointerEventSystem::LayoutAll() {
    // Searching every component of the world each frame costs more than the layout; the list is
    // searched again only when components have come or gone.
    if (layoutGroupsVersion_ != world_.componentsVersion()) {
        layoutGroups_ = world_.FindObjectsOfType<LayoutGroup>(true);
        layoutGroupsVersion_ = world_.componentsVersion();
    }
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (LayoutGroup* g : layoutGroups_) {
        // Tested on each pass, as the kept list does not tell whether a group is active now.
        if (!g->isActiveAndEnabled()) continue;
        int depth = 0;
        for (Transform* t = g->transform()->parent(); t; t = t->parent()) ++depth;
        groups.push_back({depth, g});
    }
    // Fewer ancestors first: a nested group reads its own rectangle, which the group above may
    // just have resized.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, g] : groups) g->SetLayout();
}

void PointerEventSystem::Fail(const std::string& message) {
    Log::Error(message);
    // The first message is kept; later ones are logged but do not replace it.
    if (failure_.empty()) failure_ = message;
    world_.RequestQuit();
}

GameObject* PointerEventSystem::PressTarget(GameObject* hit) {
    GameObject* reached = HandlerOf<IPointerClickHandler>(hit);
    return reached ? reached : HandlerOf<IPointerDownHandler>(hit);
}

// A missing, inactive or unpressable target ends the request through Fail. A covered or
// non-interactable one just logs a warning, and the click is still sent to the centre of its
// rectangle, where it lands on whatever is on top.
void PointerEventSystem::ClickPath(const std::string& path, int line) {
    const std::string at = "line " + std::to_string(line) + ": click: ";
    const std::string where = at + "\"" + path + "\"";
    GameObject* target = FindPath(world_, path);
    if (!target) return Fail(at + "no object at \"" + path + "\"");
    if (!target->activeInHierarchy()) return Fail(where + " is inactive");
    // The handler must sit on the named object itself; one on an ancestor does not count here.
    bool clickable = false;
    for (auto& c : target->components())
        if ((dynamic_cast<IPointerClickHandler*>(c.get()) || dynamic_cast<IPointerDownHandler*>(c.get())) &&
            Handles(c.get()))
            clickable = true;
    if (!clickable) return Fail(where + " has no button, toggle or other control to press");

    // The centre is read before Click runs, so the layout inside PointerDown would come too late
    // for it.
    LayoutAll();
    Vector2 centre = RectTransform::CanvasRectOf(target).center();
    GameObject* hit = Raycast(centre);
    // The hit may be a child such as a label; climbing from it to its handler keeps the target's
    // own children from counting as cover.
    if (PressTarget(hit) != target)
        Log::Warning("{0} is covered by \"{1}\"; the press goes there", where,
                     hit ? hit->transform()->Path() : std::string("nothing that takes the pointer"));
    else if (auto* s = target->GetComponent<Selectable>(); s && !s->IsInteractable())
        Log::Warning("{0} is not interactable", where);
    Click(centre);
}

void PointerEventSystem::PreFrame() {
    InputSystem* input = world_.FindSystem<InputSystem>();
    if (!input) return;
    auto& clicks = input->PendingClicks();
    while (!clicks.empty()) {
        ClickRequest request = std::move(clicks.front());
        // Removed before it runs, so a click that a handler queues meanwhile is appended and
        // served by this same loop.
        clicks.pop_front();
        ClickPath(request.path, request.line);
    }
}

void PointerEventSystem::EndOfFrame() {
    // Picks up changes made since the last layout, including in frames without pointer events.
    LayoutAll();
}

}  // namespace engine
