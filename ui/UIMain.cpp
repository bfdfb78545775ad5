/*
 * Redraws the parts of the HUD whose request flags are set, polling the flags each frame. A
 * refresh clears its flag once it has gone through; when the player's inventory or statistics are
 * missing, the helpers throw, the flag stays set and the next frame tries again. Because such a
 * failure can repeat every frame, each part remembers its last message so that the log is not
 * flooded.
 */
#include "ui/UIMain.h"

#include <stdexcept>

#include "data/DataItem.h"
#include "data/OdinDataItem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AssetLoader.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

namespace {

// Throws instead of returning null, so one catch in the caller covers the failure and skips the
// line that clears the request.
std::shared_ptr<PlayerInventory> InventoryOrThrow() {
    std::shared_ptr<PlayerInventory> inventory = PlayerData::Instance()._PlayerInventory;
    if (!inventory) throw std::runtime_error("UIMain: the player has no inventory");
    return inventory;
}

// A missing manager and a manager without statistics end in the same exception.
PlayerProperty& PropertyOrThrow() {
    PlayerManager* manager = PlayerData::Instance()._PlayerManager.get();
    PlayerProperty* property = manager ? manager->playerProperty.get() : nullptr;
    if (!property) throw std::runtime_error("UIMain: no player statistics to show");
    return *property;
}

}  // namespace

void UIMain::Report(std::string& last, const std::string& failure) {
    // If the inventory is missing for 100 frames, the same text arrives 100 times and is logged
    // once; the failures A, B, A give three lines.
    if (failure == last) return;
    last = failure;
    engine::Log::Error(failure);
}

void UIMain::Update() {
    // This refresh has no await inside, so unlike the spell's it needs no running flag.
    if (quickItemSlotHasChange) SetQuickItemSlot().Forget();
    if (hpBarHasChange) HandleHpBarChange();
    if (staminaBarHasChange) HandleStaminaBarChange();
    // One spell refresh at a time: its icon may take frames to load.
    if (spellHasChange && !spellRunning_) HandleSpellSlotChange().Forget();
}

engine::Task<> UIMain::SetQuickItemSlot() {
    try {
        BagItem current = InventoryOrThrow()->_QuickItemSlot.GetCurrItem();
        auto definition = DataItem::Instance().GetItemByID(current.ItemId);
        if (engine::Image* image = quickItemSlot.get()) {
            // An id that the item store lacks clears the sprite, and the object is activated only
            // when there is a sprite to show.
            image->sprite = definition ? definition->Icon : nullptr;
            if (image->sprite) image->gameObject()->SetActive(true);
        }
        quickItemSlotHasChange = false;
        Clear(quickItemFailure_);
    } catch (const std::exception& e) {
        // The request stays, to be tried again next frame.
        Report(quickItemFailure_, e.what());
    }
    co_return;
}

engine::Task<> UIMain::HandleSpellSlotChange() {
    // The window may be destroyed during either await, so this Ref is tested after each one before
    // a member is touched.
    engine::Ref<UIMain> self(this);
    // Has to be reset when the work ends, since Update starts no further spell refresh while it is
    // set.
    spellRunning_ = true;
    std::string failure;
    try {
        std::shared_ptr<PlayerInventory> inventory = InventoryOrThrow();
        std::shared_ptr<SpellItem> spell = co_await inventory->GetCurrSpell();
        if (!self) co_return;
        if (!spell || spell->iconPath.empty()) {
            if (quickSpell) quickSpell->gameObject()->SetActive(false);
        } else {
            std::shared_ptr<engine::Sprite> sprite;
            // The load has its own try because the outer catch leaves the request set, which would
            // repeat a hopeless load every frame. Here the error is only noted, and the code goes
            // on to clear the request.
            std::string unloadable;
            try {
                sprite = co_await AssetLoader::LoadAssetAsync<engine::Sprite>(spell->iconPath);
            } catch (const std::exception& e) {
                unloadable = e.what();
            }
            if (!self) co_return;
            if (!unloadable.empty()) {
                // Loading it again would fail the same way: the spell goes without an icon.
                if (quickSpell) quickSpell->gameObject()->SetActive(false);
                engine::Log::Error("UIMain: the spell icon {0} cannot be shown ({1})", spell->iconPath,
                                   unloadable);
            } else if (sprite && quickSpell) {
                quickSpell->sprite = sprite;
                quickSpell->gameObject()->SetActive(true);
            }
        }
        spellHasChange = false;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!self) co_return;
    spellRunning_ = false;
    if (failure.empty())
        Clear(spellFailure_);
    else
        Report(spellFailure_, failure);
}

// The member pointer selects which statistic to show, so both bars share this code. The request is
// cleared only after the statistics were found; a null bar counts as done, as there is nothing to
// draw.
void UIMain::RefreshBar(SliderControl* bar, PropFloat CharacterProperty::*statistic, bool& request,
                        std::string& lastFailure) {
    try {
        PlayerProperty& property = PropertyOrThrow();
        if (bar) bar->SetSliderByPropInt(property.*statistic);
        request = false;
        Clear(lastFailure);
    } catch (const std::exception& e) {
        Report(lastFailure, e.what());
    }
}

void UIMain::HandleHpBarChange() {
    // Each bar has its own failure text. With a shared one, a success of one bar would clear the
    // other's message and let it be logged again.
    RefreshBar(healthBar.get(), &CharacterProperty::hp, hpBarHasChange, hpFailure_);
}

void UIMain::HandleStaminaBarChange() {
    RefreshBar(staminaBar.get(), &CharacterProperty::stamina, staminaBarHasChange, staminaFailure_);
}

void UIMain::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("healthBar", healthBar);
    v("staminaBar", staminaBar);
    v("_InteractableUI", _InteractableUI);
    v("_UIShowMessage", _UIShowMessage);
    v("quickItemSlot", quickItemSlot);
    v("quickItemSlot1", quickItemSlot1);
    v("quickItemSlot2", quickItemSlot2);
    v("quickSpell", quickSpell);
    v("quickItemSlotHasChange", quickItemSlotHasChange);
    v("hpBarHasChange", hpBarHasChange);
    v("staminaBarHasChange", staminaBarHasChange);
    v("spellHasChange", spellHasChange);
    v("numhealth", numhealth);
    v("isShowPlayerSate", isShowPlayerSate);
    v("playerSateText", playerSateText);
}
