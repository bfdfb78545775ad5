// The horror level on the shipped content, loaded as the runner loads it: the player is placed on open
// ground or beside one of the level's own enemies, and driven by input scripts as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "data/AttackConfig.h"
#include "data/DataEquip.h"
#include "data/OdinDataEquipableItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "player/CameraHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerManager.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

class OsseryLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.Open("ossery_level", 1));
        world = shipped.world.get();
        ASSERT_TRUE(world->LoadSceneNow("Ossery"));
        ASSERT_TRUE(world->StepUntil(
            [&] {
                player = world->FindObjectOfType<PlayerManager>();
                return player && player->isFinishInit;
            },
            60 * 5, kFrame));
        rig = world->FindObjectOfType<CameraHandler>();
        ASSERT_TRUE(rig);
        world->StepFrames(3, kFrame);  // the player is placed at "PlayerPos"
    }

    // Plays `script`, its times counted from now.
    void Script(const std::string& script) {
        std::string shifted;
        const double now = world->time().unscaledTime;
        for (size_t at = 0; at < script.size();) {
            size_t end = script.find('\n', at);
            std::string line = script.substr(at, end - at);
            at = end == std::string::npos ? script.size() : end + 1;
            size_t space = line.find(' ');
            shifted += std::to_string(now + std::stod(line.substr(0, space))) + line.substr(space) + "\n";
        }
        std::vector<engine::ScriptError> errors;
        auto source = engine::ScriptedInputSource::Parse(shifted, errors);
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        world->System<engine::InputSystem>().SetSource(source);
    }

    void Place(const Vector3& at) {
        player->Motor->SetPositionAndRotation(at, engine::Quaternion::identity(), true);
        world->StepFrames(30, kFrame);  // the rig catches up
    }

    Vector3 At() const { return player->transform()->position(); }

    ShippedWorld shipped;
    engine::World* world = nullptr;
    PlayerManager* player = nullptr;
    CameraHandler* rig = nullptr;
};

// On open ground north-east of the start, with the camera looking north: held back, left or right
// with no look input, the player turns towards its input and walks a straight line, the camera
// staying where it looks.
TEST_F(OsseryLevel, WalkingBackOrSidewaysWithoutLookInputGoesStraight) {
    const Vector3 start{8, 0, 12};
    struct Case {
        const char* name;
        const char* axis;
        Vector3 direction;
    } cases[] = {{"back", "Vertical -1", {0, 0, -1}},
                 {"left", "Horizontal -1", {-1, 0, 0}},
                 {"right", "Horizontal 1", {1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script("0 axis Horizontal 0\n0 axis Vertical 0\n");
        Place(start);
        const Vector3 from = At();
        const Vector3 look = rig->transform()->forward();
        Script(std::string("0 axis ") + c.axis + "\n");
        float widest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            world->Step(kFrame);
            Vector3 offset = At() - from;
            offset.y = 0;
            const Vector3 across = offset - c.direction * Vector3::Dot(offset, c.direction);
            widest = std::max(widest, across.magnitude());
        }
        Vector3 offset = At() - from;
        offset.y = 0;
        EXPECT_GT(Vector3::Dot(offset, c.direction), 8.5f) << "2.5 s at 4 m/s";
        EXPECT_LT(widest, 0.05f) << "off the line";
        EXPECT_GT(Vector3::Dot(player->transform()->forward(), c.direction), 0.99f) << "faces its way";
        EXPECT_GT(Vector3::Dot(rig->transform()->forward(), look), 0.9999f) << "the camera keeps its look";
    }
}

// Each weapon carries what the player's attacks ask of it: a melee weapon its first light attack,
// its heavy attack (entry 2) and its dash attack; a bow its draw.
TEST_F(OsseryLevel, EveryWeaponCarriesEachAttackThePlayerCanStartWithIt) {
    const auto& weapons = DataEquip::Instance().AllEquipableConfigDic;
    ASSERT_FALSE(weapons.empty());
    for (const auto& [id, weapon] : weapons) {
        SCOPED_TRACE(weapon->ItemName);
        auto entry = [&](size_t i) -> std::shared_ptr<PlayerAttackConfig> {
            return i < weapon->attackConfigList.size() ? weapon->attackConfigList[i] : nullptr;
        };
        if (weapon->isMeleeWeapon) {
            for (const auto& attack : std::vector{entry(0), entry(2), weapon->dashAttack}) {
                ASSERT_TRUE(attack);
                EXPECT_FALSE(attack->AttackAnimtionName.empty());
            }
        } else if (weapon->isBow) {
            ASSERT_TRUE(entry(0));
        }
    }
}

// The level's player has bare hands: punching while sprinting is their dash attack, once, where it
// used to report the missing attack every frame the button was held.
TEST_F(OsseryLevel, SprintingWithBareHandsPunchesTheirDashAttack) {
    Place({8, 0, 12});
    engine::LogCapture log;
    Script("0 axis Vertical 1\n0 hold RollAndSprint\n0.6 hold LightAttack\n2.6 release LightAttack\n");
    bool dashed = false;
    auto* attacker = player->GetComponent<PlayerAttacker>();
    ASSERT_TRUE(attacker);
    for (int frame = 0; frame < 180; ++frame) {
        world->Step(kFrame);
        dashed |=
            attacker->currentAttack && attacker->currentAttack->AttackAnimtionName == "Attack_PunchDash";
    }
    EXPECT_TRUE(dashed);
    EXPECT_EQ(log.Count("没有当前玩家攻击配置"), 0) << log.Dump();
}

}  // namespace
