#include <gtest/gtest.h>

#include "EnemyTestUtil.h"
#include "enemy/AiCommon.h"
#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/Approach.h"
#include "enemy/ai/BeParry.h"
#include "enemy/ai/ComboWithRotate.h"
#include "enemy/ai/DoCombo.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_Snake.h"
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
        auto a = Attack(20000, 2), b = Attack(20001, 2), c = Attack(20002, 2);
        a->canCombo = true;
        a->comboAttack = b;
        attacker->HandlerAllAttackListInit({a, b, c});
    }
    int Frames(int max, const std::function<bool()>& done) {
        for (int i = 1; i <= max; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }
    bool TopEmpty() const { return !scheduler->TopBehaviorList || scheduler->TopBehaviorList->empty(); }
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
    Step();
    // Inside both windows: the attack starts at once, without an approach.
    auto* combo = Child<ComboWithRotate>(*act);
    ASSERT_TRUE(combo);
    EXPECT_FALSE(act->HasSubBehavior<Approach>());
    ASSERT_TRUE(Child<DoCombo>(*combo));
    EXPECT_TRUE(Child<TurnToTarget>(*combo, 1));
    EXPECT_EQ(attacker->GetCurrAttack()->Config->id, 20000);

    GiveBuff(SingleEnemyManager::ComboBuffId);  // the combo window opens
    Step();
    ASSERT_TRUE(Child<DoCombo>(*combo));
    EXPECT_EQ(Child<DoCombo>(*combo)->attackId, 20001);
    Step();
    EXPECT_EQ(attacker->GetCurrAttack()->Config->id, 20001);
    // The follow-up has no follow-up of its own: it ends in the open window and takes the turn with it.
    int frames = Frames(5, [&] { return TopEmpty(); });
    EXPECT_GT(frames, 0) << "the act never ended";
}

TEST_F(Fight, TheComboKeepsToItsTimeBudget) {
    struct Case {
        const char* name;
        float budget;
        int lastFrame;  // the frame in which the act has gone
    } cases[] = {{"one second", 1.f, 62}, {"a quarter", 0.25f, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler->TopBehaviorList.reset();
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
    EXPECT_NEAR(Frames(1000, [&] { return TopEmpty(); }), 600, 2);
}

TEST_F(Fight, ARefusedAttackEndsTheComboAtOnce) {
    attacker->GetAttackById(20002)->currCoolTime = 5;
    auto combo = std::make_shared<ComboWithRotate>(10.f, SI::Common, 20002, 999.f);
    scheduler->AddLastTopEnemyBehavior(combo);
    Step();
    EXPECT_FALSE(Child<DoCombo>(*combo));
    EXPECT_EQ(Frames(3, [&] { return TopEmpty(); }), 1);
}

TEST_F(Fight, TheApproachGivesUpWhenItsTimeRunsOutAndTheAngleWindowIsSigned) {
    player->set_position({0, 0, 8});  // out of reach
    auto act = EnemyBattle_Common::ACR(0.5f, 20000, 999);
    scheduler->AddLastTopEnemyBehavior(act);
    Step();
    EXPECT_TRUE(act->HasSubBehavior<Approach>());
    EXPECT_NEAR(Frames(100, [&] { return TopEmpty(); }), 30, 2);
    EXPECT_FALSE(act->isAreadlyAttack);

    struct Case {
        float degreesRight;
        bool inside;
    } cases[] = {{40, false}, {-30, true}, {30, true}, {-40, false}, {0, true}};
    for (const Case& c : cases) {
        const float r = c.degreesRight * engine::Mathf::Deg2Rad;
        player->set_position({std::sin(r) * 1.5f, 0, std::cos(r) * 1.5f});
        auto probe = EnemyBattle_Common::ACR(10, 20000, 999);
        scheduler->AddLastTopEnemyBehavior(probe);
        EXPECT_EQ(probe->IsEnterAttackAngle(), c.inside) << c.degreesRight;
        EXPECT_TRUE(probe->IsEnterAttackDic());
    }
}

TEST_F(Fight, TheParryReactionReplacesTheActAndLastsTheBreakTime) {
    auto root = std::make_shared<EnemyBattle_EnemyBoss_ScytheWarriors>(1e30f, SI::Common);
    root->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(root);
    root->AddLastSubEnemyBehavior(EnemyBattle_Common::ACR(10, 20000, 999));
    enemy->breakDefenseAnimLength = 0.5f;
    AiCommon::DefaultBeParryBreakFun(scheduler, nullptr);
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
    AiCommon::DefaultYingZhiBreakFun(scheduler, &parms);
    ASSERT_EQ(root->GetSubBehaviorNum(), 1);
    auto* hit = Child<GetDamaged>(*root);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->lifeCycle, 2.f);
    EXPECT_EQ(hit->CurrentSiblingInterrupt, SI::Break);
    EXPECT_FALSE(hit->attacker);
    EXPECT_EQ(hit->hitPos, Vector3(1, 2, 3));
    Step();
    EXPECT_FALSE(root->HasChildren());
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
    EXPECT_GE(kd->lifeCycle, 1 - 1 / 60.f - 1e-4f);
    EXPECT_LE(kd->lifeCycle, 2);
    EXPECT_EQ(kd->minKeepDicMove, 3);
    EXPECT_EQ(kd->maxKeepDicMove, 5);
    const int ids[] = {40001, 40002, 40002};
    for (int i = 0; i < 3; ++i) {
        auto* acr = Child<App_ComboRotate>(*root, i + 1);
        ASSERT_TRUE(acr);
        EXPECT_EQ(acr->attackId, ids[i]);
        EXPECT_EQ(acr->lifeCycle, 20);
        EXPECT_EQ(acr->CurrentSiblingInterrupt, SI::Break);
    }
    EXPECT_NE(root->ToString().find("当前身体是否空闲：false"), std::string::npos);
}

TEST_F(Fight, TheSnakeChargesFiveMetresBeyondTheTarget) {
    player->set_position({0, 0, 4});
    auto root = std::make_shared<EnemyBattle_EnemyBoss_Snake>(1e30f, SI::Common);
    scheduler->AddLastTopEnemyBehavior(root);
    Step();
    auto* charge = Child<MoveSomeWhere>(*root);
    ASSERT_TRUE(charge);
    EXPECT_NEAR(charge->globalPos.z, 9, 1e-4);
    EXPECT_NEAR(charge->globalPos.x, 0, 1e-4);
    EXPECT_EQ(charge->lifeCycle <= 4, true);
    EXPECT_EQ(charge->moveSwith, MoveSwitch::ByGlobalPos);
}

TEST_F(Fight, KeepDistanceRunsInThenSideSteps) {
    player->set_position({0, 0, 10});
    auto kd = std::make_shared<KeepDictance>(5.f, SI::Break, 3.f, 5.f, true, 10.f, 0.01f, LookSwitch::Target,
                                             KeepDictance::KeepDicWay::Simple, nullptr);
    scheduler->AddLastTopEnemyBehavior(kd);
    Step();
    EXPECT_EQ(kd->currentState, KeepDictance::KeepDicState::close);
    auto* run = Child<MoveSomeWhere>(*kd);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->moveSwith, MoveSwitch::ByDir_Type);
    EXPECT_EQ(run->_DirType, Dir_Type::Front);
    EXPECT_TRUE(run->isSprint);
    Step();
    EXPECT_EQ(kd->currentState, KeepDictance::KeepDicState::keepDic);
    auto* step = Child<MoveSomeWhere>(*kd);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->moveSwith, MoveSwitch::ByGlobalPos);
    EXPECT_LT(step->globalPos.x, 0);  // to the left of an enemy facing +z
}

