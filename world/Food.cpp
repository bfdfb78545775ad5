/*
 * Moves food between the ground and the player's hand and announces both changes through
 * EventCenter. Interact and PutDown mirror each other over the tag, the kinematic flag, holdingGo
 * and isHold; a change to one needs its match in the other. LateUpdate follows the hold point
 * while isHold is set.
 */
#include "world/Food.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/EventCenter.h"

void Food::Awake() {
    gameObject()->set_tag(interactableTag);
    myTransform = transform();
}

void Food::Interact(PlayerManager* player) {
    Interactable::Interact(player);
    if (!player) return;
    if (engine::GameObject* held = player->holdingGo.get()) {
        // Food is not taken while the baby or anything else is carried.
        Food* heldFood = held->GetComponent<Food>();
        if (!heldFood) return;
        // Must come before the pick-up below: it clears holdingGo and raises the put-down event.
        // With the get event raised last, the baby's parts end up in Feed.
        heldFood->PutDown(player);
    }
    gameObject()->set_tag(unInteractableTag);
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
    player->holdingGo = gameObject();
    isHold = true;
    playerManager = player;
    EventCenter::OnPlayerGetFood();
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->PlayOneShot(Clip);
}

void Food::PutDown(PlayerManager* player) {
    Interactable::PutDown(player);
    gameObject()->set_tag(interactableTag);
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->set_isKinematic(false);
    if (player) player->holdingGo = nullptr;
    isHold = false;
    EventCenter::OnPlayerPutDownFood();
}

void Food::LateUpdate() {
    // The food stays where it is while the player or the hold point is missing.
    if (!isHold || !playerManager || !playerManager->HoldTs) return;
    engine::Transform* hold = playerManager->HoldTs.get();
    transform()->SetPositionAndRotation(hold->position(), hold->rotation());
}

void Food::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("_FoodType", _FoodType);
    v("isHold", isHold);
    v("playerManager", playerManager);
    v("myTransform", myTransform);
    v("Clip", Clip);
}
