#include <optional>

#include "IkTestUtil.h"
#include "engine/core/Time.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/ik/HeadEffector.h"
#include "engine/ik/HitReactionEffector.h"
#include "engine/ik/IkMath.h"
#include "engine/ik/LookAtSolver.h"
#include "engine/physics/SphereCollider.h"

namespace iktest {
namespace {

class SolverTest : public ::testing::Test {
protected:
    World world;
};

struct LimbCase {
    const char* name;
    Vector3 target;
    std::optional<Vector3> bendGoal;
    bool reachable;
    Vector3 bendSide;  // the knee ends on this side of the root-to-target line (zero: not checked)
};

TEST_F(SolverTest, TwoBoneReachesBendsAndStretches) {
    const LimbCase cases[] = {
        {"in front and below", {0, 0.2f, 0.1f}, std::nullopt, true, {0, 0, 1}},
        {"to the side", {0.3f, 0.3f, 0.2f}, std::nullopt, true, {}},
        {"folded near the root", {0, 0.9f, 0.3f}, std::nullopt, true, {}},
        {"where it already is", {0, 0, 0}, std::nullopt, true, {}},
        {"straight down out of reach", {0, -2, 0}, std::nullopt, false, {}},
        {"sideways out of reach", {3, 1, 0}, std::nullopt, false, {}},
        {"bend goal in front", {0, 0.3f, 0}, Vector3(0, 0.5f, 1), true, {0, 0, 1}},
        {"bend goal behind", {0, 0.3f, 0}, Vector3(0, 0.5f, -1), true, {0, 0, -1}},
        {"bend goal to the right", {0, 0.3f, 0}, Vector3(1, 0.5f, 0), true, {1, 0, 0}},
        {"target on the root", {0, 1, 0}, std::nullopt, false, {}},
    };
    for (const LimbCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = world.CreateGameObject("Leg");
        Transform* upper = Bone(world, "Upper", root->transform(), {0, 1, 0});
        Transform* mid = Bone(world, "Mid", upper, {0, 0.5f, 0.05f});
        Transform* end = Bone(world, "End", mid, {0, 0, 0});
        const float l1 = Vector3::Distance(upper->position(), mid->position());
        const float l2 = Vector3::Distance(mid->position(), end->position());

        SolveTwoBone(upper, mid, end, c.target, 1, c.bendGoal ? &*c.bendGoal : nullptr);

        ASSERT_TRUE(Finite(mid->position()) && Finite(end->position()));
        EXPECT_NEAR(Vector3::Distance(upper->position(), mid->position()), l1, 1e-4f)
            << "bones keep their length";
        EXPECT_NEAR(Vector3::Distance(mid->position(), end->position()), l2, 1e-4f);
        if (c.reachable) {
            EXPECT_LT(Vector3::Distance(end->position(), c.target), 1e-3f);
        } else if (Vector3::Distance(c.target, upper->position()) > 1e-3f) {
            // Straightened along the line to the target.
            Vector3 dir = (c.target - upper->position()).normalized();
            Vector3 expected = upper->position() + dir * (l1 + l2);
            EXPECT_LT(Vector3::Distance(end->position(), expected), 1e-3f);
        }
        if (c.bendSide != Vector3::zero()) {
            Vector3 line = (end->position() - upper->position()).normalized();
            Vector3 knee = Vector3::ProjectOnPlane(mid->position() - upper->position(), line);
            EXPECT_GT(Vector3::Dot(knee, c.bendSide), 0.05f);
        }
        Object::DestroyImmediate(root);
    }
}

TEST_F(SolverTest, TwoBoneWeightMovesPartWay) {
    GameObject* root = world.CreateGameObject("Arm");
    Transform* upper = Bone(world, "Upper", root->transform(), {0, 1, 0});
    Transform* mid = Bone(world, "Mid", upper, {0, 0.5f, 0.05f});
    Transform* end = Bone(world, "End", mid, {0, 0, 0});
    SolveTwoBone(upper, mid, end, {0, 0.4f, 0.2f}, 0.5f);
    EXPECT_LT(Vector3::Distance(end->position(), {0, 0.2f, 0.1f}), 1e-3f);
    SolveTwoBone(upper, mid, end, {5, 5, 5}, 0);  // no weight, no move
    EXPECT_LT(Vector3::Distance(end->position(), {0, 0.2f, 0.1f}), 1e-3f);
}

TEST_F(SolverTest, AimPointsTheAxisAtTheTarget) {
    GameObject* root = world.CreateGameObject("Body");
    auto* aim = root->AddComponent<AimSolver>();
    Transform* spine = Bone(world, "Spine", root->transform(), {0, 1, 0});
    Transform* chest = Bone(world, "Chest", spine, {0, 1.4f, 0});
    Transform* gun = Bone(world, "Gun", chest, {0.2f, 1.4f, 0.3f});
    aim->bones = {Ref<Transform>(spine), Ref<Transform>(chest)};
    aim->aimTransform = gun;
    aim->IKPosition = {3, 2, 4};
    aim->UpdateSolver();
    Vector3 toTarget = aim->IKPosition - gun->position();
    EXPECT_LT(Vector3::Angle(gun->forward(), toTarget), 1.0f);
    EXPECT_EQ(aim->FirstBone(), spine);
}

TEST_F(SolverTest, LookAtSharesTheTurnByWeight) {
    GameObject* root = world.CreateGameObject("Body");
    auto* look = root->AddComponent<LookAtSolver>();
    Transform* head = Bone(world, "Head", root->transform(), {0, 1.6f, 0});
    look->head = head;
    look->IKPosition = {5, 1.6f, 0};  // 90 degrees to the right
    look->headWeight = 0.5f;
    look->UpdateSolver();
    EXPECT_NEAR(Vector3::Angle(head->forward(), Vector3::forward()), 45, 0.5f);
    look->headWeight = 1;
    look->UpdateSolver();
    EXPECT_LT(Vector3::Angle(head->forward(), Vector3::right()), 0.5f);
}

TEST_F(SolverTest, BendByEffectorTurnsTheKneeAndResets) {
    GameObject* root = world.CreateGameObject("Figure");
    Skeleton* s = BuildFigure(world, root);
    auto* body = root->AddComponent<FullBodySolver>();
    body->Awake();
    ASSERT_EQ(body->skeleton.get(), s);

    body->SetIkBendByEffector(FullBodyEffector::LeftFoot, {-1.5f, 0.5f, 0});
    EXPECT_EQ(body->GetBend(FullBodyEffector::LeftFoot)->weight, 1);
    body->GetEffector(FullBodyEffector::LeftFoot).positionOffset = {0, 0.3f, 0};
    body->UpdateSolver();
    EXPECT_LT(s->leftLowerLeg->position().x, -0.2f) << "the knee swings out to the bend goal";
    EXPECT_NEAR(s->leftFoot->position().y, 0.38f, 1e-3f);
    EXPECT_EQ(body->GetEffector(FullBodyEffector::LeftFoot).positionOffset, Vector3::zero());
    EXPECT_NEAR(s->rightLowerLeg->position().x, 0.1f, 1e-4f) << "the other leg is left alone";

    body->ResetIkBendByEffector(FullBodyEffector::LeftFoot);
    EXPECT_EQ(body->GetBend(FullBodyEffector::LeftFoot)->weight, 0);
    body->SetIkBendByEffector(FullBodyEffector::Body, {0, 0, 0});  // no limb: nothing to bend
    for (const auto& bend : body->bends) EXPECT_EQ(bend.weight, 0);
}

TEST_F(SolverTest, HeadEffectorLeadsTheHeadOnlyWhileEnabled) {
    GameObject* root = world.CreateGameObject("Figure");
    Skeleton* s = BuildFigure(world, root);
    auto* body = root->AddComponent<FullBodySolver>();
    body->Awake();
    GameObject* goal = world.CreateGameObject("HeadGoal", root->transform());
    goal->transform()->set_position({0, 1.5f, 0.4f});
    goal->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    auto* head = goal->AddComponent<HeadEffector>();
    ASSERT_EQ(head->ik.get(), body) << "the solver among the parents";
    head->rotationWeight = 1;
    body->GetEffector(FullBodyEffector::LeftFoot).position = s->leftFoot->position();
    body->GetEffector(FullBodyEffector::LeftFoot).positionWeight = 1;
    const Vector3 leftFoot = s->leftFoot->position(), rightFoot = s->rightFoot->position();
    s->CaptureAnimatedPose();

    head->set_enabled(false);
    body->UpdateSolver();
    EXPECT_EQ(s->hips->position(), Vector3(0, 1, 0)) << "a disabled effector does nothing";
    EXPECT_EQ(s->head->position(), Vector3(0, 1.6f, 0));

    head->set_enabled(true);
    body->UpdateSolver();
    EXPECT_LT(Vector3::Distance(s->hips->position(), {0, 0.95f, 0.2f}), 1e-4f) << "half the pull";
    Vector3 spineToHead = s->head->position() - s->spine->position();
    EXPECT_LT(Vector3::Angle(spineToHead, Vector3(0, 1.5f, 0.4f) - s->spine->position()), 0.1f);
    EXPECT_NEAR(spineToHead.magnitude(), 0.4f, 1e-4f) << "the spine keeps its length";
    EXPECT_LT(Quaternion::Angle(s->head->rotation(), Quaternion::Euler(0, 90, 0)), 0.1f);
    EXPECT_LT(Vector3::Distance(s->leftFoot->position(), leftFoot), 1e-3f) << "the foot goal holds";
    EXPECT_GT(Vector3::Distance(s->rightFoot->position(), rightFoot), 0.1f) << "a free foot goes along";

    s->ApplyAnimatedPose();
    head->set_enabled(false);
    body->UpdateSolver();
    EXPECT_EQ(s->head->position(), Vector3(0, 1.6f, 0)) << "switched off again";
}

TEST_F(SolverTest, HitKicksTheBoneAndItSpringsBack) {
    world.time().deltaTime = 1.0f / 60;
    GameObject* root = world.CreateGameObject("Figure");
    Skeleton* s = BuildFigure(world, root);
    auto* hitBox = root->AddComponent<SphereCollider>();
    auto* other = world.CreateGameObject("Other")->AddComponent<SphereCollider>();
    auto* reaction = root->AddComponent<HitReactionEffector>();
    reaction->reactions.push_back({});
    reaction->reactions[0].collider = hitBox;
    reaction->reactions[0].bone = s->spine;
    const Vector3 rest = s->spine->position();

    reaction->Hit(other, {0, 0, 5}, {});  // not one of its colliders
    EXPECT_FALSE(reaction->inProgress());

    reaction->Hit(hitBox, {0, 0, 5}, {0, 1.2f, 0.2f});
    float peak = 0;
    for (int frame = 0; frame < 90; ++frame) {
        s->ApplyAnimatedPose();
        reaction->LateUpdate();
        peak = std::max(peak, s->spine->position().z - rest.z);
        ASSERT_TRUE(Finite(s->spine->position()));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, reaction->maxOffset + 1e-5f);
    EXPECT_LT(Vector3::Distance(s->spine->position(), rest), 1e-3f) << "back at rest after 1.5 s";
}

}  // namespace
}  // namespace iktest