TEST_F(Fight, ATurnUntilAlignedEndsAtOnceWhenFacingAndOtherwiseKeepsToItsBudget) {
    auto facing = std::make_shared<TurnToTarget>(10.f, SI::Common, 1, true);
    scheduler->AddLastTopEnemyBehavior(facing);
    Step();
    EXPECT_TRUE(TopEmpty());
    EXPECT_FALSE(facing->isPlayingTurnAni);
    player->set_position({0, 0, -3});
    scheduler->AddLastTopEnemyBehavior(std::make_shared<TurnToTarget>(0.5f, SI::Common, 1, false));
    EXPECT_NEAR(Frames(100, [&] { return TopEmpty(); }), 31, 2);
}

// The numbered-keypad debug acts, on and off.
TEST_F(Fight, KeypadActsRunOnlyWhenTheDebugKeysAreOn) {
    enemy->set_enabled(false);  // no start-up routine in this bare world
    auto& input = world.System<engine::InputSystem>();
    const bool saved = EnemyBattle_Common::DebugKeys;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        EnemyBattle_Common::DebugKeys = on;
        scheduler->TopBehaviorList.reset();
        auto root = std::make_shared<EnemyBattle_Enemy_Test>(1e30f, SI::Common);
        scheduler->AddLastTopEnemyBehavior(root);
        Step();
        EXPECT_FALSE(root->HasChildren());  // no act of its own
        input.device().keysHeld.insert(engine::KeyCode::Keypad2);
        world.Step(dt);
        Step();
        input.device().keysHeld.clear();
        world.Step(dt);
        ASSERT_EQ(root->HasChildren(), on);
        if (on) {
            EXPECT_EQ(Child<App_ComboRotate>(*root)->attackId, 20000);
        }
    }
    EnemyBattle_Common::DebugKeys = saved;
#ifdef NDEBUG
    EXPECT_FALSE(EnemyBattle_Common::DebugKeys);
#else
    EXPECT_TRUE(EnemyBattle_Common::DebugKeys);
#endif
}

