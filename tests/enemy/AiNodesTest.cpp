/*
 * Exercises the behaviour nodes of enemy battles one by one and then the set-up classes that put
 * them together. The fixture gives a scheduler, an attacker with three known attacks and a target
 * ahead; a test adds a node, steps the scheduler and inspects the children the node built or
 * counts frames until the top list is empty. Frame counts stand for time at 60 steps per second,
 * with a tolerance of two. Some tests call a node's methods directly instead and then set its
 * manager by hand. The last tests initialise the scheduler by logic name and follow a battle from
 * start to restart.
 */
#include <gtest/gtest.h>

#include "EnemyTestUtil.h"
#include "data/AcceptAttackConfig.h"
#include "data/DataAllCharacter.h"
#include "enemy/AiCommon.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/Wait.h"
#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/Approach.h"
#include "enemy/ai/BeParry.h"
#include "enemy/ai/ComboWithRotate.h"
#include "enemy/ai/DoCombo.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_Instructor.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_Snake.h"
#include "enemy/ai/EnemyBattle_Enemy_DogLP.h"
#include "enemy/ai/EnemyBattle_Enemy_Test.h"
#include "enemy/ai/EnemyLogic_EnemyBoss_ScytheWarriors.h"
#include "enemy/ai/EnemyLogic_EnemyBoss_Snake.h"
#include "enemy/ai/EnemyLogic_Enemy_4.h"
#include "enemy/ai/EnemyPatrol.h"
#include "enemy/ai/GetDamaged.h"
#include "enemy/ai/KeepDictance.h"
#include "enemy/ai/LockOnTarget.h"
#include "enemy/ai/MoveSomeWhere.h"
#include "enemy/ai/Shoot.h"
#include "enemy/ai/ShootArrow.h"
#include "enemy/ai/ShootReady.h"
#include "enemy/ai/SideWayMove.h"
#include "enemy/ai/TurnToTarget.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"

