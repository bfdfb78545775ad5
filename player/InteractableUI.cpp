/*
 * Gathers the story button and item cells in Awake, then keeps the widgets in step with plain data
 * handed in by callers. CellOf must be installed before Awake, because cells are collected only
 * there.
 */
#include "player/InteractableUI.h"

void InteractableUI::Awake() {
    engine::Transform* self = transform();
    if (engine::Transform* t = self->Find("InteractionStory/StoryText"))
        StoryButton = t->gameObject()->GetComponent<engine::Button>();
    root = self->Find("ItemPopTipUI/root");
    Items.clear();
    if (!root || !CellOf) return;
    for (int i = 0; i < root->childCount(); ++i)
        if (engine::Behaviour* cell = CellOf(root->GetChild(i)->gameObject())) Items.emplace_back(cell);
}

void InteractableUI::LateUpdate() {
    if (interactableLabel && interactableLabel->text != interactableText)
        interactableLabel->set_text(interactableText);
}

void InteractableUI::SetClickStoryPanelAction(std::function<void()> clickAction) {
    if (clickAction) ClickAction = std::move(clickAction);
    if (!StoryButton) return;
    // Removing the old listener first keeps repeated calls from stacking up, so one click runs one
    // action.
    StoryButton->onClick.Remove(this);
    if (ClickAction) StoryButton->onClick.Add(this, ClickAction, this);
}

void InteractableUI::SetPickUPInfo(const std::vector<InventoryItem>& itemList, const std::string&) {
    for (size_t i = 0; i < Items.size(); ++i) {
        engine::Behaviour* cell = Items[i].get();
        if (!cell) continue;
        // With 5 cells and 3 items, cells 0 to 2 are filled and 3 and 4 hidden; items beyond the
        // last cell are not shown.
        if (i >= itemList.size())
            cell->gameObject()->SetActive(false);
        else if (FillCell)
            FillCell(cell, itemList[i], true);
    }
}

void InteractableUI::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("interactableText", interactableText);
    v("interactableLabel", interactableLabel);
    v("storyText", storyText);
    v("ItemPopTipUI", ItemPopTipUI);
    v("Interaction_Pop_UP", Interaction_Pop_UP);
}