TEST_F(Fight, TheSmallKindsBuildTheirChildrenAndKindTextsNameANullParent) {
    // A lock-on needs the target's lock-on point; it turns for its budget and drops the flag after.
    auto* point = world.CreateGameObject("Point", player)->transform();
    auto* character = player->gameObject()->AddComponent<SingleEnemyManager>();
    character->set_enabled(false);
    character->lockOnTarget = point;
    auto lock = std::make_shared<LockOnTarget>(0.5f, SI::Common);
    scheduler->AddLastTopEnemyBehavior(lock);
    Step();
    EXPECT_EQ(lock->lockOnTargetTf.get(), point);
    EXPECT_TRUE(enemy->lockOnFlag);
    EXPECT_TRUE(Child<TurnToTarget>(*lock));
    Frames(60, [&] { return TopEmpty(); });
    EXPECT_TRUE(TopEmpty());
    EXPECT_FALSE(enemy->lockOnFlag);

    // A bow shot draws first, then shoots, side by side.
    auto shoot = std::make_shared<Shoot>(1.f, SI::Common);
    shoot->_AiBehaviorManager = scheduler;
    shoot->OnStart();
    ASSERT_EQ(shoot->GetSubBehaviorNum(), 2);
    EXPECT_TRUE(Child<ShootReady>(*shoot, 0));
    EXPECT_TRUE(Child<ShootArrow>(*shoot, 1));

    // A side step without an animator handler still counts as rolled.
    auto side = std::make_shared<SideWayMove>(1.f, SI::Common, Dir_Type::Left);
    scheduler->AddLastTopEnemyBehavior(side);
    Step();
    EXPECT_TRUE(side->rollFlag);
    EXPECT_TRUE(TopEmpty());

    auto turn = std::make_shared<TurnToTarget>(2.f, SI::Common, 1, false);
    scheduler->AddLastTopEnemyBehavior(turn);
    EXPECT_EQ(turn->ToString(),
              "\t  TurnToTarget\n  target:Player\n  Level:1\n  lifeCycle:2\n  Parent:null\n  turnSwitch:1\n"
              "与目标的角度差:0\n");
}

using SetUpClasses = Fight;

TEST_F(SetUpClasses, EachRegistersItsHandlersAndStartsOneBattleAtATime) {
    for (const char* logic :
         {"EnemyLogic_EnemyBoss_ScytheWarriors", "EnemyLogic_EnemyBoss_Snake", "EnemyLogic_Enemy_4"}) {
        SCOPED_TRACE(logic);
        struct {
            const char* logic;
        } c{logic};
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
        EXPECT_EQ(scheduler->BehaviorBreakFun.size(), 7u);
        EXPECT_EQ(scheduler->BehaviorBreakStateDic.size(), 8u);
        // Patrol, eyes and brain.
        EXPECT_EQ(scheduler->TopBehaviorList->size(), 3u);
        auto patrol = std::dynamic_pointer_cast<EnemyPatrol>(scheduler->patrolBehavior);
        ASSERT_TRUE(patrol);

        for (int i = 0; i < 3; ++i) scheduler->TryBehaviorBreakFun(AIBehaviorBreakType::FindTarget);
        EXPECT_TRUE(enemy->isBattle);
        EXPECT_TRUE(patrol->isStop);
        int roots = 0;
        for (auto& node : *scheduler->TopBehaviorList) roots += node->_BehaviorType == BehaviorType::Battle;
        EXPECT_EQ(roots, 1);
        // A battle that ended lets the next find-target start a fresh one, never a second.
        auto first = scheduler->battleBehavior;
        scheduler->ClearBattleBehavior();
        scheduler->TryBehaviorBreakFun(AIBehaviorBreakType::FindTarget);
        roots = 0;
        for (auto& node : *scheduler->TopBehaviorList) roots += node->_BehaviorType == BehaviorType::Battle;
        EXPECT_EQ(roots, 1);
        EXPECT_NE(scheduler->battleBehavior, first);
        // A raised CheckBuff finds no handler.
        EXPECT_FALSE(scheduler->TryBehaviorBreakFun(AIBehaviorBreakType::CheckBuff));
    }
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
        enemy->objectInSight = player;
        auto roots = [&] {
            int n = 0;
            for (auto& node : *scheduler->TopBehaviorList) n += node->_BehaviorType == BehaviorType::Battle;
            return n;
        };
        Step();
        ASSERT_TRUE(enemy->isBattle);
        for (int failure = 0; failure <= GrimholdTest::AIBehaviorManager::MaxReInit; ++failure) {
            SCOPED_TRACE(failure);
            scheduler->AddLastTopEnemyBehavior(std::make_shared<ThrowingNode>(1.f, SI::Common));
            engine::LogCapture log;
            Step();
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "node failed"));
            EXPECT_FALSE(enemy->isBattle);
            EXPECT_EQ(Frames(5, [&] { return enemy->isBattle && roots() == 1; }), 1);
            EXPECT_TRUE(scheduler->isHandling);
            EXPECT_EQ(scheduler->reInitCount, 0);
        }
    }
}

}  // namespace
