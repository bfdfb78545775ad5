#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UICommonItem.h"
#include "ui/UIWindow.h"

// The bag: the player's owned items in the slot images of its pages, one cell a slot, refreshed
// whenever the inventory changes while the bag is shown. It has no registry entry, so the window
// manager never opens it in play.
class UIBag : public UIWindow {
public:
    static constexpr const char* kCellPath = "Assets/AB/UI/CommonItem.prefab";

    engine::Ref<engine::Text> money;
    std::vector<engine::Ref<engine::RectTransform>> pages;
    engine::Ref<engine::GameObject> bagItem;
    engine::Ref<engine::GridLayoutGroup> _GridLayoutGroup;
    std::vector<engine::Ref<UICommonItem>> ItemList;
    // Every slot image of every page, page by page; read from the pages when the template gives none.
    std::vector<engine::Ref<engine::Image>> slots;

    void Awake() override;
    void OnShow(const std::vector<std::any>& parms) override;
    void OnHide() override;
    void ForUpdateData();
    engine::Task<> UpDateBags();
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> Showing(int show);
    std::shared_ptr<engine::GameObjectTemplate> loadedCell_;  // keeps a loaded bagItem alive
    int shows_ = 0;              // which show is the latest, so a load that ends after a hide does nothing
    bool escapePushed_ = false;  // this show's escape entry is on the stack
};
