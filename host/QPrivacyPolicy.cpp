/*
 * Runs the consent dialog: Start fits its canvas to the screen's orientation and closes it at once
 * if consent is stored, while onEnter stores consent and closes it. ShowInfo and SetText fill the
 * content label with one of three texts, loaded asynchronously.
 */
#include "host/QPrivacyPolicy.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "host/MyADManager.h"
#include "host/PrivacyText.h"

namespace MyAd {

bool QPrivacyPolicy::Agreed() {
    // Any stored text other than kConsentValue counts as no consent, so changing either constant
    // makes players be asked again.
    return engine::PlayerPrefs::GetString(kConsentKey) == kConsentValue;
}

void QPrivacyPolicy::Start() {
    if (engine::GameObject* v = view.get()) v->SetActive(false);
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
        // The screen is the root canvas's rectangle.
        engine::Canvas* root = canvas;
        for (engine::Transform* t = transform()->parent(); t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) root = c;
        // Decided before the assignment below, because root may be this same canvas. A 1920 by
        // 1080 root gives 1280 by 720 and match 1; a square one counts as portrait.
        const bool landscape = root->referenceResolution.x > root->referenceResolution.y;
        canvas->referenceResolution = landscape ? engine::Vector2{1280, 720} : engine::Vector2{720, 1280};
        canvas->matchWidthOrHeight = landscape ? 1.0f : 0.0f;
    }
    // Consent given once is not asked for again.
    if (Agreed()) openGame();
}

void QPrivacyPolicy::ShowInfo(ShowContent show) {
    // Set before SetText, which chooses its entry from this field.
    CurrentShowContent = show;
    SetText();
    gameObject()->SetActive(true);
}

void QPrivacyPolicy::SetText() {
    const std::string* entry = nullptr;
    switch (CurrentShowContent) {
        case ShowContent::第三方:
            entry = &第三方Txt;
            break;
        case ShowContent::个人信息搜集:
            entry = &个人信息搜集Txt;
            break;
        case ShowContent::权限清单:
            entry = &权限清单Txt;
            break;
    }
    // A value outside the three kinds leaves the label as it was.
    if (!entry) return;
    ShowEntry(*entry).Forget();
}

engine::Task<> QPrivacyPolicy::ShowEntry(std::string entry) {
    co_await PrivacyText::Show(content, std::move(entry));
}

void QPrivacyPolicy::onEnter() {
    // Stored before the dialog closes, so the next Start finds it.
    engine::PlayerPrefs::SetString(kConsentKey, kConsentValue);
    openGame();
}

void QPrivacyPolicy::onExit() {
    MyADManager::Instance().ShowQuit();
}

void QPrivacyPolicy::showPP() {
    MyADManager::Instance().ShowYszc();
}

void QPrivacyPolicy::openGame() {
    // Switches off the whole object, not just view.
    gameObject()->SetActive(false);
}

void QPrivacyPolicy::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("第三方Txt", 第三方Txt);
    v("个人信息搜集Txt", 个人信息搜集Txt);
    v("权限清单Txt", 权限清单Txt);
    v("CurrentShowContent", CurrentShowContent);
    v("view", view);
    v("content", content);
}

}  // namespace MyAd
