#include "engine/core/Log.h"
#include "foundation/EventCenter.h"
#include "tests/player/PlayerFixture.h"

namespace {

class CameraHandlerTest : public PlayerFixture {};

engine::GameObject* Wall(engine::World& world, float z) {
    auto* wall = world.CreateGameObject("Wall");
    wall->transform()->set_position({0, 1.6f, z});
    wall->AddComponent<engine::BoxCollider>()->set_size({4, 4, 0.2f});
    return wall;
}

// An obstacle brings the camera to 0.2 m in front of the hit, never closer than 0.2 m to the pivot.
TEST_F(CameraHandlerTest, CameraStaysOutOfWalls) {
    struct Case {
        float wallZ, expectZ;
    } cases[] = {{-10, -4}, {-2, -1.7f}, {-0.35f, -0.2f}};
    auto* rig = MakeRig();
    rig->SetFollow(world.CreateGameObject("Target")->transform());
    for (const Case& c : cases) {
        auto* wall = Wall(world, c.wallZ);
        world.Step(1 / 60.f);
        rig->FollowTarget(1 / 60.f);
        EXPECT_NEAR(rig->cameraTransform->localPosition().z, c.expectZ, 0.05f) << c.wallZ;
        world.DestroyImmediate(wall);
    }
}

TEST_F(CameraHandlerTest, FreeLookPitchIsClamped) {
    auto* rig = MakeRig();
    world.Step(1 / 60.f);
    rig->HandleCameraRotation(1, 0, -100000, {0, 0, 1}, 0);
    EXPECT_FLOAT_EQ(rig->pivotAngle, 35);
    rig->HandleCameraRotation(1, 0, 100000, {0, 0, 1}, 0);
    EXPECT_FLOAT_EQ(rig->pivotAngle, -35);
    rig->HandleCameraRotation(1, 200, 0, {0, 0, 1}, 0);
    EXPECT_NEAR(rig->lookAngle, 10, 1e-4);
}

TEST_F(CameraHandlerTest, DestroyedRigLeavesTheEventHub) {
    size_t lock = EventCenter::Event_LockCamera.Count(), die = EventCenter::WhenEnemyDie.Count();
    auto* rig = MakeRig();
    world.Step(1 / 60.f);
    EXPECT_EQ(EventCenter::Event_LockCamera.Count(), lock + 1);
    EventCenter::Event_LockCamera(true);
    EXPECT_TRUE(rig->IsLockCamera);
    world.Destroy(rig->gameObject());
    world.Step(1 / 60.f);
    EXPECT_EQ(EventCenter::Event_LockCamera.Count(), lock);
    EXPECT_EQ(EventCenter::WhenEnemyDie.Count(), die);
    EventCenter::Event_LockCamera(false);
}

class LockOnTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        MakePlayer();
        StartUp();
    }
    void PressLock() {
        Script(std::to_string(world.time().time) + " press LockTarget\n");
        world.StepFrames(3);
    }
};

// The nearest visible enemy is picked; among equals the first listed; allies and the unseen are not.
TEST_F(LockOnTest, PicksTheNearestVisibleEnemy) {
    MakeCharacter("Ally", {0, 0, 3}, 0);
    MakeCharacter("Behind", {0, 0, -8});
    auto* near = MakeCharacter("Near", {1, 0, 10});
    MakeCharacter("Twin", {-1, 0, 10});
    MakeCharacter("Far", {0, 0, 20});
    world.Step(1 / 60.f);
    PressLock();
    EXPECT_TRUE(manager->lockOnFlag);
    ASSERT_TRUE(camera->curLockOnTarget);
    EXPECT_EQ(camera->curLockOnTarget.get(), near->transform());
    PressLock();
    EXPECT_FALSE(manager->lockOnFlag) << "pressing again releases";
    EXPECT_FALSE(camera->curLockOnTarget);
}

TEST_F(LockOnTest, ReleasesAtFiftyMetres) {
    MakeCharacter("Dummy", {0, 0, 10});
    world.Step(1 / 60.f);
    PressLock();
    ASSERT_TRUE(manager->lockOnFlag);
    player->transform()->set_position({0, 0, -39.5f});
    world.StepFrames(2);
    EXPECT_TRUE(manager->lockOnFlag) << "49.5 m";
    player->transform()->set_position({0, 0, -40});
    world.StepFrames(2);
    EXPECT_FALSE(manager->lockOnFlag);
    EXPECT_FALSE(camera->curLockOnTarget);
}

TEST_F(LockOnTest, NoTargetTurnsToTheCharacterFacing) {
    player->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    PressLock();
    EXPECT_FALSE(manager->lockOnFlag);
    EXPECT_TRUE(camera->isNoTargetLockOn);
    world.StepFrames(30);
    EXPECT_FALSE(camera->isNoTargetLockOn);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 90, 0.5f);
    EXPECT_NEAR(camera->lookAngle, 90, 0.5f);
}

TEST_F(LockOnTest, EnemyDeathMovesTheLockToTheNearestOtherOrReleases) {
    auto* first = MakeCharacter("First", {0, 0, 8});
    auto* second = MakeCharacter("Second", {3, 0, 9});
    world.Step(1 / 60.f);
    PressLock();
    ASSERT_EQ(camera->curLockOnTarget.get(), first->transform());
    EventCenter::WhenEnemyDie(first->transform());
    EXPECT_EQ(camera->curLockOnTarget.get(), second->transform());
    EventCenter::WhenEnemyDie(second->transform());
    EXPECT_EQ(camera->curLockOnTarget.get(), first->transform())
        << "the first is still on the character layer";
    world.Destroy(first);
    world.Step(1 / 60.f);
    EventCenter::WhenEnemyDie(second->transform());
    EXPECT_FALSE(manager->lockOnFlag);
}

}  // namespace
