/*
 * Turns touch input into virtual axes and button presses. Each frame Update scales the drag pad's
 * delta and writes it to the look axes, and LateUpdate then clears the delta so that one drag step
 * counts once. Update also looks up the player while it has none and keeps the put-down button in
 * step with what the player holds.
 */
#include "ui/UIPlayerMain.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "player/DragMouseByImage.h"
#include "player/Interactable.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "ui/UIPause.h"
#include "ui/WindowHooks.h"

void UIPlayerMain::PointerDownRunBtn() {
    engine::VirtualInput::SetButtonDown("Sprint");
}

void UIPlayerMain::OnDragStop() {
    onDrag = false;
    engine::VirtualInput::SetAxis("Mouse X", 0);
    engine::VirtualInput::SetAxis("Mouse Y", 0);
}

void UIPlayerMain::OnJumpBtnDown() {
    engine::VirtualInput::SetButtonDown("Jump");
}
void UIPlayerMain::OnJumpBtnUp() {
    engine::VirtualInput::SetButtonUp("Jump");
}
void UIPlayerMain::OnInteractBtnDown() {
    engine::VirtualInput::SetButtonDown("Interact");
}
void UIPlayerMain::OnInteractBtnUp() {
    engine::VirtualInput::SetButtonUp("Interact");
}

void UIPlayerMain::OpenPausePanel() {
    WindowHooks::Request("ShowADInterstitialTest");
    WindowHooks::Request("ShowAd103");
    UIManager::Instance().ShowORCloseUI<UIPause>();
}

void UIPlayerMain::OnPutDownBtnOnClick() {
    // Only with something in hand: the button may still be shown for a frame after it was put down.
    PlayerManager* player = playerManager.get();
    if (!player || !player->isHolding()) return;
    // A held object without an Interactable component stays in hand.
    if (Interactable* held = player->holdingGo->GetComponent<Interactable>()) held->PutDown(player);
}

// Null entries are skipped, and with an empty list every point passes.
bool UIPlayerMain::CheckRect(float x, float y) const {
    for (const auto& rect : ExcludeRect)
        if (rect && rect->CanvasRect().Contains({x, y})) return false;
    return true;
}

// Has the signature of an OnClose listener; time runs again whichever window closed and with
// whatever result.
void UIPlayerMain::ResumeGame(UIWindow*, WindowResult) {
    engine::Time::set_timeScale(1);
}

void UIPlayerMain::Update() {
    // Read afresh each frame, so a value stored by UISetting applies from the next Update.
    float s = engine::PlayerPrefs::GetFloat("Sensitivity", 0.5f);
    float dt = engine::Time::deltaTime();
    engine::Vector2 d = dragMouseByImage ? dragMouseByImage->delta : engine::Vector2();
    // A drag of 10 at sensitivity 0.5, multiplier 5 and a frame of 0.02 s gives 10 * (0.5 * 5 *
    // 0.02) = 0.5.
    engine::VirtualInput::SetAxis("Mouse X", d.x * ((s * sitivityMult.x) * dt));
    engine::VirtualInput::SetAxis("Mouse Y", d.y * ((s * sitivityMult.y) * dt));
    if (PlayerManager* player = playerManager.get()) {
        if (engine::Button* button = putDownBtn.get()) button->gameObject()->SetActive(player->isHolding());
    } else {
        // The put-down button is first set in the Update after the player was found.
        playerManager = engine::FindObjectOfType<PlayerManager>();
    }
}

void UIPlayerMain::LateUpdate() {
    if (DragMouseByImage* pad = dragMouseByImage.get()) pad->ClearDelta();
}

// playerManager is not visited; Update finds it at run time.
void UIPlayerMain::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("ExcludeRect", ExcludeRect);
    v("onDrag", onDrag);
    v("interTex", interTex);
    v("putDownBtn", putDownBtn);
    v("aimImage", aimImage);
    v("moveFingerId", moveFingerId);
    v("dragMouseByImage", dragMouseByImage);
    v("sitivityMult", sitivityMult);
}