namespace {

using namespace enemytest;
using engine::Vector3;
using GrimholdTest::AIBehaviorBreakType;
using R = AIBehaviorResult;

// An enemy at the origin facing +z with three attacks (20000 chaining into 20001, and 20002) and
// a target 1.5 m ahead.
class Fight : public EnemyParts {
public:
    void SetUp() override {
        EnemyParts::SetUp();
        player = world.CreateGameObject("Player")->transform();
        player->set_position({0, 0, 1.5f});
        enemy->CurrTarget = player;
        // The first attack may chain into the second, which has no follow-up of its own; the third
        // stands alone. The combo tests rely on exactly this shape.
        auto a = Attack(20000, 2), b = Attack(20001, 2), c = Attack(20002, 2);
        a->canCombo = true;
        a->comboAttack = b;
        attacker->HandlerAllAttackListInit({a, b, c});
    }
    // Steps until `done` holds and returns the number of steps taken, or -1 if it did not hold
    // within `max`. The condition is asked after a step, so one that holds already still gives 1.
    int Frames(int max, const std::function<bool()>& done) {
        for (int i = 1; i <= max; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }
    // A list that was reset is a null pointer and counts as empty, just like a list whose nodes
    // have all ended.
    bool TopEmpty() const { return !scheduler->TopBehaviorList || scheduler->TopBehaviorList->empty(); }
    // Returns child number `i` if it is a T. Null can mean too few children or a child of another
    // kind, so a non-null result checks both place and kind. The node still owns the child, and
    // the pointer is valid only while it does.
    template <class T>
    T* Child(const EnemyBehavior& node, int i = 0) {
        if (!node.SubBehaviorList() || int(node.SubBehaviorList()->size()) <= i) return nullptr;
        return dynamic_cast<T*>(std::next(node.SubBehaviorList()->begin(), i)->get());
    }
    engine::Transform* player = nullptr;
};

TEST_F(Fight, AFollowUpAttackEndsItsComboAndTheAct) {
    auto act = EnemyBattle_Common::ACR(20, 20000, 999);
    scheduler->AddLastTopEnemyBehavior(act);
    // The target at 1.5 m is within reach and dead ahead, so one step is enough to build the
    // combo.
    Step();
    // Inside both windows: the attack starts at once, without an approach.
    auto* combo = Child<ComboWithRotate>(*act);
    ASSERT_TRUE(combo);
    EXPECT_FALSE(act->HasSubBehavior<Approach>());
    ASSERT_TRUE(Child<DoCombo>(*combo));
    EXPECT_TRUE(Child<TurnToTarget>(*combo, 1));
    EXPECT_EQ(attacker->GetCurrAttack()->Config->id, 20000);

    // The window is a buff on the enemy: while it is there, a running attack may be replaced by
    // its follow-up.
    GiveBuff(SingleEnemyManager::ComboBuffId);  // the combo window opens
    Step();
    ASSERT_TRUE(Child<DoCombo>(*combo));
    EXPECT_EQ(Child<DoCombo>(*combo)->attackId, 20001);
    // One step exchanges the child node, and the next one starts it. Until then the attacker still
    // reports the old attack.
    Step();
    EXPECT_EQ(attacker->GetCurrAttack()->Config->id, 20001);
    // The follow-up has no follow-up of its own: it ends in the open window and takes the turn with it.
    int frames = Frames(5, [&] { return TopEmpty(); });
    EXPECT_GT(frames, 0) << "the act never ended";
}

// The expected frame is the budget times 60 plus about two frames for ending the nodes: 1 s gives
// 62, 0.25 s gives 17.
TEST_F(Fight, TheComboKeepsToItsTimeBudget) {
    struct Case {
        const char* name;
        float budget;
        int lastFrame;  // the frame in which the act has gone
    } cases[] = {{"one second", 1.f, 62}, {"a quarter", 0.25f, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler->TopBehaviorList.reset();
        // The attack of the previous case leaves a cool time behind, and an attack still cooling
        // down is refused, which would end the combo at once.
        for (auto& a : *attacker->allAttackList) a.currCoolTime = 0;
        // No animator and no combo window: the attack never reports its end.
        auto combo = std::make_shared<ComboWithRotate>(c.budget, SI::Common, 20002, 999.f);
        scheduler->AddLastTopEnemyBehavior(combo);
        int frames = Frames(1000, [&] { return TopEmpty(); });
        EXPECT_NEAR(frames, c.lastFrame, 2);
    }
    // One attack alone keeps to its own 10 s.
    scheduler->TopBehaviorList.reset();
    for (auto& a : *attacker->allAttackList) a.currCoolTime = 0;
    scheduler->AddLastTopEnemyBehavior(std::make_shared<DoCombo>(10.f, SI::Common, 20002, 999.f));
    // Ten seconds at 60 steps per second are 600 frames; the limit of 1000 leaves room to notice a
    // late end.
    EXPECT_NEAR(Frames(1000, [&] { return TopEmpty(); }), 600, 2);
}

TEST_F(Fight, ARefusedAttackEndsTheComboAtOnce) {
    // A remaining cool time makes the attacker refuse the attack.
    attacker->GetAttackById(20002)->currCoolTime = 5;
    auto combo = std::make_shared<ComboWithRotate>(10.f, SI::Common, 20002, 999.f);
    scheduler->AddLastTopEnemyBehavior(combo);
    Step();
    // The refused attack is gone after the first step, and the combo that has lost it follows in
    // the next, long before its 10 s are over.
    EXPECT_FALSE(Child<DoCombo>(*combo));
    EXPECT_EQ(Frames(3, [&] { return TopEmpty(); }), 1);
}

TEST_F(Fight, TheApproachGivesUpWhenItsTimeRunsOutAndTheAngleWindowIsSigned) {
    player->set_position({0, 0, 8});  // out of reach
    auto act = EnemyBattle_Common::ACR(0.5f, 20000, 999);
    scheduler->AddLastTopEnemyBehavior(act);
    // From 8 m the act must walk first, so it holds an approach. The player does not move, but 0.5
    // s is too short to get there.
    Step();
    EXPECT_TRUE(act->HasSubBehavior<Approach>());
    EXPECT_NEAR(Frames(100, [&] { return TopEmpty(); }), 30, 2);
    // Running out of time must not be mistaken for an attack that took place.
    EXPECT_FALSE(act->isAreadlyAttack);

    // Positive degrees lie to the right. The window reaches at least 30 degrees to each side and
    // ends before 40, so both signs are tried.
    struct Case {
        float degreesRight;
        bool inside;
    } cases[] = {{40, false}, {-30, true}, {30, true}, {-40, false}, {0, true}};
    for (const Case& c : cases) {
        const float r = c.degreesRight * engine::Mathf::Deg2Rad;
        // Moves the player on a circle of 1.5 m, so just the angle changes: 30 degrees gives x
        // 0.75 and z about 1.3. The distance check must therefore pass in each case.
        player->set_position({std::sin(r) * 1.5f, 0, std::cos(r) * 1.5f});
        auto probe = EnemyBattle_Common::ACR(10, 20000, 999);
        // The probe is added but not stepped; the two checks are asked directly, before it could
        // start anything.
        scheduler->AddLastTopEnemyBehavior(probe);
        EXPECT_EQ(probe->IsEnterAttackAngle(), c.inside) << c.degreesRight;
        EXPECT_TRUE(probe->IsEnterAttackDic());
    }
}

TEST_F(Fight, TheParryReactionReplacesTheActAndLastsTheBreakTime) {
    auto root = std::make_shared<EnemyBattle_EnemyBoss_ScytheWarriors>(1e30f, SI::Common);
    // The reaction handlers work on the battle root, so a root added by hand needs this type.
    root->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(root);
    root->AddLastSubEnemyBehavior(EnemyBattle_Common::ACR(10, 20000, 999));
    // The length of the break animation decides how long the reaction lasts: 0.5 s makes 30
    // frames.
    enemy->breakDefenseAnimLength = 0.5f;
    AiCommon::DefaultBeParryBreakFun(scheduler, nullptr);
    // A single child means the act was removed and not just put behind the reaction.
    ASSERT_EQ(root->GetSubBehaviorNum(), 1);
    ASSERT_TRUE(Child<BeParry>(*root));
    // 0.5 s, not the 10 s it was built with.
    int frames = Frames(100, [&] { return !root->HasSubBehavior<BeParry>(); });
    EXPECT_NEAR(frames, 30, 2);
}

TEST_F(Fight, TheHitReactionNodeTakesItsPartsByKindAndEndsInItsFirstUpdate) {
    auto root = std::make_shared<EnemyBattle_Enemy_Test>(1e30f, SI::Common);
    root->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(root);
    root->AddLastSubEnemyBehavior(EnemyBattle_Common::ACR(10, 20000, 999));
    // Too short: nothing is built and the act stays.
    GrimholdTest::AIBehaviorManager::BreakParms few{1.f};
    // One part is too few to describe a hit, so the handler leaves the plan as it was.
    AiCommon::DefaultYingZhiBreakFun(scheduler, &few);
    EXPECT_TRUE(Child<App_ComboRotate>(*root));
    // The attacker given as text is of the wrong kind: taken as absent.
    GrimholdTest::AIBehaviorManager::BreakParms parms{2.f,
                                                      SI::Break,
                                                      std::string("not an object"),
                                                      static_cast<AttackConfig*>(nullptr),
                                                      std::any(),
                                                      std::any(),
                                                      CalculationDamagerResult{},
                                                      Vector3(1, 2, 3),
                                                      Vector3(0, 0, 1)};
    // The parts are read by position and checked by kind: the first is the life time, the second
    // the interrupt mode, the third the attacker and the eighth the hit position. Text in the
    // attacker's place gives a null attacker without spoiling the other parts.
    AiCommon::DefaultYingZhiBreakFun(scheduler, &parms);
    ASSERT_EQ(root->GetSubBehaviorNum(), 1);
    auto* hit = Child<GetDamaged>(*root);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->lifeCycle, 2.f);
    EXPECT_EQ(hit->CurrentSiblingInterrupt, SI::Break);
    EXPECT_FALSE(hit->attacker);
    EXPECT_EQ(hit->hitPos, Vector3(1, 2, 3));
    // The node ends in its first update although its life time is 2 s, so one step leaves the root
    // without children.
    Step();
    EXPECT_FALSE(root->HasChildren());
    // Both results fit the first number times (100 - 80) percent: 50 gives 10 and 100 gives 20.
    EXPECT_EQ(GetDamaged::GetHitForce(50, 80), 10);
    EXPECT_EQ(GetDamaged::GetHitForce(100, 80), 20);
}

TEST_F(Fight, TheScytheRootPlansASideStepAndThreeAttacks) {
    auto root = std::make_shared<EnemyBattle_EnemyBoss_ScytheWarriors>(1e30f, SI::Common);
    root->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(root);
    Step();
    ASSERT_EQ(root->GetSubBehaviorNum(), 4);
    auto* kd = Child<KeepDictance>(*root, 0);
    ASSERT_TRUE(kd);
    // The life time is drawn from 1 to 2 s and one step has already been taken off it, so the
    // lower bound is a frame less, with a little room for rounding.
    EXPECT_GE(kd->lifeCycle, 1 - 1 / 60.f - 1e-4f);
    EXPECT_LE(kd->lifeCycle, 2);
    EXPECT_EQ(kd->minKeepDicMove, 3);
    EXPECT_EQ(kd->maxKeepDicMove, 5);
    // The second attack is planned twice, so the order and the repetition are both part of the
    // plan.
    const int ids[] = {40001, 40002, 40002};
    for (int i = 0; i < 3; ++i) {
        // Child 0 is the side step, so attack i is child i + 1.
        auto* acr = Child<App_ComboRotate>(*root, i + 1);
        ASSERT_TRUE(acr);
        EXPECT_EQ(acr->attackId, ids[i]);
        // Still the full 20 s after a step: the attacks wait behind the side step and do not use
        // up their time meanwhile.
        EXPECT_EQ(acr->lifeCycle, 20);
        EXPECT_EQ(acr->CurrentSiblingInterrupt, SI::Break);
    }
    EXPECT_NE(root->ToString().find("当前身体是否空闲：false"), std::string::npos);
}

// The instructor's and the dog's roots: the acts they register and the plan of each act.
TEST_F(Fight, TheInstructorAndDogRootsRegisterTheirActsAndPlanThem) {
    // The expected plan of one act. The side step's fields come first; `attacks` and `comboDic`
    // run in parallel, so they must have the same length.
    struct Planned {
        float lifeMin, lifeMax, minDic, maxDic, radiusMul, arrive;
        LookSwitch look;
        std::vector<int> attacks;  // approach-and-attack nodes after the side step, in order
        std::vector<float> comboDic;
    };
    // A failing ASSERT inside the lambda leaves the lambda only, so the test goes on with the next
    // act.
    auto check = [&](EnemyBehavior& root, const Planned& p) {
        auto* kd = Child<KeepDictance>(root, 0);
        ASSERT_TRUE(kd);
        // The life time is drawn at random, so it is checked as a range; the other values are
        // fixed and compared exactly.
        EXPECT_GE(kd->lifeCycle, p.lifeMin);
        EXPECT_LE(kd->lifeCycle, p.lifeMax);
        EXPECT_EQ(kd->minKeepDicMove, p.minDic);
        EXPECT_EQ(kd->maxKeepDicMove, p.maxDic);
        EXPECT_EQ(kd->radiusMul, p.radiusMul);
        EXPECT_FLOAT_EQ(kd->arriveDistance, p.arrive);
        EXPECT_EQ(kd->currentLookSwitch, p.look);
        EXPECT_EQ(kd->CurrentSiblingInterrupt, SI::Break);
        for (size_t i = 0; i < p.attacks.size(); ++i) {
            auto* acr = Child<App_ComboRotate>(root, static_cast<int>(i) + 1);
            ASSERT_TRUE(acr) << i;
            EXPECT_EQ(acr->attackId, p.attacks[i]);
            EXPECT_EQ(acr->nextComboNeedDic, p.comboDic[i]);
            EXPECT_EQ(acr->lifeCycle, 10);
            EXPECT_EQ(acr->CurrentSiblingInterrupt, SI::Break);
        }
    };
    const LookSwitch T = LookSwitch::Target, D = LookSwitch::Destination;
    using Instructor = EnemyBattle_EnemyBoss_Instructor;
    using Dog = EnemyBattle_Enemy_DogLP;
    // Holds a pointer to the act's method, so acts that are not registered can be called and
    // checked too.
    struct InstructorCase {
        void (Instructor::*act)();
        Planned plan;
    } instructorActs[] = {
        {&Instructor::Enemy_Boss_ScytheWarriors_Act_1, {2, 4, 2, 5, 10, 0.05f, T, {10100}, {5}}},
        {&Instructor::Enemy_Boss_ScytheWarriors_Act_2, {2, 4, 2, 5, 10, 0.05f, T, {10200}, {5}}},
        {&Instructor::Enemy_Boss_ScytheWarriors_Act_3, {2, 4, 2, 5, 10, 0.05f, T, {10000}, {999}}},
        {&Instructor::Enemy_Boss_ScytheWarriors_Act_4,
         {2, 4, 2, 5, 10, 0.05f, T, {10000, 10100, 10200}, {999, 5, 5}}},
        {&Instructor::Enemy_Boss_ScytheWarriors_Act_5, {2, 4, 2, 5, 15, 0.05f, T, {}, {}}},
    };
    for (const auto& c : instructorActs) {
        auto root = std::make_shared<Instructor>(1e30f, SI::Common);
        // The root is not added to the scheduler, so it gets its manager here. Nothing steps it
        // either, which is why the life times below need no allowance for a used frame.
        root->_AiBehaviorManager = scheduler;
        (root.get()->*c.act)();
        // One side step plus the attacks: the fourth act gives four children, the fifth, which has
        // no attack, gives one.
        EXPECT_EQ(root->GetSubBehaviorNum(), static_cast<int>(c.plan.attacks.size()) + 1);
        check(*root, c.plan);
    }
    struct DogCase {
        void (Dog::*act)();
        Planned plan;
    } dogActs[] = {
        {&Dog::Enemy_DogLP_Act_2, {2, 4, 2, 5, 10, 0.05f, T, {30200}, {5}}},
        {&Dog::Enemy_DogLP_Act_3, {2, 4, 2, 5, 10, 0.05f, T, {30000}, {999}}},
        {&Dog::Enemy_DogLP_Act_4, {2, 4, 2, 5, 10, 0.01f, T, {30000, 30100, 30200}, {999, 5, 5}}},
        {&Dog::Enemy_DogLP_Act_5, {1, 2, 3, 5, 10, 0.01f, D, {}, {}}},
        {&Dog::Enemy_DogLP_Act_6, {1, 2, 3, 5, 10, 0.01f, T, {}, {}}},
    };
    for (const auto& c : dogActs) {
        // A new root for each act, since an act appends to the children already there.
        auto root = std::make_shared<Dog>(1e30f, SI::Common);
        root->_AiBehaviorManager = scheduler;
        (root.get()->*c.act)();
        EXPECT_EQ(root->GetSubBehaviorNum(), static_cast<int>(c.plan.attacks.size()) + 1);
        check(*root, c.plan);
    }
    // The seventh acts: one approach and attack that lets later siblings run beside it.
    for (auto root : std::vector<std::shared_ptr<EnemyBattleWeighted>>{
             std::make_shared<Instructor>(1e30f, SI::Common), std::make_shared<Dog>(1e30f, SI::Common)}) {
        root->_AiBehaviorManager = scheduler;
        // The two roots are held by their common base, so the cast finds out which seventh act to
        // call.
        if (auto* i = dynamic_cast<Instructor*>(root.get())) i->Enemy_Boss_ScytheWarriors_Act_7();
        if (auto* d = dynamic_cast<Dog*>(root.get())) d->Enemy_DogLP_Act_7();
        auto* acr = Child<App_ComboRotate>(*root);
        ASSERT_TRUE(acr);
        EXPECT_EQ(acr->attackId, dynamic_cast<Instructor*>(root.get()) ? 10101 : 20101);
        EXPECT_EQ(acr->CurrentSiblingInterrupt, SI::Common);
    }

    // Registered: the instructor's first four acts, the dog's first, each with weight 10; the dog's
    // root thus always plans its first act: a side step to its destination, then a turn to the target.
    auto instructor = std::make_shared<Instructor>(1e30f, SI::Common);
    instructor->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(instructor);
    // The first step registers the acts and plans one of them.
    Step();
    ASSERT_EQ(instructor->EnemyAct.size(), 4u);
    for (const auto& [act, weight] : instructor->EnemyAct) EXPECT_EQ(weight, 10);
    // Which act was drawn is left to chance. The first three give a side step and one attack, the
    // fourth a side step and three, so two children are the least.
    EXPECT_GE(instructor->GetSubBehaviorNum(), 2);
    EXPECT_TRUE(Child<KeepDictance>(*instructor, 0));

    // Takes the instructor's root away so that the next step drives the dog's alone.
    scheduler->TopBehaviorList.reset();
    auto dog = std::make_shared<Dog>(1e30f, SI::Common);
    dog->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(dog);
    Step();
    ASSERT_EQ(dog->EnemyAct.size(), 1u);
    EXPECT_EQ(dog->EnemyAct[0].second, 10);
    ASSERT_EQ(dog->GetSubBehaviorNum(), 2);
    // Unlike the directly called acts, this plan has been stepped once, so the lower bound of 1 s
    // is reduced by one frame.
    check(*dog, {1 - 1 / 60.f - 1e-4f, 2, 3, 5, 10, 0.01f, D, {}, {}});
    auto* turn = Child<TurnToTarget>(*dog, 1);
    ASSERT_TRUE(turn);
    // The turn waits behind the side step, so no frame has been taken off its life time yet.
    EXPECT_EQ(turn->lifeCycle, 9999);
    EXPECT_EQ(turn->CurrentSiblingInterrupt, SI::Common);
    EXPECT_EQ(turn->turnSwitch, 1);
    EXPECT_TRUE(turn->isNeedPlayerAni);
    EXPECT_TRUE(turn->OnFinishAc);
}

// The charge aims past the target along the line from the enemy: with the enemy at the origin and
// the target at z 4, the goal is z 9.
TEST_F(Fight, TheSnakeChargesFiveMetresBeyondTheTarget) {
    player->set_position({0, 0, 4});
    auto root = std::make_shared<EnemyBattle_EnemyBoss_Snake>(1e30f, SI::Common);
    scheduler->AddLastTopEnemyBehavior(root);
    Step();
    auto* charge = Child<MoveSomeWhere>(*root);
    ASSERT_TRUE(charge);
    EXPECT_NEAR(charge->globalPos.z, 9, 1e-4);
    EXPECT_NEAR(charge->globalPos.x, 0, 1e-4);
    // An upper bound, since the step may already have used part of the time.
    EXPECT_EQ(charge->lifeCycle <= 4, true);
    EXPECT_EQ(charge->moveSwith, MoveSwitch::ByGlobalPos);
}

// Outside the band the node runs in (too far) or backs away (too near), sprinting; inside it, or one
// frame after a run, it side-steps: to a point beside it in the Simple way, along a side direction
// in the Circle way.
TEST_F(Fight, KeepDistanceRunsInOrRetreatsThenSideStepsItsWay) {
    using Way = KeepDictance::KeepDicWay;
    using State = KeepDictance::KeepDicState;
    struct Case {
        const char* name;
        float targetZ;
        Way way;
        bool isLeft;
        State first;
        Dir_Type firstDir;  // None: a side step at once
        const char* log;
    } cases[] = {
        {"too far", 10, Way::Simple, true, State::close, Dir_Type::Front, "靠近"},
        {"too near", 1, Way::Simple, true, State::farAwayFrom, Dir_Type::Back, "远离"},
        {"too near, circling", 1, Way::Circle, false, State::farAwayFrom, Dir_Type::Back, "远离"},
        {"inside the band", 4, Way::Simple, false, State::keepDic, Dir_Type::None, nullptr},
        {"inside the band, circling", 4, Way::Circle, true, State::keepDic, Dir_Type::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler->TopBehaviorList.reset();
        player->set_position({0, 0, c.targetZ});
        // The band is 3 to 5 m. A target at 10 m is too far, one at 1 m too near, and one at 4 m
        // inside, so the last needs no run first.
        auto kd = std::make_shared<KeepDictance>(5.f, SI::Break, 3.f, 5.f, c.isLeft, 10.f, 0.01f,
                                                 LookSwitch::Target, c.way, nullptr);
        scheduler->AddLastTopEnemyBehavior(kd);
        // Created just before the step, so it holds the messages of this step and none of an
        // earlier case.
        engine::LogCapture log;
        Step();
        EXPECT_EQ(kd->currentState, c.first);
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << log.Dump();
        }
        if (c.firstDir != Dir_Type::None) {
            auto* run = Child<MoveSomeWhere>(*kd);
            ASSERT_TRUE(run);
            EXPECT_EQ(run->moveSwith, MoveSwitch::ByDir_Type);
            EXPECT_EQ(run->_DirType, c.firstDir);
            EXPECT_TRUE(run->isSprint);
            Step();  // the run gives way to a side step
            EXPECT_EQ(kd->currentState, State::keepDic);
        }
        // The side step must have replaced the run; two children would mean both moves drive the
        // enemy at once.
        ASSERT_EQ(kd->GetSubBehaviorNum(), 1);
        auto* step = Child<MoveSomeWhere>(*kd);
        ASSERT_TRUE(step);
        EXPECT_FALSE(step->isSprint);
        if (c.way == Way::Simple) {
            EXPECT_EQ(step->moveSwith, MoveSwitch::ByGlobalPos);
            // Left and right of an enemy facing +z.
            EXPECT_EQ(step->globalPos.x < 0, c.isLeft) << step->globalPos.x;
        } else {
            EXPECT_EQ(step->moveSwith, MoveSwitch::ByDir_Type);
            EXPECT_EQ(step->_DirType, c.isLeft ? Dir_Type::Left : Dir_Type::Right);
        }
    }
}

// A pincer approach adds no move of its own and so ends in its first update; the common one walks to
// the target.
TEST_F(Fight, ThePincerApproachEndsAtOnce) {
    // Both ways run through the same checks, so each expectation is written as a comparison with
    // the way.
    for (auto way : {Approach::ApproachWay::PincerOffensive, Approach::ApproachWay::Common}) {
        SCOPED_TRACE(static_cast<int>(way));
        scheduler->TopBehaviorList.reset();
        // Farther than the arrival distance of 0.5 m, so the common approach really has to walk.
        player->set_position({0, 0, 6});
        auto approach =
            std::make_shared<Approach>(5.f, SI::Common, LookSwitch::Target, true, 0.5f, way, nullptr);
        scheduler->AddLastTopEnemyBehavior(approach);
        // The local pointer keeps the approach alive after the scheduler has dropped it, so its
        // children can still be asked for.
        Step();
        EXPECT_EQ(TopEmpty(), way == Approach::ApproachWay::PincerOffensive);
        EXPECT_EQ(approach->HasSubBehavior<MoveSomeWhere>(), way == Approach::ApproachWay::Common);
    }
}

// The fall handler puts a one-second Wait first in the battle root, in place of its plan, unless one
// is there already.
TEST_F(Fight, TheFallHandlerPutsOneWaitInPlaceOfThePlan) {
    AiCommon::DefaultInFallBreakFun(scheduler, nullptr);  // no battle: nothing
    auto root = std::make_shared<EnemyBattle_EnemyBoss_ScytheWarriors>(1e30f, SI::Common);
    root->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(root);
    root->AddLastSubEnemyBehavior(EnemyBattle_Common::ACR(10, 20000, 999));
    root->AddLastSubEnemyBehavior(EnemyBattle_Common::ACR(10, 20001, 999));
    AiCommon::DefaultInFallBreakFun(scheduler, nullptr);
    // Two acts were planned; both must be gone, leaving the Wait alone.
    ASSERT_EQ(root->GetSubBehaviorNum(), 1);
    auto* wait = Child<Wait>(*root);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->lifeCycle, 1.f);
    EXPECT_EQ(wait->CurrentSiblingInterrupt, SI::Break);
    // An act added after the fall must survive a second call, which shows that the handler does
    // not clear the plan again while its Wait is there.
    root->AddLastSubEnemyBehavior(EnemyBattle_Common::ACR(10, 20002, 999));
    AiCommon::DefaultInFallBreakFun(scheduler, nullptr);
    EXPECT_EQ(root->GetSubBehaviorNum(), 2) << "a Wait already there: nothing changes";
    // The same node as before, so the Wait was neither rebuilt nor given a new second.
    EXPECT_EQ(Child<Wait>(*root), wait);
}

TEST_F(Fight, ATurnUntilAlignedEndsAtOnceWhenFacingAndOtherwiseKeepsToItsBudget) {
    auto facing = std::make_shared<TurnToTarget>(10.f, SI::Common, 1, true);
    // The player stands straight ahead, so there is nothing to turn. The node ends in its first
    // step and does not play the animation it was allowed to.
    scheduler->AddLastTopEnemyBehavior(facing);
    Step();
    EXPECT_TRUE(TopEmpty());
    EXPECT_FALSE(facing->isPlayingTurnAni);
    // Directly behind, the largest turn there is, so the node is still busy when its 0.5 s, about
    // 30 frames, are over.
    player->set_position({0, 0, -3});
    scheduler->AddLastTopEnemyBehavior(std::make_shared<TurnToTarget>(0.5f, SI::Common, 1, false));
    EXPECT_NEAR(Frames(100, [&] { return TopEmpty(); }), 31, 2);
}

// The common enemy's keypad acts, in every build: keypad 2, 3 and 1 are read in that order and the
// last one pressed in a frame wins.
TEST_F(Fight, TheCommonEnemysKeypadActs) {
    using engine::KeyCode;
    enemy->set_enabled(false);  // no start-up routine in this bare world
    auto& input = world.System<engine::InputSystem>();
    // Keys held together and the attack that must result. Keypad 1 with 2 first sets 20000 and is
    // then overruled by 20002; 3 with 2 ends at 20001 because 3 is read after 2. The order in
    // which they are listed here has no influence.
    struct Case {
        std::vector<KeyCode> keys;
        int attackId;  // 0: no act
    } cases[] = {
        {{}, 0},
        {{KeyCode::Keypad2}, 20000},
        {{KeyCode::Keypad3}, 20001},
        {{KeyCode::Keypad1}, 20002},
        {{KeyCode::Keypad1, KeyCode::Keypad2}, 20002},
        {{KeyCode::Keypad3, KeyCode::Keypad2}, 20001},
        {{KeyCode::Keypad4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackId);
        scheduler->TopBehaviorList.reset();
        auto root = std::make_shared<EnemyBattle_Enemy_Test>(1e30f, SI::Common);
        scheduler->AddLastTopEnemyBehavior(root);
        // Starts the root before a key goes down, to show that it plans nothing by itself.
        Step();
        EXPECT_FALSE(root->HasChildren());  // no act of its own
        for (KeyCode key : c.keys) input.device().keysHeld.insert(key);
        // The world step lets the input system take in the held keys; the scheduler step after it
        // lets the root read them.
        world.Step(dt);
        Step();
        // Releases the keys and steps the world once more, so that a key used again in the next
        // case counts as newly pressed.
        input.device().keysHeld.clear();
        world.Step(dt);
        ASSERT_EQ(root->HasChildren(), c.attackId != 0);
        if (c.attackId != 0) {
            // With two keys pressed there must still be one act, not one for each key.
            EXPECT_EQ(root->GetSubBehaviorNum(), 1);
            EXPECT_EQ(Child<App_ComboRotate>(*root)->attackId, c.attackId);
        }
    }
}

// Covers small nodes that need little set-up, one after another in the same world. Each one added
// to the scheduler must have ended before the next is added, or its children would still be
// running.
TEST_F(Fight, TheSmallKindsBuildTheirChildrenAndKindTextsNameANullParent) {
    // A lock-on needs the target's lock-on point; it turns for its budget and drops the flag after.
    auto* point = world.CreateGameObject("Point", player)->transform();
    // The lock-on point is a field of the target's character component, so the player needs one;
    // it is disabled because only that field is wanted.
    auto* character = player->gameObject()->AddComponent<SingleEnemyManager>();
    character->set_enabled(false);
    character->lockOnTarget = point;
    auto lock = std::make_shared<LockOnTarget>(0.5f, SI::Common);
    scheduler->AddLastTopEnemyBehavior(lock);
    Step();
    EXPECT_EQ(lock->lockOnTargetTf.get(), point);
    EXPECT_TRUE(enemy->lockOnFlag);
    EXPECT_TRUE(Child<TurnToTarget>(*lock));
    // Its 0.5 s are about 30 frames, so 60 are plenty. The count is not checked, only that the
    // node has ended.
    Frames(60, [&] { return TopEmpty(); });
    EXPECT_TRUE(TopEmpty());
    EXPECT_FALSE(enemy->lockOnFlag);

    // A bow shot draws first, then shoots, side by side.
    auto shoot = std::make_shared<Shoot>(1.f, SI::Common);
    // The node is started by hand and not through the scheduler, so its manager has to be set
    // first.
    shoot->_AiBehaviorManager = scheduler;
    shoot->OnStart();
    ASSERT_EQ(shoot->GetSubBehaviorNum(), 2);
    EXPECT_TRUE(Child<ShootReady>(*shoot, 0));
    EXPECT_TRUE(Child<ShootArrow>(*shoot, 1));

    // A side step without an animator handler still counts as rolled.
    auto side = std::make_shared<SideWayMove>(1.f, SI::Common, Dir_Type::Left);
    scheduler->AddLastTopEnemyBehavior(side);
    Step();
    // The flag is set even though no animation played; otherwise the node would go on waiting for
    // a roll that cannot happen.
    EXPECT_TRUE(side->rollFlag);
    EXPECT_TRUE(TopEmpty());

    auto turn = std::make_shared<TurnToTarget>(2.f, SI::Common, 1, false);
    scheduler->AddLastTopEnemyBehavior(turn);
    // Read before any step, so the life time is still the full 2. The parent is null for a top
    // node, and the angle difference is 0 because the player stands straight ahead.
    EXPECT_EQ(turn->ToString(),
              "\t  TurnToTarget\n  target:Player\n  Level:1\n  lifeCycle:2\n  Parent:null\n  turnSwitch:1\n"
              "与目标的角度差:0\n");
}

using SetUpClasses = Fight;

// The logic is chosen by name, so all three set-up classes go through the same checks: the
// handlers they register, their top nodes, and the rule that there is at most one battle root.
TEST_F(SetUpClasses, EachRegistersItsHandlersAndStartsOneBattleAtATime) {
    for (const char* logic :
         {"EnemyLogic_EnemyBoss_ScytheWarriors", "EnemyLogic_EnemyBoss_Snake", "EnemyLogic_Enemy_4"}) {
        SCOPED_TRACE(logic);
        struct {
            const char* logic;
        } c{logic};
        // The same scheduler serves all three names, so the nodes and flags of the previous one
        // are cleared before Init.
        scheduler->TopBehaviorList.reset();
        scheduler->isHandling = false;
        enemy->isBattle = false;
        scheduler->LogicName = c.logic;
        ASSERT_TRUE(scheduler->Init(enemy));
        for (auto kind :
             {AIBehaviorBreakType::FindTarget, AIBehaviorBreakType::UseItem,
              AIBehaviorBreakType::LostSightTarget, AIBehaviorBreakType::LookAtTarget,
              AIBehaviorBreakType::StopMove, AIBehaviorBreakType::BeParry, AIBehaviorBreakType::Damaged})
            EXPECT_TRUE(scheduler->BehaviorBreakFun.count(kind)) << GrimholdTest::ToString(kind);
        // Equal to the number of kinds listed above, so no further handler may be registered.
        EXPECT_EQ(scheduler->BehaviorBreakFun.size(), 7u);
        EXPECT_EQ(scheduler->BehaviorBreakStateDic.size(), 8u);
        // Patrol, eyes and brain.
        EXPECT_EQ(scheduler->TopBehaviorList->size(), 3u);
        auto patrol = std::dynamic_pointer_cast<EnemyPatrol>(scheduler->patrolBehavior);
        ASSERT_TRUE(patrol);

        // Raised three times on purpose: the first call starts the battle and stops the patrol,
        // the others must not add a second root.
        for (int i = 0; i < 3; ++i) scheduler->TryBehaviorBreakFun(AIBehaviorBreakType::FindTarget);
        EXPECT_TRUE(enemy->isBattle);
        EXPECT_TRUE(patrol->isStop);
        int roots = 0;
        for (auto& node : *scheduler->TopBehaviorList) roots += node->_BehaviorType == BehaviorType::Battle;
        EXPECT_EQ(roots, 1);
        // A battle that ended lets the next find-target start a fresh one, never a second.
        auto first = scheduler->battleBehavior;
        // Ends the battle as a finished fight would, which frees the place for a new root.
        scheduler->ClearBattleBehavior();
        scheduler->TryBehaviorBreakFun(AIBehaviorBreakType::FindTarget);
        roots = 0;
        for (auto& node : *scheduler->TopBehaviorList) roots += node->_BehaviorType == BehaviorType::Battle;
        EXPECT_EQ(roots, 1);
        // A different node, so the old battle was not simply put back.
        EXPECT_NE(scheduler->battleBehavior, first);
        // A raised CheckBuff finds no handler.
        EXPECT_FALSE(scheduler->TryBehaviorBreakFun(AIBehaviorBreakType::CheckBuff));
    }
}

// Each set-up class loads its own attack ids and hit-reaction configuration from the character store;
// a hit-reaction id the store lacks empties the receiver's configuration, and the common enemy keeps
// the one it was given in the editor.
TEST_F(SetUpClasses, EachLoadsItsAttackIdsAndItsHitReactionConfiguration) {
    // The store is a single instance shared by the whole program, so it is emptied before and
    // after the test to keep its content from leaking into others.
    auto& store = GrimholdTest::DataAllCharacter::Instance();
    store.Reset();
    store.set_isInit(true);
    std::vector<int> scytheIds, commonIds = {20000, 20001, 20002};
    // Eleven ids, 40000 to 40010, both ends included.
    for (int id = 40000; id <= 40010; ++id) scytheIds.push_back(id);
    for (const auto& ids : {scytheIds, commonIds})
        for (int id : ids) store.AllEnemyAttackConfigDic[id] = Attack(id, 0);
    auto reactions = [](int id) {
        auto c = std::make_shared<AcceptAttackConfig>();
        c->Id = id;
        return c;
    };
    // The first two can be found in the store under their ids. The third stands for a
    // configuration set in the editor and is not put into the store, so it can only survive by
    // being left alone.
    auto scythe = reactions(1000000), snake = reactions(1), editor = reactions(7);
    auto* receiver = go->AddComponent<EnemyAcceptAttack>();
    enemy->_EnemyAcceptAttack = receiver;
    struct Case {
        const char* logic;
        std::vector<int> attacks;
        bool snakeReactionsStored;
        std::shared_ptr<AcceptAttackConfig> reactions;
    } cases[] = {
        {"EnemyLogic_EnemyBoss_ScytheWarriors", scytheIds, true, scythe},
        {"EnemyLogic_EnemyBoss_Snake", {}, true, snake},
        {"EnemyLogic_EnemyBoss_Snake", {}, false, nullptr},
        {"EnemyLogic_Enemy_4", commonIds, true, editor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.logic) + (c.snakeReactionsStored ? "" : " without its hit reactions"));
        // Written anew for each case, so the snake's configuration is there exactly when the case
        // asks for it.
        store.allAcceptAttackConfigsDic = {{1000000, scythe}};
        if (c.snakeReactionsStored) store.allAcceptAttackConfigsDic[1] = snake;
        // Each case starts from the editor's configuration, so a replaced, an emptied and an
        // untouched one can be told apart afterwards.
        receiver->_AcceptAttackConfig = editor;
        // Cleared so that a list left by the previous logic cannot pass for a newly loaded one.
        attacker->allAttackList.reset();
        scheduler->TopBehaviorList.reset();
        scheduler->LogicName = c.logic;
        engine::LogCapture log;
        ASSERT_TRUE(scheduler->Init(enemy));
        // Loading may finish after Init has returned, so the world gets two frames before the
        // results are read.
        world.StepFrames(2);
        ASSERT_TRUE(attacker->allAttackList);
        std::vector<int> loaded;
        // Compared as a sequence, so the order in which the attacks are loaded counts too. The
        // snake has none, but its list must still exist.
        for (const auto& attack : *attacker->allAttackList) loaded.push_back(attack.Config->id);
        EXPECT_EQ(loaded, c.attacks);
        EXPECT_EQ(receiver->_AcceptAttackConfig, c.reactions);
        // The error must appear for the missing configuration and must stay away in the other
        // cases, including the enemy that does not look one up.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "受击配置获取失败ID：1，获取失败"),
                  !c.snakeReactionsStored);
    }
    store.Reset();
}

