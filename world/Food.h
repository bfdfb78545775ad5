#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/MissionConfig.h"
#include "player/Interactable.h"
#include "player/PlayerManager.h"

// Carryable food for the baby. While held it rides on the player's hold point.
class Food : public Interactable {
public:
    FoodType _FoodType = FoodType::Alcohol;
    bool isHold = false;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<engine::Transform> myTransform;
    std::shared_ptr<engine::AudioClip> Clip;

    void Awake() override;
    void LateUpdate() override;
    void Interact(PlayerManager* player) override;
    void PutDown(PlayerManager* player) override;
    void Fields(engine::FieldVisitor& v) override;
};
