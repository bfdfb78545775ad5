/*
 * Shows the save archives as pooled rows and keeps ArchiveManager's CurrentArchive in step with
 * the chosen row. OnShow hooks up the list, the archive manager and the confirm button, fills the
 * list and then makes the first archive current. Deleting and loading both work on CurrentArchive,
 * not on a row, so the selection has to reach the manager first. While the window is open, a
 * change reported by the manager rebuilds the rows.
 */
#include "ui/UISelectArchive.h"

#include "engine/core/Log.h"
#include "foundation/PoolManager.h"
#include "game/ArchiveManager.h"
#include "game/GameManager.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

void UISelectArchive::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    // One handler per list however often the window shows.
    if (ArchiveList)
        ArchiveList->onItemSelected = [self =
                                           engine::Ref<UISelectArchive>(this)](ListView::ListViewItem* item) {
            if (self) self->OnArchiveSelected(item);
        };
    ArchiveManager* archives = ArchiveManager::Instance();
    if (archives) {
        // The manager holds a single callback here, so assigning replaces an earlier one; OnHide
        // removes it.
        archives->OnArchiveChange = [self = engine::Ref<UISelectArchive>(this)] {
            if (self) self->RefreshList();
        };
    }
    // The list must be filled before its front row can be selected below.
    RefreshList();
    // The first row's archive becomes current; its row keeps its colour until it is chosen.
    if (ArchiveList && !ArchiveList->items.empty()) OnArchiveSelected(ArchiveList->items.front().get());
    if (OKbtn) {
        // Without the Clear, each further show would add another handler and one click would start
        // several calls.
        OKbtn->onClick.Clear();
        OKbtn->onClick.Add(
            this, [this] { OnBtnQuerenClick().Forget(); }, this);
    }
}

void UISelectArchive::RefreshList() {
    if (ArchiveList) ArchiveList->RemoveAll();
    InitList();
}

// Appends to what the list already holds, so RefreshList empties it first; called alone on a
// filled list it would show the archives twice.
void UISelectArchive::InitList() {
    ArchiveManager* archives = ArchiveManager::Instance();
    PoolManager* pools = PoolManager::Instance();
    if (!archives || !archiveItem || !ArchiveList) return;
    if (!pools) {
        engine::Log::Error("UISelectArchive: no pool manager; the archives are not listed");
        return;
    }
    for (const auto& archive : archives->AllArchive) {
        engine::GameObject* row =
            pools->GetFromPool(archiveItem.get(), engine::Vector3::zero(), engine::Quaternion::identity());
        if (!row) continue;
        // A pooled row may have been used before, so its parent, scale and archive are set each
        // time.
        row->transform()->SetParent(listRoot.get(), false);
        row->transform()->set_localScale(engine::Vector3::one());
        auto* item = row->GetComponent<UIArchiveItem>();
        if (!item) {
            engine::Log::Error("UISelectArchive: the row template has no archive row component");
            continue;
        }
        item->SetArchive(archive);
        ArchiveList->AddItem(item);
        engine::Log::Message("Archive:" + archive->Define.PlayerName);
    }
}

void UISelectArchive::OnArchiveSelected(ListView::ListViewItem* item) {
    // The cast gives null for a null item or another kind of row, and the current archive then
    // stays as it was.
    auto* row = dynamic_cast<UIArchiveItem*>(item);
    if (ArchiveManager* archives = ArchiveManager::Instance(); archives && row)
        archives->CurrentArchive = row->Archive;
}

void UISelectArchive::OnBtnDelectClick() {
    ArchiveManager* archives = ArchiveManager::Instance();
    if (!archives || !archives->CurrentArchive) {
        engine::Log::Warning("UISelectArchive: no archive is chosen; nothing is deleted");
        return;
    }
    archives->DelectNowArchive();
}

engine::Task<> UISelectArchive::OnBtnQuerenClick() {
    ArchiveManager* archives = ArchiveManager::Instance();
    if (loading_ || !archives || !archives->CurrentArchive) co_return;
    // Set before the first co_await, so a second click during the load already finds it true.
    loading_ = true;
    // Closing or loading may destroy the window, so after the waits the flag is reached only
    // through this reference.
    engine::Ref<UISelectArchive> self(this);
    // OnHide leaves CurrentArchive set, unlike OnCloseClick, so the choice outlasts the closing.
    Close(WindowResult::None);
    co_await archives->LoadArchive();
    // The game starts loading only after the archive has finished.
    if (GameManager* game = GameManager::Instance()) co_await game->LoadGame();
    if (self) self->loading_ = false;
}

void UISelectArchive::OnHide() {
    // A hidden window would otherwise go on rebuilding its rows at each archive change.
    if (ArchiveManager* archives = ArchiveManager::Instance()) archives->OnArchiveChange = nullptr;
}

void UISelectArchive::OnCloseClick() {
    Close(WindowResult::None);
    // Leaving without a choice clears the selection made by OnShow or a row.
    if (ArchiveManager* archives = ArchiveManager::Instance()) archives->CurrentArchive = nullptr;
    UIManager::Instance().Show<UIMainMenu>().Forget();
}

void UISelectArchive::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("archiveItem", archiveItem);
    v("ArchiveList", ArchiveList);
    v("listRoot", listRoot);
    v("OKbtn", OKbtn);
    v("uiArchiveItem", uiArchiveItem);
}
