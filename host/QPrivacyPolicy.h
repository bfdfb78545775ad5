#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

namespace MyAd {

// The privacy-policy dialog: agreeing stores the consent and hides it for good, declining asks the
// host for its exit dialog. Its three texts are entries of the "UI" string table.
class QPrivacyPolicy : public engine::Behaviour {
public:
    enum class ShowContent : int32_t { 第三方 = 0, 个人信息搜集 = 1, 权限清单 = 2 };
    friend constexpr std::pair<ShowContent, ShowContent> EnumRange(ShowContent) {
        return {ShowContent::第三方, ShowContent::权限清单};
    }

    static constexpr const char* kConsentKey = "Agree to the privacy policy";
    static constexpr const char* kConsentValue = "Agreed";

    std::string 第三方Txt;
    std::string 个人信息搜集Txt;
    std::string 权限清单Txt;
    ShowContent CurrentShowContent = ShowContent::第三方;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::Text> content;

    void Start() override;
    void ShowInfo(ShowContent show);
    void SetText();
    void showPP();
    void onEnter();
    void onExit();
    void openGame();
    void Fields(engine::FieldVisitor& v) override;

    // Whether the player has agreed before.
    static bool Agreed();

private:
    engine::Task<> ShowEntry(std::string entry);
};

}  // namespace MyAd
