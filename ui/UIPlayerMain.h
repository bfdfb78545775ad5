#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedStringBinding.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

class PlayerManager;
class DragMouseByImage;

// The touch HUD of the level: the look pad's drags become the look axes, its buttons virtual button
// presses; it shows the put-down button while the player holds something and opens the pause window.
class UIPlayerMain : public UIWindow {
public:
    std::vector<engine::Ref<engine::RectTransform>> ExcludeRect;
    bool onDrag = false;
    engine::Ref<engine::LocalizedStringBinding> interTex;
    engine::Ref<engine::Button> putDownBtn;
    engine::Ref<engine::GameObject> aimImage;
    int moveFingerId = -1;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<DragMouseByImage> dragMouseByImage;
    engine::Vector2 sitivityMult{5, 5};

    void PointerDownRunBtn();
    void OnDragBegin() { onDrag = true; }
    void OnDragStop();
    void OnJumpBtnDown();
    void OnJumpBtnUp();
    void OnInteractBtnDown();
    void OnInteractBtnUp();
    void OpenPausePanel();
    void OnPutDownBtnOnClick();
    // False when the point (canvas units) lies in one of ExcludeRect.
    bool CheckRect(float x, float y) const;
    void ResumeGame(UIWindow* sender, WindowResult result);

    void Update() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
};
