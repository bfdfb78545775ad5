/*
 * Fills and toggles a panel that shows one of three privacy documents. The caller's id picks a
 * string field, PrivacyText::Show is given that entry along with the text that Awake found under
 * the scroll view, and the panel is then shown or hidden.
 */
#include "host/ShowInfo.h"

#include "engine/core/World.h"
#include "host/PrivacyText.h"

namespace MyAd {

void ShowInfo::Awake() {
    // Its own creation step: neither registered nor kept, found by type when first asked for.
    if (engine::ScrollRect* scroll = _Scroll.get())
        if (auto* text = scroll->gameObject()->GetComponentInChildren<engine::Text>(true)) _text = text;
    if (engine::GameObject* base = BaseGameObject.get()) base->SetActive(false);
}

void ShowInfo::SetInfoAndSetActive(const std::string& id, bool isActive) {
    static const std::pair<const char*, std::string ShowInfo::*> documents[] = {
        {"个人信息收集", &ShowInfo::个人信息清单},
        {"第三方共享个人信息清单", &ShowInfo::第三方信息清单},
        {"权限清单", &ShowInfo::权限清单},
    };
    // An id that matches none leaves text and title as they are; the scroll reset and SetActive
    // still run, which is all that Close needs.
    for (const auto& [known, document] : documents)
        if (id == known) {
            ShowDocument(this->*document).Forget();
            if (engine::Text* t = title.get()) t->set_text(known);
        }
    if (engine::ScrollRect* scroll = _Scroll.get()) {
        // Left edge and top, so a document opens at its beginning.
        scroll->set_horizontalNormalizedPosition(0);
        scroll->set_verticalNormalizedPosition(1);
    }
    if (engine::GameObject* base = BaseGameObject.get()) base->SetActive(isActive);
}

engine::Task<> ShowInfo::ShowDocument(std::string entry) {
    co_await PrivacyText::Show(_text, std::move(entry));
}

void ShowInfo::Fields(engine::FieldVisitor& v) {
    MonoSingleton<ShowInfo>::Fields(v);
    v("BaseGameObject", BaseGameObject);
    v("_Scroll", _Scroll);
    v("title", title);
    v("_text", _text);
    v("个人信息清单", 个人信息清单);
    v("第三方信息清单", 第三方信息清单);
    v("权限清单", 权限清单);
}

}  // namespace MyAd
