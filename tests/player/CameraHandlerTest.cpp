/*
 * Exercises the camera rig alone, with walls, free look and event subscriptions, and then together
 * with a player for locking on. Lock tests place characters, step once so the world knows them,
 * and press the lock through scripted input, which toggles the flag on the manager and the target
 * on the camera. Angles are checked both in the rig's stored fields and in the transforms, because
 * later look input continues from the stored ones. Events go through a static hub shared by all
 * tests, so subscriptions and a locked camera must not be left behind.
 */
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/EventCenter.h"
#include "tests/player/PlayerFixture.h"

namespace {

class CameraHandlerTest : public PlayerFixture {};

// The wall is 0.2 m thick and centred on z, so the face towards a rig at the origin lies 0.1 m
// nearer than z says. The expected camera positions count from that face.
engine::GameObject* Wall(engine::World& world, float z) {
    auto* wall = world.CreateGameObject("Wall");
    wall->transform()->set_position({0, 1.6f, z});
    wall->AddComponent<engine::BoxCollider>()->set_size({4, 4, 0.2f});
    return wall;
}

// An obstacle brings the camera to 0.2 m in front of the hit, never closer than 0.2 m to the pivot.
TEST_F(CameraHandlerTest, CameraStaysOutOfWalls) {
    // At -10 the wall is out of reach and the camera keeps its 4 m. At -2 the face is at -1.9, and
    // 0.2 m in front of it gives -1.7. At -0.35 the face is at -0.25, which would give -0.05, so
    // the minimum of 0.2 m applies.
    struct Case {
        float wallZ, expectZ;
    } cases[] = {{-10, -4}, {-2, -1.7f}, {-0.35f, -0.2f}};
    auto* rig = MakeRig();
    rig->SetFollow(world.CreateGameObject("Target")->transform());
    for (const Case& c : cases) {
        auto* wall = Wall(world, c.wallZ);
        // Run before following so that the new collider is part of the physics world when the
        // camera looks for obstacles.
        world.Step(1 / 60.f);
        rig->FollowTarget(1 / 60.f);
        EXPECT_NEAR(rig->cameraTransform->localPosition().z, c.expectZ, 0.05f) << c.wallZ;
        // Removed at once, or the nearer walls of later rows would share the scene with this one.
        world.DestroyImmediate(wall);
    }
}

// Vertical input acts inverted: a large negative value ends at the upper limit of 35, a large
// positive one at -35. The horizontal angle has no such limit here; 200 units over a delta of 1
// turn it by 10 degrees.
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
    // Taken as baselines rather than assumed zero, because the hub may already have other
    // subscribers.
    size_t lock = EventCenter::Event_LockCamera.Count(), die = EventCenter::WhenEnemyDie.Count();
    auto* rig = MakeRig();
    world.Step(1 / 60.f);
    EXPECT_EQ(EventCenter::Event_LockCamera.Count(), lock + 1);
    EventCenter::Event_LockCamera(true);
    EXPECT_TRUE(rig->IsLockCamera);
    world.Destroy(rig->gameObject());
    // Destroy is followed by a step before the counts are compared, so the removal has been
    // carried out by then.
    world.Step(1 / 60.f);
    EXPECT_EQ(EventCenter::Event_LockCamera.Count(), lock);
    EXPECT_EQ(EventCenter::WhenEnemyDie.Count(), die);
    // Fired once more with the rig gone: a handler left behind would be called on a destroyed
    // object here.
    EventCenter::Event_LockCamera(false);
}

// Adds a started player with its camera to the base fixture. The player is made before StartUp, so
// it exists when the components start.
class LockOnTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        MakePlayer();
        StartUp();
    }
    // Writes a script line stamped with the current world time, so the press falls into the next
    // frames. The lock is a toggle: calling this twice locks and releases.
    void PressLock() {
        Script(std::to_string(world.time().time) + " press LockTarget\n");
        world.StepFrames(3);
    }
};

