/*
 * Combines the canvas groups on an object and its ancestors into one state, walking up the parent
 * chain on each call with nothing cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

// `go` must not be null. Alphas multiply, so 0.5 under 0.5 gives 0.25, while a single false flag
// among the groups visited is enough to switch that flag off.
CanvasGroup::State CanvasGroup::Effective(const GameObject* go) {
    State state;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group has no effect at all, and its ignoreParentGroups does not end the
            // walk.
            if (!group->enabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested only after the inner loop, so every enabled group on this object counts before
        // the ancestors are cut off.
        if (stop) break;
    }
    return state;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
