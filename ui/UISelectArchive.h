#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "ui/ListView.h"
#include "ui/UIArchiveItem.h"
#include "ui/UIWindow.h"

// Lists every save archive as a row; the chosen one can be continued or deleted. No archive is
// current until the player picks a row, so Delete and continue act only on a chosen archive.
class UISelectArchive : public UIWindow {
public:
    engine::Ref<engine::GameObject> archiveItem;
    engine::Ref<ListView> ArchiveList;
    engine::Ref<engine::Transform> listRoot;
    engine::Ref<engine::Button> OKbtn;
    engine::Ref<UIArchiveItem> uiArchiveItem;

    void OnShow(const std::vector<std::any>& parms) override;
    void OnHide() override;
    void OnCloseClick() override;

    void RefreshList();
    void InitList();
    void OnArchiveSelected(ListView::ListViewItem* item);
    void OnBtnDelectClick();
    // Loads the chosen archive and continues the game; a second click while one load runs does
    // nothing.
    engine::Task<> OnBtnQuerenClick();
    void Fields(engine::FieldVisitor& v) override;

private:
    bool loading_ = false;
};
