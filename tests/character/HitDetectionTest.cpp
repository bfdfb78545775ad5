/*
 * Checks melee hit detection from the moving blade to the hit character. RangeDetection switches
 * registered SetRangeDetection volumes by key and, on each world step, sweeps those that are on
 * from their previous to their current position, reporting the colliders it meets. An Attacker
 * subscribed to those reports reduces them to one hit per character and swing and lets a guard
 * absorb the blow. Some tests call Sweep directly on a config of their own to inspect the recorded
 * positions, and the last one covers a throw prepared by WeaponOtherConfig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "character/Attacker.h"
#include "character/CharacterManger.h"
#include "character/CharacterTypes.h"
#include "character/DefenseColliderHelp.h"
#include "character/RangeDetection.h"
#include "character/SetRangeDetection.h"
#include "character/WeaponOtherConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int GetDamage = 13;
constexpr float dt = 1 / 60.f;

// The least a character needs in order to be hit: it ignores damage and never dies, so repeated
// hits find it unchanged.
class Dummy : public CharacterManger {
public:
    void ChangeCurrentHP(float) override {}
    float GetMaxHp() override { return 100; }
    bool IsDie() override { return false; }
};

// Records every hit the dealer lets through.
class CountingAttacker : public Attacker {
public:
    std::vector<std::string> hits;
    void HandleMeleeDamageCollider(CharacterManger* c, engine::Collider*, const engine::Vector3&,
                                   const engine::Vector3&) override {
        // The name is the character's, not the collider's, so a hit on EnemyArm would also be
        // listed as "Enemy".
        hits.push_back(c->gameObject()->name());
    }
};

class HitDetection : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCharacterTypes();
        wielder = world.CreateGameObject("Wielder");
        detection = wielder->AddComponent<RangeDetection>();
        auto* blade = world.CreateGameObject("Blade");
        blade->transform()->SetParent(wielder->transform());
        volume = blade->AddComponent<SetRangeDetection>();
        // The key is set before Register because DMSwitch finds a volume by the key it was
        // registered under.
        volume->currConfig.dmkey = "RightHandWeapon";
        volume->currConfig.startTf = blade->transform();
        volume->currConfig.radius = 0.1f;
        volume->Register();
        detection->HandleAfterDetect = [this](const DetectResult& r, engine::Transform*,
                                              const engine::Vector3&) { reported.push_back(r.go->name()); };
    }

    // A tagged body sphere on the damage layer.
    engine::GameObject* Body(const std::string& name, engine::Vector3 at, float radius,
                             engine::GameObject* parent = nullptr, const char* tag = "Enemy") {
        auto* go = world.CreateGameObject(name);
        if (parent) go->transform()->SetParent(parent->transform());
        // The position is set after parenting and in world space, so a child body's coordinates
        // are not relative to its parent.
        go->transform()->set_position(at);
        go->set_layer(GetDamage);
        go->set_tag(tag);
        go->AddComponent<engine::SphereCollider>()->set_radius(radius);
        return go;
    }

    void MoveBlade(engine::Vector3 to) { volume->transform()->set_position(to); }

    engine::World world;
    engine::GameObject* wielder = nullptr;
    RangeDetection* detection = nullptr;
    SetRangeDetection* volume = nullptr;
    std::vector<std::string> reported;
};

// Switching a key nobody registered has no effect and creates no entry: GetDM still returns null
// for it.
TEST_F(HitDetection, VolumesStartOffAndSwitchByKeyOnlyWhenRegistered) {
    EXPECT_FALSE(volume->enabled());
    detection->DMSwitch("LeftHandWeapon", true);
    EXPECT_FALSE(detection->IsOn("RightHandWeapon"));
    EXPECT_EQ(detection->GetDM("LeftHandWeapon"), nullptr);
    detection->DMSwitch("RightHandWeapon", true);
    EXPECT_TRUE(volume->enabled());

    // A second weapon under the same key takes over the switch.
    auto* other = world.CreateGameObject("Other");
    other->transform()->SetParent(wielder->transform());
    auto* second = other->AddComponent<SetRangeDetection>();
    second->currConfig.dmkey = "RightHandWeapon";
    second->Register();
    // The key now leads to the second volume only. The first one, already on, is out of the
    // switch's reach and stays on.
    detection->DMSwitch("RightHandWeapon", false);
    EXPECT_TRUE(volume->enabled());
    EXPECT_FALSE(second->enabled());
}

// The sub-steps between the previous and the current position: a table of moves.
TEST_F(HitDetection, SweepSubStepsFollowDistanceOverDiameterAndAreCappedForTeleports) {
    // The number of extra spheres is the distance divided by the diameter, rounded up: 0.9 / 1.0
    // gives 1, and 1 / 0.2 gives 5. The current position is then tested as well, hence 2 and 6. A
    // teleport would need 5000 and is held at MaxSubSteps.
    struct Case {
        const char* what;
        float radius, distance;
        int tests;  // spheres tested this frame (n + 1)
    } cases[] = {
        {"still", 0.5f, 0, 1},
        {"radius 0.5 moved 0.9", 0.5f, 0.9f, 2},
        {"radius 0.1 moved 1", 0.1f, 1.0f, 6},
        {"teleport", 0.1f, 1000.0f, RangeDetection::MaxSubSteps + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RangeDetectionConfig config;
        config.startTf = volume->transform();
        config.radius = c.radius;
        config.startPosDebugSpere = std::make_shared<std::vector<SphereParms>>();
        MoveBlade({0, 0, 0});
        // The first sweep has no earlier position to start from, so it records one sphere. The
        // config keeps that position for the next call, which is why both calls must use the same
        // object.
        RangeDetection::Sweep(config, nullptr);
        ASSERT_EQ(config.startPosDebugSpere->size(), 1u);
        MoveBlade({c.distance, 0, 0});
        RangeDetection::Sweep(config, nullptr);
        const auto& h = *config.startPosDebugSpere;
        EXPECT_EQ(static_cast<int>(h.size()), std::min<int>(1 + c.tests, RangeDetection::MaxHistory));
        EXPECT_FLOAT_EQ(h.back().center.x, c.distance);
        if (c.tests == 2) {
            // One extra sphere splits the move into two equal parts, so it lies at 0.45 for a move
            // of 0.9. Entry 0 is the sphere of the first sweep.
            EXPECT_FLOAT_EQ(h[1].center.x, c.distance / 2);
        }
        // The history stays bounded however long the volume stays on.
        for (int i = 0; i < 10; ++i) {
            // Jumping back and forth makes nearly every sweep add its full set of spheres.
            MoveBlade({i % 2 ? 0.0f : c.distance, 0, 0});
            RangeDetection::Sweep(config, nullptr);
        }
        EXPECT_LE(h.size(), RangeDetection::MaxHistory);
    }
}

TEST_F(HitDetection, FastSwingFindsBodiesBetweenTwoFramesOncePerOverlappingSubStep) {
    Body("Near", {0.3f, 0, 0}, 0.05f);
    Body("Middle", {1.0f, 0, 0}, 0.05f);
    detection->DMSwitch("RightHandWeapon", true);
    world.Step(dt);  // first frame on: only the current position
    EXPECT_TRUE(reported.empty());
    MoveBlade({2, 0, 0});
    world.Step(dt);
    // Ten sub-steps of 0.18 m, tested from the one nearest the previous position on: each body
    // overlaps two of them.
    EXPECT_EQ(reported, (std::vector<std::string>{"Near", "Near", "Middle", "Middle"}));
}

// A volume that is switched on again must forget where it was last swept. Otherwise the next step
// would run from x = 0 to x = 10 and report the body at 5, which the blade never passed while on.
TEST_F(HitDetection, VolumeSwitchedOnFarFromItsLastSweepDoesNotSweepTheGapAndZeroRadiusIsRefused) {
    Body("InTheGap", {5, 0, 0}, 0.2f);
    detection->DMSwitch("RightHandWeapon", true);
    world.Step(dt);
    detection->DMSwitch("RightHandWeapon", false);
    MoveBlade({10, 0, 0});
    world.Step(dt);
    detection->DMSwitch("RightHandWeapon", true);
    world.Step(dt);
    EXPECT_TRUE(reported.empty());
    EXPECT_FLOAT_EQ(volume->currentVelocity.x, 0);

    Body("Touching", {10, 0, 0}, 0.2f);
    // The blade now stands inside the new body, so an empty report can only come from refusing the
    // radius.
    volume->currConfig.radius = 0;
    engine::LogCapture log;
    world.Step(dt);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
}

TEST_F(HitDetection, AtMostTwentyCollidersAreReportedPerSubStep) {
    // All 25 spheres overlap the blade, which does not move, so a single test has to cope with
    // more colliders than its buffer holds.
    for (int i = 0; i < 25; ++i) Body("Crowd" + std::to_string(i), {0, 0, 0}, 0.3f);
    detection->DMSwitch("RightHandWeapon", true);
    world.Step(dt);
    EXPECT_EQ(reported.size(), static_cast<size_t>(RangeDetection::ResultBufferSize));
}

TEST_F(HitDetection, ACapsuleSweepsBothEndsAndSkipsWithoutItsSecondEnd) {
    auto* tip = world.CreateGameObject("Tip");
    // As a child of the blade, the tip follows each MoveBlade, keeping the second end 1 m above
    // the first.
    tip->transform()->SetParent(volume->transform(), false);
    tip->transform()->set_localPosition({0, 1, 0});
    RangeDetectionConfig config;
    config._DetectionRange = DetectionRange::Capsle;
    config.startTf = volume->transform();
    config.radius = 0.1f;
    config.startPosDebugCapsle = std::make_shared<std::vector<CapsleParms>>();
    RangeDetection::Sweep(config, nullptr);
    // The refused sweep records nothing, so the next one, with both ends set, counts as the first.
    EXPECT_TRUE(config.startPosDebugCapsle->empty()) << "no second end: skipped";
    config.endTf = tip->transform();
    RangeDetection::Sweep(config, nullptr);
    MoveBlade({0.5f, 0, 0});
    RangeDetection::Sweep(config, nullptr);
    // The first end moved 0.5 m: three sub-steps between the two frames, both ends interpolated.
    const auto& h = *config.startPosDebugCapsle;
    // 0.5 / 0.2 = 2.5 rounds up to 3, placed at 0.125, 0.25 and 0.375. Entry 0 is the first
    // complete sweep, so entry 2 is the middle one at 0.25.
    ASSERT_EQ(h.size(), 1u + 3u + 1u);
    EXPECT_FLOAT_EQ(h[2].sp.x, 0.25f);
    EXPECT_FLOAT_EQ(h[2].ep.x, 0.25f);
    EXPECT_FLOAT_EQ(h[2].ep.y, 1.0f);
    EXPECT_FLOAT_EQ(h.back().sp.x, 0.5f);
}

// The position is remembered even when the frame time is 0. The second call therefore measures
// from x = 1: (2 - 1) / 0.5 = 2. Had the first move been dropped, the result would be 4.
TEST_F(HitDetection, ZeroFrameTimeGivesNoVelocity) {
    MoveBlade({1, 0, 0});
    volume->SetConfig(0);
    EXPECT_FLOAT_EQ(volume->currentVelocity.x, 0);
    MoveBlade({2, 0, 0});
    volume->SetConfig(0.5f);
    EXPECT_FLOAT_EQ(volume->currentVelocity.x, 2);
}

TEST_F(HitDetection, DealerHitsEachCharacterOncePerSwingAndAGuardTouchedFirstAbsorbsIt) {
    auto* attacker = wielder->AddComponent<CountingAttacker>();
    attacker->SubscribeToRangeDetection();
    // The list of characters already hit is emptied whenever the volume goes on or off; without
    // this, a later swing could not hit the same enemy again.
    volume->OnEnableDC.Add(attacker, &Attacker::ClearCurrHitEnemy);
    volume->OnDisEnableDC.Add(attacker, &Attacker::ClearCurrHitEnemy);

    // One enemy with two body colliders on the path, a guarding one, and an untagged prop.
    auto* enemy = Body("Enemy", {0.5f, 0, 0}, 0.15f);
    enemy->AddComponent<Dummy>();
    Body("EnemyArm", {0.7f, 0, 0}, 0.15f, enemy);
    auto* guarded = Body("Guarded", {1.5f, 0, 0}, 0.15f);
    auto* guardian = guarded->AddComponent<Dummy>();
    // The guard volume lies in front of the body, so the swing meets it first.
    auto* guardVolume = Body("Guard", {1.2f, 0, 0}, 0.1f, guarded);
    guardVolume->AddComponent<DefenseColliderHelp>()->user = guardian;
    Body("Prop", {1.9f, 0, 0}, 0.1f, nullptr, "Untagged");

    engine::LogCapture log;
    detection->DMSwitch("RightHandWeapon", true);
    MoveBlade({0, 0, 0});
    world.Step(dt);
    // The blade's radius of 0.1 adds to each body's. At 1.1 it is 0.1 from the guard's centre,
    // within their combined 0.2, but still 0.4 from the guarded body, which it reaches only on the
    // way to 1.6. By then the guard has absorbed the swing. The prop is reached too, but without
    // the tag it yields neither a hit nor an error.
    for (float x : {0.4f, 0.8f, 1.0f, 1.1f, 1.6f, 2.0f}) {
        MoveBlade({x, 0, 0});
        world.Step(dt);
    }
    EXPECT_EQ(attacker->hits, std::vector<std::string>{"Enemy"});
    EXPECT_TRUE(log.Contains("攻击者Wielder：,受击者:Enemy, 受击碰撞体：EnemyArm.") ||
                log.Contains("攻击者Wielder：,受击者:Enemy, 受击碰撞体：Enemy."))
        << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();

    // The next swing starts with an empty list.
    detection->DMSwitch("RightHandWeapon", false);
    detection->DMSwitch("RightHandWeapon", true);
    MoveBlade({0.5f, 0, 0});
    world.Step(dt);
    // At 0.5 the blade overlaps both Enemy and EnemyArm, yet the new swing adds a single hit.
    EXPECT_EQ(attacker->hits, (std::vector<std::string>{"Enemy", "Enemy"}));
}

// The tag alone is not enough: the collider must lead to a character. If it does not, the attacker
// logs an error naming the object and goes on.
TEST_F(HitDetection, TaggedColliderOfNoCharacterIsLoggedAndIgnored) {
    auto* attacker = wielder->AddComponent<CountingAttacker>();
    attacker->SubscribeToRangeDetection();
    Body("Rock", {0, 0, 0}, 0.3f);
    engine::LogCapture log;
    detection->DMSwitch("RightHandWeapon", true);
    world.Step(dt);
    EXPECT_TRUE(attacker->hits.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnTriggerEnterErro:Rock")) << log.Dump();
}

// A throw prepared by a weapon's further settings: the volume turns towards the aim, is switched on
// for the thrower, and the start velocity is three times the power, raised by the angle.
TEST_F(HitDetection, APreparedThrowAimsSwitchesTheVolumeOnAndSetsItsStartVelocity) {
    auto* thrower = wielder->AddComponent<Dummy>();
    auto* aim = world.CreateGameObject("Aim");
    // Volume and aim share the height 1, so the direction between them is purely +x and the angle
    // alone accounts for the vertical part.
    volume->transform()->set_position({0, 1, 0});
    aim->transform()->set_position({10, 1, 0});
    WeaponOtherConfig config;
    config.SetInit(thrower, volume, aim->transform(), 5, 30);
    EXPECT_EQ(volume->DetectionUser.get(), thrower);
    EXPECT_TRUE(volume->enabled());
    EXPECT_EQ(config.mytranTransform.get(), volume->transform());
    // 3 x 5 = 15. At 30 degrees this splits into 15 x cos 30 = 12.99 along x and 15 x sin 30 = 7.5
    // vertically.
    EXPECT_FLOAT_EQ(config.Power, 15);
    EXPECT_FLOAT_EQ(config.Gravity, 9.81f);
    EXPECT_EQ(config.StayTime, std::numeric_limits<float>::max());
    EXPECT_EQ(config.startPosition, engine::Vector3(0, 1, 0));
    // Facing the aim (+x); the angle tilts the velocity out of the horizontal by 30 degrees.
    const engine::Vector3 v = config.startVelocity;
    EXPECT_NEAR(v.magnitude(), 15, 1e-3f);
    EXPECT_NEAR(v.x, 15 * std::cos(30 * 3.14159265f / 180), 1e-3f);
    EXPECT_NEAR(std::abs(v.y), 7.5f, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);

    // Without a volume there is nothing to throw: logged, nothing prepared.
    engine::LogCapture log;
    WeaponOtherConfig none;
    none.SetInit(thrower, nullptr, aim->transform(), 5, 30);
    // Power keeps its initial 0, which shows that SetInit stopped before filling in the settings.
    EXPECT_FLOAT_EQ(none.Power, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
