// The horror level's world through the content scripts: feeding the baby, the end zones, the chest,
// the door and the revive point, each run twice to the same dump; the feeding, the carrying and the
// chest also through the touch HUD's Interact button.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "PlayUtil.h"

namespace {

using namespace e2e;
using nlohmann::json;

std::string Script(const std::string& name) {
    std::stringstream text;
    text << std::ifstream(std::string(CONTENT_DIR) + "/Scripts/" + name + ".txt").rdbuf();
    return text.str();
}

// Every active item pick-up of the dump, by path.
std::vector<std::string> Pickups(const json& dump) {
    std::vector<std::string> out;
    for (const auto& o : dump["objects"])
        if (o["active"].get<bool>() && o["components"].contains("ItemPickup")) out.push_back(o["path"]);
    return out;
}

int AudioCount(const json& dump, const std::string& clip) {
    int n = 0;
    for (const auto& e : dump["audio"]) n += e["clip"] == clip;
    return n;
}

struct Case {
    const char* script;
    int frames;
    std::function<void(const PlayResult&)> check;
    // Interacts through the touch HUD's button instead of the interaction key.
    bool touch = false;
};

// The script with each press of the interaction key made a tap on the touch HUD's Interact button.
std::string Touch(std::string script) {
    const std::string key = "press   Interaction",
                      tap = "click   UICanvas/Level1/UIPlayerMain(Clone)/InteractBtn";
    for (size_t at = script.find(key); at != std::string::npos; at = script.find(key, at + tap.size()))
        script.replace(at, key.size(), tap);
    return script;
}

void Feed(const PlayResult& r) {
    // Between taking the corn and feeding it, the parts offer feeding.
    bool offered = false, ate = false;
    for (const auto& s : Samples(r.dump)) {
        bool holdsCorn = Component(s, "Player", "PlayerManager")["holdingGo"] == "Corn";
        if (holdsCorn)
            for (const char* part : {"Baby/Head", "Baby/Leg"}) {
                EXPECT_EQ(Component(s, part, "BabyBodyCatch")["interactableText"], "喂食") << s["frame"];
                offered = true;
            }
        ate |= BabyState(s) == kEat;
    }
    EXPECT_TRUE(offered) << r.output;
    EXPECT_TRUE(ate) << "the baby ate";
    EXPECT_EQ(BabyState(r.dump), kWait) << "rests again once it has eaten";
    EXPECT_FALSE((*Object(r.dump, "Corn"))["active"].get<bool>()) << "the corn is put away";
    EXPECT_TRUE(Component(r.dump, "Player", "PlayerManager")["holdingGo"].is_null());
    EXPECT_EQ(MissionIdx(r.dump), 1);
    EXPECT_EQ(Component(r.dump, "Baby/Head", "BabyBodyCatch")["interactableText"], "抱起");
    EXPECT_EQ(Outcome(r.dump), "");
}

void WrongFood(const PlayResult& r) {
    EXPECT_EQ(BabyState(r.dump), kFail);
    EXPECT_FALSE((*Object(r.dump, "Can"))["active"].get<bool>()) << "the can is eaten all the same";
    EXPECT_EQ(MissionIdx(r.dump), 0);
    EXPECT_TRUE((*Object(r.dump, "Baby/DemoWing"))["active"].get<bool>());
    EXPECT_EQ(Outcome(r.dump), "它生气了！！");
}

void Carry(const PlayResult& r) {
    EXPECT_EQ(BabyState(r.dump), 1) << "carried";
    EXPECT_LT(Distance(Position(r.dump, "Baby"), Position(r.dump, "Player/HoldTs")), 1e-3f);
    EXPECT_EQ(Component(r.dump, "Player", "PlayerManager")["holdingGo"], "Baby/Head");
    EXPECT_EQ(AudioCount(r.dump, "BabyHappy"), 1);
    EXPECT_EQ(Outcome(r.dump), "你 逃 出 升 天 ！");
}

void BackToMenu(const PlayResult& r) {
    bool escaped = false;
    for (const auto& s : Samples(r.dump)) escaped |= Outcome(s) == "你 逃 出 升 天 ！";
    EXPECT_TRUE(escaped);
    EXPECT_EQ(r.dump["scene"], "MainMenu");
    EXPECT_FLOAT_EQ(Component(r.dump, "UICanvas/Level1/UIStart(Clone)", "CanvasGroup")["alpha"].get<float>(),
                    1);
    EXPECT_EQ(Outcome(r.dump), "") << "the settlement window is closed";
}

void Chest(const PlayResult& r) {
    EXPECT_EQ(Component(r.dump, "Chest", "Chest")["isInteract"], true);
    EXPECT_EQ((*Object(r.dump, "Chest"))["tag"], "Untagged");
    std::vector<std::string> pickups = Pickups(r.dump);
    ASSERT_EQ(pickups.size(), 2u) << "the placed potions and one loot";
    const std::string& loot = pickups[0] == "Potions" ? pickups[1] : pickups[0];
    const auto& items = Component(r.dump, loot, "ItemPickup")["ItemIDList"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["Id"], 1);
    EXPECT_EQ(items[0]["Amout"], 3);
    Vec at = Position(r.dump, loot), spot = Position(r.dump, "Chest/TreasurePos");
    EXPECT_NEAR(Distance(at, spot), 0, 1e-3f);
    EXPECT_NE(r.output.find(loot + ": no inventory to receive the items, the pick-up stays"),
              std::string::npos)
        << r.output;
}

void Door(const PlayResult& r) {
    EXPECT_EQ(Component(r.dump, "Door", "Tarnel_Door")["currentState"], 1);
    EXPECT_EQ((*Object(r.dump, "Door"))["tag"], "Untagged");
    EXPECT_EQ(AudioCount(r.dump, "DoorOpen"), 1);
    EXPECT_NE(r.output.find("交互了Door"), std::string::npos);
}

void Revive(const PlayResult& r) {
    Vec at = Position(r.dump, "Player"), spot = Position(r.dump, "RelivePoint/RelivePos");
    EXPECT_LT(Distance(at, spot), 0.05f);
    EXPECT_EQ(r.output.find("交互了RelivePoint"), std::string::npos) << "the revive point logs nothing";
    // The level's own canvas shows the touch HUD.
    const char* hud = "UICanvas/Level1/UIPlayerMain(Clone)";
    ASSERT_TRUE(Object(r.dump, hud));
    EXPECT_FLOAT_EQ(Component(r.dump, hud, "CanvasGroup")["alpha"].get<float>(), 1);
}

std::function<void(const PlayResult&)> ShowsOutcome(const std::string& text) {
    return [text](const PlayResult& r) {
        EXPECT_EQ(Outcome(r.dump), text);
        EXPECT_EQ(BabyState(r.dump), kWait);
    };
}

TEST(OsseryWorldPlay, ScriptsPlayTheLevelAndRepeatExactly) {
    const Case cases[] = {
        {"ossery-feed", 540, Feed},
        {"ossery-wrong-food", 720, WrongFood},
        {"ossery-carry", 480, Carry},
        {"ossery-safe-area", 480, ShowsOutcome("你 逃 出 升 天 ！")},
        {"ossery-back-to-menu", 720, BackToMenu},
        {"ossery-snake-area", 480, ShowsOutcome("你成为了大蛇的食物！！")},
        {"ossery-chest", 480, Chest},
        {"ossery-door", 330, Door},
        {"ossery-revive", 360, Revive},
        {"ossery-feed", 540, Feed, true},
        {"ossery-carry", 480, Carry, true},
        {"ossery-chest", 480, Chest, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + (c.touch ? " (touch)" : ""));
        std::string script = Script(c.script);
        ASSERT_FALSE(script.empty());
        if (c.touch) {
            script = Touch(script);
            ASSERT_EQ(script.find("Interaction"), std::string::npos);
        }
        const std::string name = std::string(c.script) + (c.touch ? "-touch" : "");
        PlayResult a = Play(name + "-a", script, c.frames, "Ossery", 30);
        ASSERT_EQ(a.code, 0) << a.output;
        c.check(a);
        PlayResult b = Play(name + "-b", script, c.frames, "Ossery", 30);
        ASSERT_EQ(b.code, 0) << b.output;
        EXPECT_EQ(a.dump, b.dump);
        EXPECT_EQ(a.output, b.output);
    }
}

// The level's play screen under the feeding script: the mission with its count-down, the prompt of
// what lies ahead, the world labels over their owners; and the props that follow the player.
TEST(OsseryWorldPlay, ThePlayScreenShowsTheMissionItsCountDownAndThePromptOfWhatIsAhead) {
    PlayResult r = Play("ossery-play-screen", Script("ossery-feed"), 540, "Ossery", 30);
    ASSERT_EQ(r.code, 0) << r.output;
    const char* prompt = "PlayCanvas/InteractableUI/Interaction_Pop_UP";
    EXPECT_EQ(Component(r.dump, "Player", "PlayerManager")["interactableUI"],
              "PlayCanvas/InteractableUI#InteractableUI");
    std::vector<std::string> offered;
    std::string lastMission;
    for (const auto& s : Samples(r.dump)) {
        const std::string mission = Component(s, "PlayCanvas/MissionPanel", "Text")["text"];
        // The panel shows the mission of the frame before: at a change the two may differ for one sample.
        EXPECT_TRUE(mission.rfind("任务:喂食玉米(0/1\n\r剩余时间: ", 0) == 0 ||
                    mission.rfind("任务:找到婴儿(0/1\n\r剩余时间: ", 0) == 0)
            << mission;
        lastMission = mission;
        if ((*Object(s, prompt))["active"].get<bool>()) {
            const std::string text = Component(s, std::string(prompt) + "/Text", "Text")["text"];
            if (offered.empty() || offered.back() != text) offered.push_back(text);
        }
        EXPECT_NEAR(
            Distance(Position(s, "CameraHolder(Clone)/FlashLight"), Position(s, "CameraHolder(Clone)")), 0,
            1e-3f);
    }
    // The corn is offered for picking up, then the baby for feeding, then for carrying.
    EXPECT_EQ(offered, (std::vector<std::string>{"拾取", "喂食", "抱起"})) << r.output;
    EXPECT_EQ(lastMission.rfind("任务:找到婴儿(0/1", 0), 0u) << "the feeding mission is done";
    Vec baby = Position(r.dump, "Baby"), label = Position(r.dump, "WorldLabels/BabyLabel");
    EXPECT_NEAR(Distance(label, {baby.x, baby.y + 1.5f, baby.z}), 0, 1e-3f);
    EXPECT_EQ(Component(r.dump, "WorldLabels/BabyLabel", "Text")["text"], "婴儿");
    // The lantern hangs at the hips; the step knows its size.
    ASSERT_TRUE(Object(r.dump, "Player/Model/Hips/HipLantern"));
    EXPECT_NEAR(
        Distance(Position(r.dump, "Player/Model/Hips/HipLantern"), Position(r.dump, "Player/Model/Hips")), 0,
        1e-3f);
    EXPECT_FLOAT_EQ(Component(r.dump, "Step", "StairDimensions")["height"].get<float>(), 0.3f);
    EXPECT_FLOAT_EQ(Component(r.dump, "Step", "StairDimensions")["width"].get<float>(), 2);
}

}  // namespace
