#pragma once
#include <any>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

// Base of every window the window manager shows, addressed by its class.
class UIWindow : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    enum class WindowResult { None = 0, Yes = 1, No = 2 };
    using CloseHandler = engine::Delegate<UIWindow*, WindowResult>;

    CloseHandler OnClose;
    std::vector<engine::Ref<engine::GameObject>> activatedGO;
    std::vector<engine::Ref<engine::GameObject>> inactivatedGO;
    std::vector<std::any> parms;
    // Whether the window manager has this window open (for the state dump).
    bool isOpen = false;

    // The window's own class (the run-time class, so a subclass answers with itself).
    std::type_index Type() const { return typeid(*this); }

    // Called by the manager once the window is registered as open; overrides call it first.
    virtual void OnShow(const std::vector<std::any>& parms);
    // Called by the manager before the window is hidden or destroyed.
    virtual void OnHide() {}
    virtual void OnCloseClick() { Close(WindowResult::None); }
    virtual void OnYesClick() { Close(WindowResult::Yes); }
    virtual void OnNoClick() { Close(WindowResult::No); }

    // Closes through the manager, then tells and drops the OnClose listeners.
    void Close(WindowResult result);

    void OnPointerDown(engine::PointerEventData& e) override;
    void Fields(engine::FieldVisitor& v) override;
};
