#pragma once
#include "character/AnimatorHandler.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class InputHandler;
class PlayerManager;

// The player's animator handler: each event does the base's bookkeeping first, then applies the
// event to the player's components. Receivers for attacks, items and weapons join once those exist.
class PlayerAnimatorHandler : public AnimatorHandler {
public:
    engine::Ref<PlayerManager> _PlayerManager;
    engine::Ref<::InputHandler> InputHandler;
    engine::Vector3 velocity;

    // Takes the manager's animator and input handler; rotation is allowed from the start.
    void Init(PlayerManager* manager);

    void EnableInvincibility() override;
    void DisableInvincibility() override;
    void CanRotate() override;
    void StopRotate() override;
    void CanMove() override;
    void StopMove() override;
    void OpenShotFlag() override {}
    void HandleUsingItem() override {}
    void HandleBeExecuteEvent() override {}
    void ResetCanBeParry() override {}
    void HandleAfterShotArrow() override {}
    void HandleAfterParry() override;
    void ThrowWeapon() override {}

    void Fields(engine::FieldVisitor& v) override;

private:
    using AnimatorHandler::Init;
};
