#include "IkTestUtil.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHooks.h"

namespace iktest {
namespace {

const char* kController = R"({"name": "Figure", "parameters": [],
  "layers": [{"name": "Base Layer", "ikPass": true, "defaultState": "Idle",
              "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]})";

// Sets the goals it is given in every IK pass, and notes where the pass said the left foot was.
class GoalSetter : public Behaviour, public IAnimatorIKHandler {
public:
    Vector3 leftFoot, body, look;
    float footWeight = 0, lookWeight = 0;
    bool moveBody = false;
    Vector3 animatedLeftFoot;
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        animatedLeftFoot = a->GetIKPosition(AvatarIKGoal::LeftFoot);
        if (moveBody) a->set_bodyPosition(body);
        a->SetIKPosition(AvatarIKGoal::LeftFoot, leftFoot);
        a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, footWeight);
        a->SetLookAtPosition(look);
        a->SetLookAtWeight(lookWeight, 0, 1);
    }
};

class HumanoidPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = world.CreateGameObject("Figure");
        animator = go->AddComponent<Animator>();
        std::vector<std::string> errors;
        animator->set_runtimeAnimatorController(
            AnimatorController::LoadFromText(kController, "Figure", errors));
        ASSERT_TRUE(errors.empty());
        skeleton = BuildFigure(world, go);
        setter = go->AddComponent<GoalSetter>();
    }
    World world;
    Animator* animator = nullptr;
    Skeleton* skeleton = nullptr;
    GoalSetter* setter = nullptr;
};

TEST_F(HumanoidPassTest, GoalsAreSolvedOnTheBonesAndTheNextFrameStartsFromTheAnimatedPose) {
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), skeleton->leftFoot.get());
    const Vector3 animated = skeleton->leftFoot->position();
    setter->leftFoot = {-0.1f, 0.3f, 0.1f};
    setter->footWeight = 1;
    world.Step(1.0f / 60);
    EXPECT_EQ(setter->animatedLeftFoot, animated) << "the pass starts with the goal at the animated foot";
    EXPECT_LT(Vector3::Distance(skeleton->leftFoot->position(), setter->leftFoot), 1e-3f);

    setter->footWeight = 0;
    world.Step(1.0f / 60);
    EXPECT_LT(Vector3::Distance(skeleton->leftFoot->position(), animated), 1e-5f) << "no goal: animated pose";
    EXPECT_EQ(setter->animatedLeftFoot, animated) << "last frame's solve does not carry over";
}

TEST_F(HumanoidPassTest, BodyPositionMovesTheHipsBeforeTheLimbs) {
    setter->moveBody = true;
    setter->body = {0, 0.8f, 0};
    world.Step(1.0f / 60);
    EXPECT_NEAR(skeleton->hips->position().y, 0.8f, 1e-5f);
    EXPECT_NEAR(skeleton->leftFoot->position().y, 0.08f - 0.2f, 1e-4f) << "the legs go down with the hips";
    setter->moveBody = false;
    world.Step(1.0f / 60);
    EXPECT_NEAR(animator->bodyPosition().y, 1.0f, 1e-5f);
}

TEST_F(HumanoidPassTest, LookAtTurnsTheHead) {
    setter->lookWeight = 1;
    setter->look = {5, 1.6f, 0};
    world.Step(1.0f / 60);
    EXPECT_LT(Vector3::Angle(skeleton->head->forward(), Vector3::right()), 0.5f);
    EXPECT_LT(Vector3::Angle(skeleton->spine->forward(), Vector3::forward()), 1e-3f) << "no body weight";
}

// The avatar is the object's first live, enabled one, also as avatars come, go and are switched off.
TEST(HumanoidAvatarLookup, FollowsAvatarsAddedDisabledAndDestroyed) {
    World world;
    GameObject* go = world.CreateGameObject("Figure");
    Animator* animator = go->AddComponent<Animator>();
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), nullptr) << "no avatar yet";
    Skeleton* first = BuildFigure(world, go);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), first->leftFoot.get()) << "added";
    GameObject* other = world.CreateGameObject("Other");
    Skeleton* second = BuildFigure(world, other);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), first->leftFoot.get())
        << "another object's avatar is not this one's";
    Skeleton* spare = BuildFigure(world, go);
    first->set_enabled(false);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), spare->leftFoot.get()) << "disabled";
    first->set_enabled(true);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), first->leftFoot.get()) << "enabled again";
    Object::DestroyImmediate(first);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), spare->leftFoot.get()) << "destroyed";
    Object::Destroy(spare);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot), nullptr) << "marked for destruction";
    EXPECT_NE(second->leftFoot.get(), nullptr);
}

}  // namespace
}  // namespace iktest
