/*
 * Opens and closes windows by their class, using a registry that maps each class to a template, a
 * layer and its current state. ShowWindow reuses or creates the window's copy, starts its fade and
 * adds it to CurrUI before calling OnShow; Close calls OnHide, then hides or destroys the copy and
 * removes it from the list. The registry entry outlives both, which is how a cached copy is found
 * again. References to windows and roots can go null when a world ends, so they are checked before
 * use.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/EventCenter.h"
#include "ui/UICanvas.h"
#include "ui/UILoading.h"
#include "ui/UIPause.h"
#include "ui/UIPlayerMain.h"
#include "ui/UISetting.h"
#include "ui/UISettlement.h"
#include "ui/UIStart.h"

UIManager::UIManager() {
    // The layer roots are read from the canvas when first needed (a reset makes the manager again
    // when no world, and so no canvas, exists).
    Register<UIStart>("UIStart", UILayer::Level1);
    Register<UISetting>("UISetting", UILayer::Level1);
    // The name becomes the path UI/UILoading, and needCache defaults to true, so closing hides the
    // window rather than destroying it.
    Register<UILoading>("UILoading", UILayer::Level4);
    Register<UIPlayerMain>("UIPlayerMain", UILayer::Level1);
    Register<UISettlement>("UISettlement", UILayer::Level1);
    Register<UIPause>("UIPause", UILayer::Level1);
}

void UIManager::ReadRoots() {
    UICanvas* canvas = UICanvas::Instance();
    engine::Ref<engine::Transform>* roots[] = {&_Level1UIRoot, &_Level2UIRoot, &_Level3UIRoot,
                                               &_Level4UIRoot};
    for (size_t i = 0; i < 4; ++i) {
        // Without a canvas all four roots become null; with two levels only the third and fourth
        // do.
        engine::GameObject* level = canvas && i < canvas->levels.size() ? canvas->levels[i].get() : nullptr;
        *roots[i] = level ? level->transform() : nullptr;
    }
}

// The four roots are read together, so testing the first is enough to notice that they are stale
// or not yet read.
engine::Transform* UIManager::LayerRoot(UILayer layer) {
    // The canvas of an earlier world (tests, a restarted run) is gone: read the current one's roots.
    if (!_Level1UIRoot) ReadRoots();
    switch (layer) {
        case UILayer::Level2:
            return _Level2UIRoot.get();
        case UILayer::Level3:
            return _Level3UIRoot.get();
        case UILayer::Level4:
            return _Level4UIRoot.get();
        default:
            return _Level1UIRoot.get();
    }
}

UIWindow* UIManager::ShowWindow(std::type_index type, std::vector<std::any> showParms) {
    auto open = std::find_if(CurrUI.begin(), CurrUI.end(), [&](const auto& p) { return p.first == type; });
    if (open != CurrUI.end()) {
        // A window that is already open comes back as it is: OnShow does not run again and
        // showParms are dropped.
        if (UIWindow* window = open->second.get()) return window;
        CurrUI.erase(open);  // its object went with an earlier world
    }
    auto entry = UIResources.find(type);
    if (entry == UIResources.end()) return nullptr;
    UIElement& e = entry->second;
    engine::Transform* root = LayerRoot(e._UILayer);
    // A cached window still has its Instance and skips the template; a first show, or one after
    // the copy was destroyed, builds a new one.
    if (!e.Instance) {
        engine::GameObject* source = nullptr;
        if (templateLoader) {
            source = templateLoader(e.Resources);
        } else if (auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>(e.Resources)) {
            source = tmpl->Root();
        }
        if (!source) {
            engine::Log::ContentError("UIManager: no window template at {0}", e.Resources);
            e._UIState = UIState::Closed;
            return nullptr;
        }
        e.Instance = engine::World::Get().Instantiate(source, root);
    }
    engine::GameObject* copy = e.Instance.get();
    UIWindow* window = copy ? copy->GetComponent<UIWindow>() : nullptr;
    if (!window) {
        engine::Log::ContentError("UIManager: the template at {0} has no window component", e.Resources);
        return nullptr;
    }
    // A reused copy would otherwise keep its old place among the windows of its layer.
    copy->transform()->SetAsLastSibling();
    if (auto* group = copy->GetComponent<engine::CanvasGroup>()) {
        // Input stays off until the fade completes; a window without a CanvasGroup has no fade and
        // is left as its template set it.
        group->interactable = false;
        group->blocksRaycasts = false;
        // Two fades must not drive the same alpha.
        if (e.fade) e.fade->Kill();
        engine::Ref<engine::CanvasGroup> g(group);
        // The fade starts from the current alpha: a cached window was left at 0 and takes
        // kFadeSeconds to reach 1. The lambdas hold a Ref because the group can be destroyed while
        // the tween runs.
        e.fade = engine::Tween::To([g] { return g ? g->alpha : 1.0f; },
                                   [g](float a) {
                                       if (g) g->alpha = a;
                                   },
                                   1.0f, kFadeSeconds)
                     ->SetUpdate(true)
                     ->SetOwner(group)
                     ->OnComplete([g] {
                         if (!g) return;
                         g->interactable = true;
                         g->blocksRaycasts = true;
                     });
    }
    e._UIState = UIState::Opened;
    if (e.IsLockCamera) EventCenter::Event_LockCamera.Raise(true);
    // Listed before OnShow runs, so a request for the same class from inside OnShow finds this
    // window instead of opening it twice.
    CurrUI.emplace_back(type, window);
    window->isOpen = true;
    window->OnShow(showParms);
    CheckMouse();
    return window;
}

void UIManager::Close(std::type_index type) {
    auto entry = UIResources.find(type);
    auto open = std::find_if(CurrUI.begin(), CurrUI.end(), [&](const auto& p) { return p.first == type; });
    if (entry == UIResources.end() || open == CurrUI.end()) return;
    // Map references survive insertions, so this one stays usable even if OnHide shows or
    // registers other windows; the iterator into the CurrUI vector does not.
    UIElement& e = entry->second;
    if (UIWindow* window = open->second.get()) {
        window->OnHide();
        window->isOpen = false;
        // A fade still running would make the hidden window visible and clickable again.
        if (e.fade) e.fade->Kill();
        e.fade.reset();
        if (e.NeedCache) {
            if (auto* group = window->GetComponent<engine::CanvasGroup>()) {
                group->interactable = false;
                group->blocksRaycasts = false;
                // The next fade-in begins from this value.
                group->alpha = 0;
            }
            e._UIState = UIState::Cache;
        } else {
            engine::Object::Destroy(window->gameObject());
            e.Instance = nullptr;
            e._UIState = UIState::Closed;
        }
    } else {
        // The window's object is already gone, so there is nothing to call OnHide on and only the
        // entry is reset.
        e.Instance = nullptr;
        e._UIState = UIState::Closed;
    }
    if (e.IsLockCamera) EventCenter::Event_LockCamera.Raise(false);
    // OnHide may have changed the list.
    open = std::find_if(CurrUI.begin(), CurrUI.end(), [&](const auto& p) { return p.first == type; });
    if (open != CurrUI.end()) CurrUI.erase(open);
    CheckMouse();
}

void UIManager::CloseAllUI() {
    // Walks a copy of the list, because Close erases from CurrUI. A window that another one's
    // OnHide has already closed is simply ignored by Close.
    for (std::type_index type : OpenWindows()) Close(type);
}

std::vector<std::type_index> UIManager::OpenWindows() const {
    std::vector<std::type_index> out;
    for (const auto& [type, window] : CurrUI) out.push_back(type);
    return out;
}

UIManager::UIState UIManager::GetUIState(std::type_index type) const {
    auto entry = UIResources.find(type);
    return entry == UIResources.end() ? UIState::Closed : entry->second._UIState;
}

UIWindow* UIManager::GetScriptFromUI(std::type_index type) const {
    // An entry whose object has been destroyed yields null, so IsOpen reports it as closed
    // although it is still listed.
    for (const auto& [t, window] : CurrUI)
        if (t == type) return window.get();
    return nullptr;
}

bool UIManager::HasUIOpenExclude(std::type_index type) const {
    // ShowWindow keeps one entry per class, so two or more entries must include another class.
    // With only UIPause open, excluding UIPause gives false and excluding UISetting gives true.
    if (CurrUI.size() == 1) return CurrUI.front().first != type;
    return !CurrUI.empty();
}

// One open window that needs the mouse is enough to unlock the cursor, so the walk stops there. If
// none does, the lock state is left as it was.
void UIManager::CheckMouse() {
    for (const auto& [type, window] : CurrUI) {
        auto entry = UIResources.find(type);
        if (entry != UIResources.end() && entry->second.IsNeedMouse) {
            if (engine::World::Current()) engine::Cursor::set_lockState(engine::CursorLockMode::None);
            return;
        }
    }
}

void UIManager::ShowMouse(bool isShow) {
    if (isShow && engine::World::Current()) engine::Cursor::set_lockState(engine::CursorLockMode::None);
}
