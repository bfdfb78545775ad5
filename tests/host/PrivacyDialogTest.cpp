/*
 * Runs the shipped consent dialog and the document viewer from their templates and checks what
 * reaches the preferences, the host and the screen. Texts come from string tables through a loader
 * installed in SetUp, so the content path has to be set before the first Open. Consent is kept as
 * a preference that a newly opened dialog reads, while declining and the policy button only call
 * the host. Links in the dialog drive the separate viewer, which has to be open already.
 */
#include "HostFixture.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/StringTable.h"
#include "host/InfoLink.h"
#include "host/QPrivacyPolicy.h"
#include "host/ShowInfo.h"

using MyAd::QPrivacyPolicy;
using Call = engine::RecordingHost::Call;

// The shipped privacy dialog and document viewer, from the content folder.
namespace {

class PrivacyTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        engine::Application::set_contentPath(CONTENT_DIR);
        // Starts from a known state before the loader is installed; the other way round, the reset
        // could undo the loader.
        engine::Localization::Reset();
        engine::Localization::SetTableLoader([](const std::string& table) {
            return engine::Resources::Load<engine::StringTable>("Localization/" + table);
        });
        MakeBridge();
        host->calls.clear();
    }
    void TearDown() override {
        // Localization is reached through static functions, so its state would outlive this
        // fixture and carry over into the next test.
        engine::Localization::Reset();
        HostFixture::TearDown();
    }
    engine::GameObject* Open(const std::string& name) {
        auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("UI/" + name);
        EXPECT_NE(tmpl, nullptr) << name;
        // Returns null when the template is missing, after recording the failure; a caller that
        // goes on to use the object should assert it first.
        engine::GameObject* go = tmpl ? tmpl->Instantiate() : nullptr;
        // Gives the new components frames to start and fill their texts before a test looks at
        // them.
        world.StepFrames(2);
        return go;
    }
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        // A wrong path gives a visible marker in the failure message instead of a crash. An object
        // that is found must carry a Text.
        return t ? t->gameObject()->GetComponent<engine::Text>()->text : "<missing " + path + ">";
    }
};

TEST_F(PrivacyTest, ConsentIsStoredAndTheDialogIsNotShownAgain) {
    engine::GameObject* dialog = Open("QPrivacyPolicy");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_FALSE(dialog->transform()->Find("View")->gameObject()->activeSelf());
    auto* policy = dialog->GetComponent<QPrivacyPolicy>();
    policy->onEnter();
    policy->onEnter();  // agreeing twice stores the same value and keeps it hidden
    EXPECT_EQ(engine::PlayerPrefs::GetString("Agree to the privacy policy"), "Agreed");
    EXPECT_FALSE(dialog->activeSelf());
    // The next start finds the consent and does not ask again.
    engine::GameObject* again = Open("QPrivacyPolicy");
    // The same world is still running, so the stored preference is what keeps this second dialog
    // hidden.
    EXPECT_FALSE(again->activeSelf());
    EXPECT_TRUE(host->calls.empty());
    for (const auto& e : log.entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

// Declining is not stored: the key stays absent, so the absence of consent and a refusal look the
// same to the next start.
TEST_F(PrivacyTest, DecliningAndThePolicyButtonAskTheHost) {
    engine::GameObject* dialog = Open("QPrivacyPolicy");
    // Through the template's own button bindings.
    dialog->transform()->Find("DisagreeBtn")->GetComponent<engine::Button>()->Press();
    dialog->transform()->Find("PolicyBtn")->GetComponent<engine::Button>()->Press();
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls.back(), (Call{"YinSiZhengCe", ""}));
    // The calls are in the order of the presses, so the refusal comes just before the policy
    // request.
    EXPECT_EQ(host->calls[host->calls.size() - 2], (Call{"ADShowQuit", ""}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Agree to the privacy policy"));
}

TEST_F(PrivacyTest, EachContentShowsItsTextAndAnOutOfRangeOneKeepsThePrevious) {
    engine::GameObject* dialog = Open("QPrivacyPolicy");
    auto* policy = dialog->GetComponent<QPrivacyPolicy>();
    policy->ShowInfo(QPrivacyPolicy::ShowContent::权限清单);
    world.StepFrames(2);
    const std::string permissions = TextOf(dialog, "Content");
    EXPECT_NE(permissions.find("权限"), std::string::npos) << permissions;
    // A value with no enumerator behind it, to reach the range check; the text and the visible
    // dialog must both survive it.
    policy->ShowInfo(static_cast<QPrivacyPolicy::ShowContent>(9));
    world.StepFrames(2);
    EXPECT_EQ(TextOf(dialog, "Content"), permissions);
    EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(PrivacyTest, LinksOpenTheirDocumentAtTheTopAndAnUnknownLinkKeepsThePrevious) {
    engine::GameObject* viewer = Open("ShowInfo");
    engine::GameObject* dialog = Open("QPrivacyPolicy");
    engine::GameObject* base = viewer->transform()->Find("Base")->gameObject();
    EXPECT_FALSE(base->activeSelf());
    // The link object bears the document's name, and the viewer shows the same name as its title.
    dialog->transform()->Find("Links/权限清单")->GetComponent<MyAd::InfoLink>()->OnclickNamedLink();
    world.StepFrames(2);
    EXPECT_TRUE(base->activeSelf());
    EXPECT_EQ(TextOf(viewer, "Base/Title"), "权限清单");
    const std::string document = TextOf(viewer, "Base/Scroll/Content");
    EXPECT_NE(document.find("存储"), std::string::npos) << document;
    auto* scroll = viewer->transform()->Find("Base/Scroll")->GetComponent<engine::ScrollRect>();
    // Moved to the bottom first, so the 1 expected below can only come from the link call
    // scrolling back to the top, even though the document is unknown.
    scroll->set_verticalNormalizedPosition(0);
    // A bare component on no object is enough: the call reaches the open viewer without using the
    // link's own object.
    MyAd::InfoLink().OnclickLink("nowhere");
    world.StepFrames(2);
    EXPECT_EQ(TextOf(viewer, "Base/Title"), "权限清单");
    EXPECT_EQ(TextOf(viewer, "Base/Scroll/Content"), document);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    viewer->GetComponent<MyAd::ShowInfo>()->Close();
    EXPECT_FALSE(base->activeSelf());
}

}  // namespace
