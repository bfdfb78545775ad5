#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/InventoryItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The interaction prompt the player manager drives: it writes the current interactable's text into
// `interactableText` and switches the prompt object; the prompt's label follows the text. The story
// button and the item cells under "ItemPopTipUI/root" are found when the component is created.
class InteractableUI : public engine::Behaviour {
public:
    // The item cells belong to the window layer, which installs how a cell is found on an object and
    // how it shows an item; without it there are no cells.
    static inline std::function<engine::Behaviour*(engine::GameObject*)> CellOf;
    static inline std::function<void(engine::Behaviour* cell, const InventoryItem& item, bool canClick)>
        FillCell;
    static inline const bool hooksReset_ = engine::ProcessState::OnReset("InteractableUI.hooks", [] {
        CellOf = nullptr;
        FillCell = nullptr;
    });

    std::string interactableText;
    // The label that shows `interactableText`.
    engine::Ref<engine::Text> interactableLabel;
    engine::Ref<engine::Text> storyText;
    std::function<void()> ClickAction;
    engine::Ref<engine::Button> StoryButton;
    engine::Ref<engine::Transform> root;
    std::vector<engine::Ref<engine::Behaviour>> Items;
    engine::Ref<engine::GameObject> ItemPopTipUI;
    engine::Ref<engine::GameObject> Interaction_Pop_UP;

    void Awake() override;
    void LateUpdate() override;
    // Keeps `clickAction` (the stored one when empty) as the story button's one listener.
    void SetClickStoryPanelAction(std::function<void()> clickAction);
    // Fills a cell for each item (clickable) and hides the cells beyond them.
    void SetPickUPInfo(const std::vector<InventoryItem>& itemList, const std::string& infometion);
    void Fields(engine::FieldVisitor& v) override;
};
