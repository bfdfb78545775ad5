/*
 * Runs the baby as a four-state machine: ChangeState does the entry work of the new state, and
 * LateUpdate carries the baby while it is Caught. The body is solid and non-kinematic after
 * entering Wait, and a set of kinematic triggers after entering the other states. Pick-up and
 * put-down store playerManager before changing state, because Wait and Caught edit that player's
 * list of ignored colliders. Fail is final and leads through a tween and a delay to the settlement
 * window.
 */
#include "world/DomonBaby.h"

#include <algorithm>

#include "character/GrimholdTestCharacterController.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "player/CameraHandler.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "ui/UISettlement.h"
#include "world/BabyBodyCatch.h"

namespace {

// Disabled colliders are left out, so a state change does not touch their trigger flag or their
// body.
std::vector<engine::Collider*> ActiveColliders(engine::GameObject* root) {
    std::vector<engine::Collider*> colliders = root->GetComponentsInChildren<engine::Collider>();
    std::erase_if(colliders, [](engine::Collider* c) { return !c->enabled(); });
    return colliders;
}

GrimholdTestCharacterController* ControllerOf(PlayerManager* player) {
    return player ? player->gameObject()->GetComponent<GrimholdTestCharacterController>() : nullptr;
}

}  // namespace

// Rebuilds the part list from the children and gives each part its reference back to the baby,
// without which BabyBodyCatch::Interact returns early.
void DomonBaby::Awake() {
    myTransform = transform();
    babyBodyCatches.clear();
    for (BabyBodyCatch* part : gameObject()->GetComponentsInChildren<BabyBodyCatch>()) {
        part->Baby = this;
        babyBodyCatches.emplace_back(part);
    }
    mat.mainTexture = ComonTexture2D;
    animator = gameObject()->GetComponent<engine::Animator>();
}

// `from` only selects the exit work; the guards look at currentState. Asking for the state already
// held does nothing, so no sound or animation restarts. Example: ChangeState(Wait) while Caught
// passes Caught as `from`, stops the happy sound, then makes the body solid.
void DomonBaby::ChangeState(BabyState from, BabyState to) {
    if (to == currentState) return;
    // The angry baby has ended the level: nothing brings it back.
    if (currentState == BabyState::Fail) return;
    ExitState(from);
    switch (to) {
        case BabyState::Wait: {
            SetBodyInteractableTag();
            GrimholdTestCharacterController* controller = ControllerOf(playerManager.get());
            for (engine::Collider* c : ActiveColliders(gameObject())) {
                c->set_isTrigger(false);
                // Takes back what Caught added, or the controller would go on ignoring the resting
                // baby. All entries for this collider go, duplicates too.
                if (controller)
                    std::erase_if(controller->IgnoredColliders,
                                  [c](const engine::Ref<engine::Collider>& r) { return r.get() == c; });
                if (auto* body = c->gameObject()->GetComponent<engine::Rigidbody>())
                    body->set_isKinematic(false);
            }
            // From here physics moves the body, so the animator must not pose it. PlayAnimation
            // turns it on again.
            if (animator) animator->set_enabled(false);
            break;
        }
        case BabyState::Caught: {
            MakeBodyTriggers();
            if (GrimholdTestCharacterController* controller = ControllerOf(playerManager.get()))
                for (engine::Collider* c : ActiveColliders(gameObject()))
                    controller->IgnoredColliders.emplace_back(c);
            PlayAnimation("开心");
            if (happyAS) {
                happyAS->Stop();
                happyAS->Play();
            }
            break;
        }
        case BabyState::Fail: {
            MakeBodyTriggers();
            auto* cameraHandler = engine::FindObjectOfType<CameraHandler>();
            engine::Transform* camera = cameraHandler ? cameraHandler->cameraTransform.get() : nullptr;
            if (camera) {
                // One unit ahead of the camera and 0.25 lower, turned to face it. A camera at (0,
                // 2, 0) looking along +z puts the baby at (0, 1.75, 1) looking along -z.
                transform()->set_position(camera->position() + camera->forward() -
                                          engine::Vector3(0, 0.25f, 0));
                transform()->set_rotation(engine::Quaternion::LookRotation(-camera->forward()));
            }
            PlayAnimation("哭");
            if (DemoWing) DemoWing->SetActive(true);
            if (Demohorn) Demohorn->SetActive(true);
            mat.mainTexture = DemoTexture2D;
            // The callback runs after the tween, when the baby may be gone, so it holds a Ref and
            // tests it.
            engine::Ref<DomonBaby> self(this);
            engine::Tween::Move(transform(), transform()->position() + engine::Vector3(0, 0.8f, 0), 1.0f)
                ->OnComplete([self] {
                    if (!self) return;
                    if (self->BoomFX) self->BoomFX->SetActive(true);
                    self->EndGame().Forget();
                });
            break;
        }
        case BabyState::Eat: {
            MakeBodyTriggers();
            if (mode) transform()->set_position(mode->position());
            if (auto* player = engine::FindObjectOfType<PlayerManager>()) {
                engine::Vector3 toPlayer = player->transform()->position() - transform()->position();
                // With the player at the very same point there is no direction to face, and the
                // old rotation stays.
                if (toPlayer.sqrMagnitude() > 0) transform()->set_forward(toPlayer);
            }
            PlayAnimation("eat");
            break;
        }
    }
    // Assigned last: during the work above, currentState still names the state being left.
    currentState = to;
}