// A step that fails once in the middle of a fight ends that battle; the rebuilt brain, with the
// target still in sight, starts a fresh one. Failures with good steps between them never add up to
// giving the enemy up.
TEST_F(SetUpClasses, AStepThatFailsMidBattleLeadsToAFreshBattle) {
    for (const char* logic :
         {"EnemyLogic_EnemyBoss_ScytheWarriors", "EnemyLogic_EnemyBoss_Snake", "EnemyLogic_Enemy_4"}) {
        SCOPED_TRACE(logic);
        scheduler->TopBehaviorList.reset();
        scheduler->isHandling = false;
        scheduler->reInitCount = 0;
        enemy->isBattle = false;
        scheduler->LogicName = logic;
        ASSERT_TRUE(scheduler->Init(enemy));
        // Set by hand so that the brain can find the target in its own step, now and after each
        // rebuild, without a sight test.
        enemy->objectInSight = player;
        // Counts battle roots, since a flag alone could not show that a second one was added.
        auto roots = [&] {
            int n = 0;
            for (auto& node : *scheduler->TopBehaviorList) n += node->_BehaviorType == BehaviorType::Battle;
            return n;
        };
        Step();
        ASSERT_TRUE(enemy->isBattle);
        // Goes one failure beyond the limit. If failures were added up over the whole fight, the
        // last round would make the scheduler give up.
        for (int failure = 0; failure <= GrimholdTest::AIBehaviorManager::MaxReInit; ++failure) {
            SCOPED_TRACE(failure);
            scheduler->AddLastTopEnemyBehavior(std::make_shared<ThrowingNode>(1.f, SI::Common));
            engine::LogCapture log;
            // The failing node takes the whole step down with it: the error is logged and the
            // battle is already over when the step returns.
            Step();
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "node failed"));
            EXPECT_FALSE(enemy->isBattle);
            // The very next step must bring the new battle, with a single root.
            EXPECT_EQ(Frames(5, [&] { return enemy->isBattle && roots() == 1; }), 1);
            EXPECT_TRUE(scheduler->isHandling);
            // The good step sets the count back to 0, so only failures that follow each other
            // directly can use up the limit.
            EXPECT_EQ(scheduler->reInitCount, 0);
        }
    }
}

}  // namespace
