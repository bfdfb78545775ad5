#pragma once
#include "engine/core/Ref.h"
#include "ui/UIShowMessage.h"
#include "ui/UIWindow.h"

// The classic HUD window. It has no registry entry, so the window manager never opens it and the
// floating messages sent to it are dropped with an error; its bars and the rest of its content are
// not built yet.
class UIMain : public UIWindow {
public:
    engine::Ref<UIShowMessage> _UIShowMessage;

    void Fields(engine::FieldVisitor& v) override {
        UIWindow::Fields(v);
        v("_UIShowMessage", _UIShowMessage);
    }
};
