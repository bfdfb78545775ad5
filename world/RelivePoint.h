#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "player/Interactable.h"

// Moves the player at once to relivePos.
class RelivePoint : public Interactable {
public:
    engine::Ref<engine::Transform> relivePos;

    void Interact(PlayerManager* playerManager) override;
    void Fields(engine::FieldVisitor& v) override;
};
