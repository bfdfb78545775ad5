/*
 * Teleports the player through the character motor, and does nothing when the player, its motor or
 * relivePos is missing.
 */
#include "world/RelivePoint.h"

#include "engine/motor/KinematicCharacterMotor.h"
#include "player/PlayerManager.h"

void RelivePoint::Interact(PlayerManager* playerManager) {
    engine::Transform* to = relivePos.get();
    if (!playerManager || !to || !playerManager->Motor) return;
    playerManager->Motor->SetPositionAndRotation(to->position(), to->rotation(), true);
}

void RelivePoint::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("relivePos", relivePos);
}
