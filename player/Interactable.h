#pragma once
#include <string>

#include "engine/core/Behaviour.h"

class PlayerManager;

// Base of the scene objects the player can act on. The probes find it on the hit collider's object.
class Interactable : public engine::Behaviour {
public:
    std::string Untagged = "Untagged";
    float radius = 0.6f;
    std::string interactableText;
    std::string unInteractableTag = "Untagged";
    std::string interactableTag = "Interactable";

    virtual void Interact(PlayerManager* playerManager);
    virtual void PutDown(PlayerManager* playerManager);

    void Fields(engine::FieldVisitor& v) override;
};
