#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Alpha, interactivity and ray blocking for a whole subtree. Groups multiply down the hierarchy
// (alpha) and any group that switches interaction or ray blocking off does so for everything below
// it, unless a group below ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of the groups at and above `go`.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Effective(const GameObject* go);

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