void DomonBaby::ExitState(BabyState state) {
    if (state == BabyState::Caught && happyAS) happyAS->Stop();
}

// Stores the player first, since the change to Caught needs the controller. In other states a use
// only updates playerManager.
void DomonBaby::Interact(PlayerManager* player) {
    playerManager = player;
    if (currentState == BabyState::Wait) ChangeState(BabyState::Wait, BabyState::Caught);
}

void DomonBaby::PutDown(PlayerManager* player) {
    playerManager = player;
    if (currentState == BabyState::Caught) ChangeState(BabyState::Caught, BabyState::Wait);
}

void DomonBaby::SetBodyInteractableTag() {
    for (auto& part : babyBodyCatches)
        if (part) part->gameObject()->set_tag(part->interactableTag);
}

void DomonBaby::SetBodyUnInteractableTag() {
    for (auto& part : babyBodyCatches)
        if (part) part->gameObject()->set_tag(part->unInteractableTag);
}

// Entering Wait sets the opposite of all three: tag, trigger flag and kinematic flag. A change to
// one side needs its match on the other.
void DomonBaby::MakeBodyTriggers() {
    SetBodyUnInteractableTag();
    for (engine::Collider* c : ActiveColliders(gameObject())) {
        c->set_isTrigger(true);
        if (auto* body = c->gameObject()->GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
    }
}

void DomonBaby::PlayAnimation(const std::string& state) {
    if (!animator) return;
    // Wait leaves the animator disabled, so it must be enabled before Play.
    animator->set_enabled(true);
    animator->Play(state);
}

// Starts when the rise has finished, so the delay comes on top of the tween's one second.
engine::Task<> DomonBaby::EndGame() {
    co_await engine::Delay(2000);
    UIManager::Instance().Show<UISettlement>(std::string(kAngryText)).Forget();
}

// Follows the hold point late in the frame, after the Update calls that may move the player. If
// the player reference is empty it is looked up here, and following starts on the next frame.
void DomonBaby::LateUpdate() {
    if (currentState != BabyState::Caught) return;
    PlayerManager* player = playerManager.get();
    if (!player) {
        playerManager = engine::FindObjectOfType<PlayerManager>();
        return;
    }
    if (engine::Transform* hold = player->HoldTs.get())
        transform()->SetPositionAndRotation(hold->position(), hold->rotation());
}

void DomonBaby::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("currentState", currentState);
    v("mode", mode);
    v("BoomFX", BoomFX);
    v("mat", mat);
    v("DemoWing", DemoWing);
    v("Demohorn", Demohorn);
    v("ComonTexture2D", ComonTexture2D);
    v("DemoTexture2D", DemoTexture2D);
    v("happyAS", happyAS);
    v("babyBodyCatches", babyBodyCatches);
    v("animator", animator);
    v("playerManager", playerManager);
    v("myTransform", myTransform);
}