// The nearest visible enemy is picked; among equals the first listed; allies and the unseen are not.
TEST_F(LockOnTest, PicksTheNearestVisibleEnemy) {
    // The ally at 3 m and the enemy behind at 8 m are both nearer than the expected one, so
    // distance alone would choose wrongly. Near and Twin are equally far, about 10.05 m, and the
    // one created first has to win.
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
    // The target stands at z = 10, so this is 49.5 m away and -40 below is exactly 50 m: the limit
    // itself already releases.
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
    // The turn is spread over frames; the flag stays set while it runs and drops when the rig
    // faces the character's way.
    world.StepFrames(30);
    EXPECT_FALSE(camera->isNoTargetLockOn);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 90, 0.5f);
    // The stored angle has to follow the turn too, or the next look input would swing the camera
    // back to the old direction.
    EXPECT_NEAR(camera->lookAngle, 90, 0.5f);
}

// Euler angles read back from a rotation lie in [0, 360); this maps them to [-180, 180), so 350
// becomes -10 and 180 becomes -180.
float Signed(float degrees) {
    return degrees >= 180 ? degrees - 360 : degrees;
}

// Looking up or down when the lock finds nobody: the turn levels the pivot and leaves the pitch in
// [-180, 180), so the next small look input moves it a little instead of clamping it to a limit.
TEST_F(LockOnTest, TurnWithoutTargetKeepsThePitchContinuous) {
    for (float startPitch : {-20.0f, 20.0f, -34.0f}) {
        // With a speed of 1 and a delta of 1, one unit of input is one degree, and the negated
        // start pitch cancels the inversion.
        camera->pivotSpeed = 1;
        camera->pivotAngle = 0;
        camera->HandleCameraRotation(1, 0, -startPitch, {0, 0, 1}, 0);
        ASSERT_FLOAT_EQ(camera->pivotAngle, startPitch);
        // Reloads the angle from the pivot's rotation. Read unsigned, -20 would come back as 340
        // and the next input would be clamped to the upper limit.
        camera->ClearLockTarget();
        EXPECT_NEAR(camera->pivotAngle, startPitch, 1e-3f) << "read back from the pivot";
        PressLock();
        world.StepFrames(30);
        ASSERT_FALSE(camera->isNoTargetLockOn) << startPitch;
        EXPECT_NEAR(camera->pivotAngle, 0, 1e-3f) << startPitch;
        EXPECT_NEAR(Signed(camera->cameraPivotTransformX->localEulerAngles().x), 0, 0.1f) << startPitch;
        camera->HandleCameraRotation(1 / 60.f, 0, 6, {0, 0, 1}, 0);  // a tenth of a degree up
        // The tolerance allows for a small rest of the levelling turn; an angle that came back
        // near 360 would end at 35, far outside it.
        EXPECT_NEAR(camera->pivotAngle, -0.1f, 0.15f) << startPitch;
    }
}

// Locked on, the rig turns to face the target and the pivot takes the distance or height pitch,
// clamped to the lock limits.
TEST_F(LockOnTest, LockedYawAndPitchTrackTheTarget) {
    // Yaw is the angle to the target on the ground: 5 across and 10 ahead give atan(0.5) = 26.57.
    // For the low row the ground distance is about 8.94, and 3 m down over that is 18.54 degrees,
    // with the sign turned.
    struct Case {
        engine::Vector3 at;
        float minLock, maxLock, tilt;
        float yaw, pitch;
    } cases[] = {
        {{5, 0, 10}, 10, 10, 1, 26.57f, 10},          // the defaults: always 10
        {{0, 0, 4}, 0, 20, 2, 0, 12},                 // near: 20 - 4 m x 2
        {{0, 0, 15}, 0, 20, 2, 0, 0},                 // beyond the upper limit in metres: the lower limit
        {{0, 6, 8}, -50, 50, 1, 0, 36.87f},           // high: minus the pitch looking at it
        {{0, 6, 8}, 0, 30, 1, 0, 30},                 // clamped
        {{-4, -3, 8}, -30, 30, 1, -26.57f, -18.54f},  // low
    };
    for (const Case& c : cases) {
        auto* target = MakeCharacter("Target", c.at);
        camera->minimumPivotLock = c.minLock;
        camera->maxmumPivotLock = c.maxLock;
        camera->tiltSpeed = c.tilt;
        // Speeds this high let the smoothed turn finish within the few frames that PressLock runs.
        camera->lookSpeed_Lockon = camera->pivotSpeed_Lockon = 1e4f;
        world.Step(1 / 60.f);
        PressLock();
        ASSERT_EQ(camera->curLockOnTarget.get(), target->transform()) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(Signed(camera->transform()->eulerAngles().y), c.yaw, 0.1f) << c.at.y << "," << c.at.z;
        // The stored yaw is kept positive, so -26.57 is expected as 333.43, while the stored pitch
        // below keeps its sign.
        EXPECT_NEAR(camera->lookAngle, c.yaw < 0 ? c.yaw + 360 : c.yaw, 0.1f);
        EXPECT_NEAR(camera->pivotAngle, c.pitch, 0.1f) << c.at.y << "," << c.at.z;
        EXPECT_NEAR(Signed(camera->cameraPivotTransformX->localEulerAngles().x), c.pitch, 0.1f);
        PressLock();  // release
        world.DestroyImmediate(target);
        // Levels the rig for the next row. ClearLockTarget comes last because it reads the angle
        // back from the pivot; called earlier, it would keep this row's pitch.
        camera->transform()->set_localRotation(engine::Quaternion::identity());
        camera->cameraPivotTransformX->set_localRotation(engine::Quaternion::identity());
        camera->ClearLockTarget();
    }
}

