// The horror level on the shipped content, loaded as the runner loads it: the player is placed on open
// ground or beside one of the level's own enemies, and driven by input scripts as a player would.
// The regular swordsmen's acts are the keypad's (a battle of theirs waits for one).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "character/AnimatorHandler.h"
#include "data/AttackConfig.h"
#include "data/DataEquip.h"
#include "data/OdinDataEquipableItem.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/path/MosterPath.h"
#include "enemy/path/PatrolPath.h"
#include "enemy/path/PatrolPathManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "game/GrimholdTestSceneManager.h"
#include "player/CameraHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

class OsseryLevel : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    // Loads the level afresh, its player started up at "PlayerPos" or, moved there before any enemy
    // could see it, at `start`.
    void Open(const Vector3* start = nullptr) {
        shipped.world.reset();
        ASSERT_TRUE(shipped.Open("ossery_level", 1));
        world = shipped.world.get();
        ASSERT_TRUE(world->LoadSceneNow("Ossery"));
        if (start) {
            for (const char* name : {"PlayerPos", "Player"}) {
                engine::GameObject* go = engine::GameObject::Find(name);
                ASSERT_TRUE(go) << name;
                go->transform()->set_position(*start);
            }
        }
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

    // Puts the player at `at`, facing +z or `lookAt`.
    void Place(const Vector3& at) { Place(at, at + Vector3{0, 0, 1}); }
    void Place(const Vector3& at, const Vector3& lookAt) {
        Vector3 look = lookAt - at;
        look.y = 0;
        player->Motor->SetPositionAndRotation(at, engine::Quaternion::LookRotation(look), true);
        world->StepFrames(30, kFrame);  // the rig catches up
    }

    // Puts the player `distance` m in front of the enemy, facing it, and waits for the enemy to see it.
    SingleEnemyManager* Facing(const std::string& name, float distance) {
        SingleEnemyManager* enemy = EnemyNamed(name);
        if (!enemy) return nullptr;
        engine::Transform* t = enemy->transform();
        Place(t->position() + t->forward() * distance, t->position());
        return world->StepUntil([&] { return enemy->isBattle; }, 60, kFrame) ? enemy : nullptr;
    }

    static SingleEnemyManager* EnemyNamed(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<SingleEnemyManager>() : nullptr;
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

// The level's enemies but the snake, each on its own patrol route.
const char* const kPatrollers[] = {"Swordsman01", "Swordsman02", "Sentry", "ScytheWarrior"};
const char* const kSwordsmen[] = {"Swordsman01", "Swordsman02", "Sentry"};

// The player entering on open ground east of the start, out of every enemy's sight.
const Vector3 kOutOfSight{15, 0, 5};

// With the player out of everyone's sight, each enemy walks the way points of its route and never
// starts a battle.
TEST_F(OsseryLevel, EachEnemyWalksItsPatrolRoute) {
    Open(&kOutOfSight);
    struct Route {
        SingleEnemyManager* enemy;
        std::vector<engine::Transform*> points;
        std::vector<float> nearest;
    };
    std::vector<Route> routes;
    for (const char* name : kPatrollers) {
        SingleEnemyManager* enemy = EnemyNamed(name);
        ASSERT_TRUE(enemy && enemy->patrolPath) << name;
        MosterPath* path = PatrolPathManager::Instance().GetPath(enemy->patrolPath->pathId);
        ASSERT_TRUE(path) << name;
        auto points = path->GetWayPoints(enemy->patrolPath->pathStart, enemy->patrolPath->pathEnd);
        ASSERT_TRUE(points && !points->empty()) << name;
        routes.push_back({enemy, *points, std::vector<float>(points->size(), 1e9f)});
    }
    for (int frame = 0; frame < 60 * 30; ++frame) {
        world->Step(kFrame);
        for (Route& r : routes) {
            ASSERT_FALSE(r.enemy->isBattle) << r.enemy->gameObject()->name() << " at frame " << frame;
            Vector3 at = r.enemy->transform()->position();
            for (size_t i = 0; i < r.points.size(); ++i) {
                Vector3 d = r.points[i]->position() - at;
                d.y = 0;
                r.nearest[i] = std::min(r.nearest[i], d.magnitude());
            }
        }
    }
    for (const Route& r : routes)
        for (size_t i = 0; i < r.points.size(); ++i)
            EXPECT_LT(r.nearest[i], 0.3f) << r.enemy->gameObject()->name() << " way point " << i;
}

// Each enemy sees the player stepping up 4 m in front of it and starts its battle with the player as
// its target.
TEST_F(OsseryLevel, EachEnemySeesThePlayerInFrontOfIt) {
    Open(&kOutOfSight);
    world->StepFrames(60 * 2, kFrame);
    for (const char* name : kPatrollers) {
        SCOPED_TRACE(name);
        SingleEnemyManager* enemy = EnemyNamed(name);
        ASSERT_TRUE(enemy);
        ASSERT_FALSE(enemy->isBattle);
        engine::Transform* t = enemy->transform();
        Place(t->position() + t->forward() * 4, t->position());
        ASSERT_TRUE(world->StepUntil([&] { return enemy->isBattle; }, 60, kFrame));
        EXPECT_EQ(enemy->CurrTarget.get(), player->transform());
    }
}

// A regular swordsman in battle waits for its act; on the act (keypad 2) it closes in and its slash
// lands on the player.
TEST_F(OsseryLevel, ARegularSwordsmansBlowLandsOnItsAct) {
    for (const char* name : kSwordsmen) {
        SCOPED_TRACE(name);
        Open();
        SingleEnemyManager* enemy = Facing(name, 3);
        ASSERT_TRUE(enemy);
        const float full = player->playerProperty->hp.current;
        world->StepFrames(60, kFrame);
        EXPECT_FLOAT_EQ(player->playerProperty->hp.current, full) << "no act, no blow";
        engine::LogCapture log;
        Script("0 key Keypad2\n");
        ASSERT_TRUE(
            world->StepUntil([&] { return player->playerProperty->hp.current < full; }, 60 * 4, kFrame))
            << log.Dump();
        EXPECT_TRUE(log.Contains(std::string(name) + " 发动了一次攻击:20000")) << log.Dump();
        EXPECT_EQ(player->_AnimatiorHandler->currentAniName.rfind("Hit_", 0), 0u)
            << player->_AnimatiorHandler->currentAniName;
    }
}

// The gate swordsman's slash on its act: taken, turned by a guard, or parried, which breaks its guard.
TEST_F(OsseryLevel, AGuardOrAParryTurnsAGateSwordsmansSlash) {
    struct Case {
        const char* name;
        const char* before;  // the player's input from the act on
        bool parry;          // the parry button at the slash's start
        bool hurt;
        const char* shown;  // what the player or the swordsman plays
    } cases[] = {{"hit", "", false, true, "Hit_Front"},
                 {"guarded", "0 hold Defense\n", false, false, "防御中受到攻击"},
                 {"parried", "", true, false, "破防"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        SingleEnemyManager* enemy = Facing("Swordsman01", 3);
        ASSERT_TRUE(enemy);
        const float full = player->playerProperty->hp.current;
        engine::LogCapture log;
        Script(std::string(c.before) + "0.5 key Keypad2\n");
        ASSERT_TRUE(world->StepUntil(
            [&] { return enemy->_AnimatiorHandler->currentAniName == "Attack_Slash1"; }, 60 * 4, kFrame));
        if (c.parry) Script("0 press Parry\n");
        bool shown = false;
        for (int frame = 0; frame < 90; ++frame) {
            world->Step(kFrame);
            shown |= player->_AnimatiorHandler->currentAniName == c.shown ||
                     enemy->_AnimatiorHandler->currentAniName == c.shown;
        }
        EXPECT_TRUE(shown) << log.Dump();
        EXPECT_EQ(player->playerProperty->hp.current < full, c.hurt);
        EXPECT_EQ(log.Contains("触发了弹反击"), c.parry);
    }
}

// Killed by the player's fists, a swordsman leaves the registry and lies where it fell; the scene
// reset then empties the registry, and the scythe warrior with the player in front of it stands still.
TEST_F(OsseryLevel, TheRegistryLetsTheDeadGoAndTheSceneResetEmptiesIt) {
    AllEnemyManager* registry = AllEnemyManager::Instance();
    ASSERT_TRUE(registry);
    const int all = registry->Count();
    EXPECT_EQ(all, 5);
    SingleEnemyManager* enemy = Facing("Swordsman01", 1.2f);
    ASSERT_TRUE(enemy);
    std::string punches;
    for (int i = 0; i < 20; ++i) punches += std::to_string(0.7 * i) + " press LightAttack\n";
    Script(punches);
    ASSERT_TRUE(world->StepUntil([&] { return enemy->IsDie(); }, 60 * 15, kFrame));
    EXPECT_EQ(registry->Count(), all - 1);
    EXPECT_EQ(registry->GetManagerByObj(enemy->gameObject()), nullptr);
    world->StepFrames(60 * 2, kFrame);
    EXPECT_EQ(enemy->_AnimatiorHandler->currentAniName, "Dead");
    EXPECT_TRUE(engine::GameObject::Find("Swordsman01")) << "the body stays";

    auto* scenes = GrimholdTestSceneManager::Instance();
    if (!scenes) scenes = world->CreateGameObject("SceneManager")->AddComponent<GrimholdTestSceneManager>();
    auto reset = scenes->LoadScene(1);
    world->StepFrames(2, kFrame);
    ASSERT_TRUE(reset.IsCompleted());
    EXPECT_EQ(registry->Count(), 0);

    SingleEnemyManager* warrior = EnemyNamed("ScytheWarrior");
    ASSERT_TRUE(warrior);
    world->StepFrames(30, kFrame);  // its last step eases out
    const Vector3 at = warrior->transform()->position();
    Place(at + warrior->transform()->forward() * 3, at);
    const float full = player->playerProperty->hp.current;
    world->StepFrames(60 * 3, kFrame);
    EXPECT_LT((warrior->transform()->position() - at).magnitude(), 0.05f);
    EXPECT_FALSE(warrior->isBattle);
    EXPECT_FLOAT_EQ(player->playerProperty->hp.current, full);
}

}  // namespace
