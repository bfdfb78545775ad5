#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The interaction prompt view the player manager drives: the prompt text, the prompt object and the
// item pop-tip. The window layer gives it its looks; the player only sets these.
class InteractableUI : public engine::Behaviour {
public:
    std::string interactableText;
    engine::Ref<engine::GameObject> Interaction_Pop_UP;
    engine::Ref<engine::GameObject> ItemPopTipUI;

    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("interactableText", interactableText);
        v("Interaction_Pop_UP", Interaction_Pop_UP);
        v("ItemPopTipUI", ItemPopTipUI);
    }
};
