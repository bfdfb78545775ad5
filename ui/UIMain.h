#pragma once
#include <string>

#include "character/CharacterProperty.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/InteractableUI.h"
#include "player/SliderControl.h"
#include "ui/UIShowMessage.h"
#include "ui/UIWindow.h"

// The classic HUD: health and stamina bars, the quick item and spell icons and the floating messages.
// Each part refreshes on the frame after its request flag is set. It has no registry entry, so the
// window manager never opens it in play and the messages sent to it are dropped with an error.
class UIMain : public UIWindow {
public:
    engine::Ref<SliderControl> healthBar;
    engine::Ref<SliderControl> staminaBar;
    engine::Ref<InteractableUI> _InteractableUI;
    engine::Ref<UIShowMessage> _UIShowMessage;
    engine::Ref<engine::Image> quickItemSlot, quickItemSlot1, quickItemSlot2;
    engine::Ref<engine::Image> quickSpell;
    bool quickItemSlotHasChange = false;
    bool hpBarHasChange = false;
    bool staminaBarHasChange = false;
    bool spellHasChange = false;
    float numhealth = 0;
    bool isShowPlayerSate = false;
    engine::Ref<engine::Text> playerSateText;

    void Update() override;
    engine::Task<> SetQuickItemSlot();
    engine::Task<> HandleSpellSlotChange();
    void HandleHpBarChange();
    void HandleStaminaBarChange();
    void ShowPlayerState() {}
    void Fields(engine::FieldVisitor& v) override;

private:
    // Logs a failure once while it keeps recurring; a success or another failure re-arms it.
    void Report(std::string& last, const std::string& failure);
    void Clear(std::string& last) { last.clear(); }
    void RefreshBar(SliderControl* bar, PropFloat CharacterProperty::*statistic, bool& request,
                    std::string& lastFailure);
    bool spellRunning_ = false;
    std::string quickItemFailure_, spellFailure_, hpFailure_, staminaFailure_;
};