// The scroll wheel moves the lock to the previous target (up) or the next one (down) from a tenth
// of a notch on, and is read only while locked on.
TEST_F(LockOnTest, TheScrollWheelSwitchesTheLockedTarget) {
    auto* left = MakeCharacter("Left", {-2, 0, 10});
    auto* middle = MakeCharacter("Middle", {0, 0, 8});
    auto* right = MakeCharacter("Right", {2, 0, 10});
    world.Step(1 / 60.f);
    PressLock();
    ASSERT_EQ(camera->curLockOnTarget.get(), middle->transform());
    // Lets the test call HandleMouseScroll directly, at a chosen moment after the step.
    InputHandlerAccess access{manager->inputHandler.get()};
    InputHandler* input = manager->inputHandler.get();
    // The rows build on each other, since each starts from the target the one before left: middle,
    // left, middle, right. A switch uses the scroll up and leaves 0, while a turn that is too
    // small leaves its value in place.
    struct Case {
        float scroll;
        bool locked;
        engine::GameObject* target;
        float left;  // mouseScrollNum afterwards
    } cases[] = {
        {0.05f, true, middle, 0.05f}, {0.1f, true, left, 0},      {-0.2f, true, middle, 0},
        {-0.1f, true, right, 0},      {0.5f, false, right, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        // Changes only the flag and leaves the target, so the unlocked row can check that the
        // target is not moved.
        manager->lockOnFlag = c.locked;
        // A marker that shows whether the axis was read at all: it survives only in the unlocked
        // row.
        input->mouseScrollNum = 0.7f;
        Script(std::to_string(world.time().time) + " axis Mouse ScrollWheel " + std::to_string(c.scroll) +
               "\n");
        world.Step(1 / 60.f);
        access.HandleMouseScroll();
        ASSERT_TRUE(camera->curLockOnTarget);
        EXPECT_EQ(camera->curLockOnTarget.get(), c.target->transform())
            << camera->curLockOnTarget->gameObject()->name();
        EXPECT_NEAR(input->mouseScrollNum, c.left, 1e-5f);
    }
}

// Switching walks the candidate list in order, both ways round; characters within 20 m that were
// not in view join the end of the list. With a single candidate the switch releases the lock.
TEST_F(LockOnTest, SetNextLockOnWalksTheCandidates) {
    auto* left = MakeCharacter("Left", {-2, 0, 10});
    auto* middle = MakeCharacter("Middle", {0, 0, 8});
    auto* right = MakeCharacter("Right", {2, 0, 10});
    auto* behind = MakeCharacter("Behind", {0, 0, -6});
    world.Step(1 / 60.f);
    PressLock();
    ASSERT_EQ(camera->curLockOnTarget.get(), middle->transform());
    ASSERT_EQ(camera->AvailbleTarget.size(), 3u) << "only those in view";
    // These steps give the order left, middle, right, behind. Going on from behind wraps to left,
    // and going back from left wraps to behind.
    std::vector<std::pair<bool, engine::GameObject*>> steps = {
        {true, right}, {true, behind}, {true, left}, {false, behind}, {false, right}, {false, middle}};
    for (auto [isNext, want] : steps) {
        camera->SetNextLockOn(isNext);
        ASSERT_TRUE(camera->curLockOnTarget);
        EXPECT_EQ(camera->curLockOnTarget.get(), want->transform()) << want->name();
    }
    EXPECT_TRUE(manager->lockOnFlag);
    for (auto* go : {left, right, behind}) world.DestroyImmediate(go);
    // Emptied so that no destroyed character is left in the list; the only candidate then is the
    // one already locked.
    camera->AvailbleTarget.clear();
    camera->SetNextLockOn(true);
    EXPECT_FALSE(camera->curLockOnTarget);
    EXPECT_FALSE(manager->lockOnFlag) << "one candidate: nowhere to switch to";
}

// While a window locks the camera, look input turns nothing; following goes on.
TEST_F(LockOnTest, LockedCameraSkipsRotationButFollows) {
    // Raised so that a turn that slipped through would be plain to see, and so that following
    // covers the 2 m within five frames.
    camera->lookSpeed = 100;
    camera->followSpeed = 1000;
    EventCenter::Event_LockCamera(true);
    Script(std::to_string(world.time().time) + " axis Mouse X 1\n");
    player->transform()->set_position({2, 0, 0});
    world.StepFrames(5);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().x, 2, 0.01f);
    EventCenter::Event_LockCamera(false);
    world.StepFrames(5);
    EXPECT_GT(Signed(camera->transform()->eulerAngles().y), 1) << "turns again once released";
}

