#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/task/Task.h"

class BabyBodyCatch;
class PlayerManager;

// The baby the horror level is about: found, carried by one of its parts and fed. A failed mission
// turns it into a demon in front of the camera, which ends the level.
class DomonBaby : public engine::Behaviour {
public:
    enum class BabyState { Wait = 0, Caught = 1, Fail = 2, Eat = 3 };
    friend constexpr std::pair<BabyState, BabyState> EnumRange(BabyState) {
        return {BabyState::Wait, BabyState::Eat};
    }
    static constexpr const char* kAngryText = "它生气了！！";

    BabyState currentState = BabyState::Wait;
    engine::Ref<engine::Transform> mode;
    engine::Ref<engine::GameObject> BoomFX;
    engine::Material mat;
    engine::Ref<engine::GameObject> DemoWing;
    engine::Ref<engine::GameObject> Demohorn;
    std::string ComonTexture2D;
    std::string DemoTexture2D;
    engine::Ref<engine::AudioSource> happyAS;
    std::vector<engine::Ref<BabyBodyCatch>> babyBodyCatches;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<engine::Transform> myTransform;

    void ChangeState(BabyState from, BabyState to);
    void ChangeState(BabyState to) { ChangeState(currentState, to); }
    void ChangeStateFail() { ChangeState(BabyState::Fail); }
    void Interact(PlayerManager* player);
    void PutDown(PlayerManager* player);

    void ExitState(BabyState state);
    void SetBodyInteractableTag();
    void SetBodyUnInteractableTag();
    engine::Task<> EndGame();

    void Awake() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // Every part and collider becomes a kinematic trigger (carried, eating, failed).
    void MakeBodyTriggers();
    void PlayAnimation(const std::string& state);
};
