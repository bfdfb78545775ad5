#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "player/Interactable.h"

class DomonBaby;

// A grabbable part of the baby. While the player carries food its prompt turns to feeding and a use
// feeds the baby; otherwise a use picks the baby up by this part.
class BabyBodyCatch : public Interactable {
public:
    enum class BabyBodyState { Common = 0, Feed = 1 };
    friend constexpr std::pair<BabyBodyState, BabyBodyState> EnumRange(BabyBodyState) {
        return {BabyBodyState::Common, BabyBodyState::Feed};
    }

    engine::Ref<DomonBaby> Baby;
    std::string feedString = "喂食";
    BabyBodyState currentState = BabyBodyState::Common;
    std::string OldInterString;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Interact(PlayerManager* playerManager) override;
    void PutDown(PlayerManager* playerManager) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnPlayerGetFood();
    void OnPlayerPutDownFood();
};