// The aim point lies 30 m along the camera's view, plus the offset.
TEST_F(LockOnTest, AimPointIsThirtyMetresAlongTheView) {
    // The first row is the plain view, the second adds a turn and a raised offset, the third a
    // downward pitch and a sideways offset.
    struct Case {
        float yaw, pitch;
        engine::Vector3 offset;
    } cases[] = {{0, 0, {0, 0, 0}}, {90, 0, {0, 1, 0}}, {0, 30, {0.5f, 0, 0}}};
    for (const Case& c : cases) {
        // Yaw belongs to the rig and pitch to the pivot below it, so both have to be set to give
        // the camera its view.
        camera->transform()->set_rotation(engine::Quaternion::Euler(0, c.yaw, 0));
        camera->cameraPivotTransformX->set_localRotation(engine::Quaternion::Euler(c.pitch, 0, 0));
        camera->aimOffset = c.offset;
        engine::Transform* cam = camera->cameraTransform.get();
        // Computed from the angles rather than read from the camera, so a wrong axis in the rig
        // cannot cancel out. The offset is then added as it is, in world axes, not turned with the
        // view.
        engine::Vector3 forward = engine::Quaternion::Euler(c.pitch, c.yaw, 0) * engine::Vector3::forward();
        engine::Vector3 want = cam->position() + forward * 30 + c.offset;
        engine::Vector3 got = camera->GetAimPos();
        EXPECT_NEAR(engine::Vector3::Distance(got, want), 0, 1e-3f) << c.yaw << "/" << c.pitch;
    }
    // The player's aim target is only moved during a frame, so one has to pass before it can be
    // compared.
    world.Step(1 / 60.f);
    EXPECT_NEAR(engine::Vector3::Distance(manager->_AimTarget->position(), camera->GetAimPos()), 0, 1e-3f)
        << "the player's aim target follows it";
}

TEST_F(LockOnTest, EnemyDeathMovesTheLockToTheNearestOtherOrReleases) {
    auto* first = MakeCharacter("First", {0, 0, 8});
    auto* second = MakeCharacter("Second", {3, 0, 9});
    world.Step(1 / 60.f);
    PressLock();
    ASSERT_EQ(camera->curLockOnTarget.get(), first->transform());
    // Raising the event does not remove the character. The search leaves out just the one reported
    // dead, and so the second event below can return the lock to the first.
    EventCenter::WhenEnemyDie(first->transform());
    EXPECT_EQ(camera->curLockOnTarget.get(), second->transform());
    EventCenter::WhenEnemyDie(second->transform());
    EXPECT_EQ(camera->curLockOnTarget.get(), first->transform())
        << "the first is still on the character layer";
    // Now really gone, which leaves the second as the only candidate; its own death excludes it
    // and the lock has nowhere to go.
    world.Destroy(first);
    world.Step(1 / 60.f);
    EventCenter::WhenEnemyDie(second->transform());
    EXPECT_FALSE(manager->lockOnFlag);
}

}  // namespace
