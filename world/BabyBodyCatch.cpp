/*
 * Switches one part between two uses, picking the baby up and feeding it. The global food events
 * flip currentState and the prompt together; Interact then reads currentState to choose its
 * branch, and PutDown undoes a pick-up. Baby is filled in by DomonBaby::Awake, and the player's
 * holdingGo is the slot that parts and food share.
 */
#include "world/BabyBodyCatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/EventCenter.h"
#include "game/MissionManager.h"
#include "player/PlayerManager.h"
#include "world/DomonBaby.h"
#include "world/Food.h"

// Keeps the starting prompt, so that OnPlayerPutDownFood can restore it after feedString has
// replaced it.
void BabyBodyCatch::Awake() {
    gameObject()->set_tag(interactableTag);
    OldInterString = interactableText;
}

void BabyBodyCatch::OnEnable() {
    // Removing first leaves one subscription even if this runs twice without an OnDisable between.
    EventCenter::OnPlayerGetFood.Remove(this, &BabyBodyCatch::OnPlayerGetFood);
    EventCenter::OnPlayerPutDownFood.Remove(this, &BabyBodyCatch::OnPlayerPutDownFood);
    EventCenter::OnPlayerGetFood.Add(this, &BabyBodyCatch::OnPlayerGetFood);
    EventCenter::OnPlayerPutDownFood.Add(this, &BabyBodyCatch::OnPlayerPutDownFood);
}

void BabyBodyCatch::OnDisable() {
    EventCenter::OnPlayerGetFood.Remove(this, &BabyBodyCatch::OnPlayerGetFood);
    EventCenter::OnPlayerPutDownFood.Remove(this, &BabyBodyCatch::OnPlayerPutDownFood);
}

void BabyBodyCatch::OnPlayerGetFood() {
    engine::Log::Message("触发了拾取食物事件");
    currentState = BabyBodyState::Feed;
    interactableText = feedString;
}

void BabyBodyCatch::OnPlayerPutDownFood() {
    engine::Log::Message("触发了丢下食物事件");
    currentState = BabyBodyState::Common;
    interactableText = OldInterString;
}

void BabyBodyCatch::Interact(PlayerManager* playerManager) {
    Interactable::Interact(playerManager);
    DomonBaby* baby = Baby.get();
    if (!playerManager || !baby) return;
    if (currentState == BabyBodyState::Feed) {
        engine::GameObject* held = playerManager->holdingGo.get();
        Food* food = held ? held->GetComponent<Food>() : nullptr;
        if (!food) return;
        baby->ChangeState(DomonBaby::BabyState::Eat);
        // PutDown clears holdingGo and raises OnPlayerPutDownFood, which takes the subscribed
        // parts back to Common and their old prompt. The eaten food is hidden after that.
        food->PutDown(playerManager);
        food->gameObject()->SetActive(false);
        if (MissionManager* missions = MissionManager::Instance())
            missions->AddProgressFeedMission(food->_FoodType);
        return;
    }
    // Set before the state change: entering Caught reads it to find the controller that must
    // ignore the baby's colliders.
    baby->playerManager = playerManager;
    if (baby->currentState == DomonBaby::BabyState::Wait)
        baby->ChangeState(DomonBaby::BabyState::Wait, DomonBaby::BabyState::Caught);
    // Whatever is in hand is put down first, a part of this same baby too: the baby then drops to
    // Wait while the player holds the new part.
    if (engine::GameObject* held = playerManager->holdingGo.get())
        if (auto* interactable = held->GetComponent<Interactable>()) interactable->PutDown(playerManager);
    // Comes after the put-down above, which would otherwise clear the new value.
    playerManager->holdingGo = gameObject();
    if (MissionManager* missions = MissionManager::Instance()) missions->AddProgressBabyMission(1);
}

void BabyBodyCatch::PutDown(PlayerManager* playerManager) {
    Interactable::PutDown(playerManager);
    if (DomonBaby* baby = Baby.get()) {
        baby->playerManager = playerManager;
        // Letting go of a part ends Caught but leaves Eat and Fail undisturbed.
        if (baby->currentState == DomonBaby::BabyState::Caught)
            baby->ChangeState(DomonBaby::BabyState::Caught, DomonBaby::BabyState::Wait);
    }
    if (playerManager) playerManager->holdingGo = nullptr;
}

void BabyBodyCatch::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("Baby", Baby);
    v("feedString", feedString);
    v("currentState", currentState);
    v("OldInterString", OldInterString);
}
