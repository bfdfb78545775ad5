/*
 * Checks the path from the camera probe to the HUD with a real collider in the world. The probe
 * looks along the camera's forward axis, takes the prompt key from the Interactable it meets and
 * passes it to the open HUD, whose string binding turns the key into text for the current locale.
 * The label and the aim mark exclude each other, and the test turns the camera to see both states.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedStringBinding.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "player/CheckInteractByCamera.h"
#include "player/Interactable.h"
#include "ui/UIPlayerMain.h"

namespace {

// The camera probe shows the open HUD's label with the localised prompt of what it looks at, or
// the aim mark when it looks at nothing.
TEST_F(UIFixture, ProbeDrivesTheHudsLabelAndAimMark) {
    engine::Localization::Reset();
    auto table = std::make_shared<engine::StringTable>();
    // The key is the prompt set on the lantern. The locale is "en", so reading "Lantern" proves a
    // lookup, while the bare key would mean there was none.
    table->entries["提灯"] = {{"zh", "提灯"}, {"en", "Lantern"}};
    engine::Localization::SetTableLoader([table](const std::string&) { return table; });
    engine::Localization::SetLocale("en");
    MakeTemplate<UIPlayerMain>("UIPlayerMain", [this](UIPlayerMain* w) {
        engine::GameObject* label = Stretched("InterText", w->gameObject());
        auto* text = label->AddComponent<engine::Text>();
        auto* binding = label->AddComponent<engine::LocalizedStringBinding>();
        binding->tableName = "UI";
        binding->target = text;
        w->interTex = binding;
        w->aimImage = Stretched("AimImage", w->gameObject());
    });
    auto* hud = UIManager::Instance().Show<UIPlayerMain>().Result();

    engine::GameObject* lantern = world.CreateGameObject("Lantern");
    lantern->set_tag("Interactable");
    // Three units ahead of the camera, which is left at its default position and rotation; the
    // half turn below puts the lantern behind it.
    lantern->transform()->set_position({0, 0, 3});
    lantern->AddComponent<engine::BoxCollider>();
    lantern->AddComponent<Interactable>()->interactableText = "提灯";
    engine::GameObject* camera = world.CreateGameObject("Camera");
    camera->AddComponent<CheckInteractByCamera>();

    world.StepFrames(3);
    engine::GameObject* label = hud->interTex->gameObject();
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(hud->aimImage->activeSelf());
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Lantern");

    camera->transform()->set_eulerAngles({0, 180, 0});  // looking away
    world.StepFrames(2);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_TRUE(hud->aimImage->activeSelf());
    // Locale and loader are global and would otherwise reach later tests.
    engine::Localization::Reset();
}

}  // namespace
