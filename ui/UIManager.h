#pragma once
#include <any>
#include <functional>
#include <map>
#include <stack>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "foundation/Singleton.h"
#include "ui/UIWindow.h"

// The window manager: a registry of the windows it may show, each loaded on first request from the
// built-in resources, parented under one of the canvas's four layer roots, faded in, and on close
// hidden for reuse (cached) or destroyed.
class UIManager : public Singleton<UIManager> {
public:
    enum class UIState { Closed = 0, Opened = 1, Cache = 2 };
    enum class UILayer { Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };

    struct UIElement {
        std::string Resources;
        bool NeedCache = true;
        engine::Ref<engine::GameObject> Instance;
        UILayer _UILayer = UILayer::Level1;
        UIState _UIState = UIState::Closed;
        bool IsLockCamera = false;
        bool IsNeedMouse = false;
        engine::TweenHandle fade;  // the running fade-in, stopped by a close
    };

    engine::Ref<engine::Transform> _Level1UIRoot, _Level2UIRoot, _Level3UIRoot, _Level4UIRoot;
    bool GameLoadsNormally = false;
    std::map<std::type_index, UIElement> UIResources;
    std::stack<UIElement> UIStack;

    // Loads a window's template object by resource path; the built-in resources unless replaced.
    static inline std::function<engine::GameObject*(const std::string& path)> templateLoader;
    static inline const bool templateLoaderReset_ =
        engine::ProcessState::OnReset("UIManager.templateLoader", [] { templateLoader = nullptr; });
    // Seconds of unscaled time a window takes to fade in.
    static constexpr float kFadeSeconds = 0.2f;

    template <class T, class... P>
    engine::Task<T*> Show(P&&... parms) {
        UIWindow* window = ShowWindow(typeid(T), {std::any(std::forward<P>(parms))...});
        co_return dynamic_cast<T*>(window);
    }
    template <class T, class... P>
    void ShowORCloseUI(P&&... parms) {
        if (IsOpen(typeid(T)))
            Close(typeid(T));
        else
            Show<T>(std::forward<P>(parms)...).Forget();
    }

    // The untyped show: the open window of that class, or null.
    UIWindow* ShowWindow(std::type_index type, std::vector<std::any> parms);
    void Close(std::type_index type);
    void CloseAllUI();
    UIState GetUIState(std::type_index type) const;
    UIWindow* GetScriptFromUI(std::type_index type) const;
    bool HasUIOpenExclude(std::type_index type) const;
    bool IsOpen(std::type_index type) const { return GetScriptFromUI(type) != nullptr; }
    // The open windows' classes in the order they were opened.
    std::vector<std::type_index> OpenWindows() const;
    void CheckMouse();
    void ShowMouse(bool isShow);

    template <class T>
    void Register(const std::string& className, UILayer layer, bool needCache = true) {
        UIElement e;
        e.Resources = "UI/" + className;
        e._UILayer = layer;
        e.NeedCache = needCache;
        UIResources[typeid(T)] = e;
    }

    // Registers the six windows; reach the manager through Instance().
    UIManager();

private:
    engine::Transform* LayerRoot(UILayer layer);
    void ReadRoots();
    // Open windows in the order opened (the order CloseAllUI and CheckMouse walk).
    std::vector<std::pair<std::type_index, engine::Ref<UIWindow>>> CurrUI;
};
