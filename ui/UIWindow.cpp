/*
 * Holds what all windows share: switching their objects on show, and closing through the manager.
 */
#include "ui/UIWindow.h"

#include "engine/core/Log.h"
#include "ui/UIManager.h"

void UIWindow::OnShow(const std::vector<std::any>& showParms) {
    for (auto& go : activatedGO)
        if (go) go->SetActive(true);
    // Runs second, so an object in both lists ends up inactive.
    for (auto& go : inactivatedGO)
        if (go) go->SetActive(false);
    parms = showParms;
}

void UIWindow::Close(WindowResult result) {
    UIManager::Instance().Close(Type());
    // Raising a copy keeps the call unaffected when a listener changes OnClose. Listeners serve
    // for one close and must be added again for the next.
    CloseHandler listeners = OnClose;
    listeners.Raise(this, result);
    OnClose.Clear();
}

void UIWindow::OnPointerDown(engine::PointerEventData& e) {
    // Only a press on the window object itself, not one that bubbled up from a child.
    if (e.pointerEnter.get() != gameObject()) return;
    engine::Log::Message(gameObject()->name() + "Clicked");
}

void UIWindow::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("activatedGO", activatedGO);
    v("inactivatedGO", inactivatedGO);
    v("isOpen", isOpen);
}
