/*
 * Checks how an enemy takes blows, arms its weapon, obeys animation events and shakes a limb, and
 * how its own blow lands on a player. The fixture wires the parts onto one enemy by hand, so a
 * test calls a component directly and reads the result from the enemy's property, controller or
 * attacker. The table-driven tests run their cases one after another on the same objects, so state
 * left by one case must be restored before the next. Shipped content plays no part: configurations
 * are built in memory.
 */
#include <gtest/gtest.h>

#include "EnemyTestUtil.h"
#include "character/Arrow.h"
#include "character/CharacterProperty.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "character/GrimholdTestCharacterController.h"
#include "character/SetRangeDetection.h"
#include "data/AcceptAttackConfig.h"
#include "data/OdinDataCharacter.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/EnemyAnimatorHandler.h"
#include "enemy/EnemyWeaponSlotManager.h"
#include "engine/animation/Animator.h"
#include "engine/ik/FullBodySolver.h"
#include "player/PlayerAcceptAttack.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

namespace {

using namespace enemytest;

// Adds to the enemy of EnemyParts what receiving a blow needs: a receiver, a controller, a
// character configuration, hit reactions and an attacker called Hero.
class EnemyCombat : public EnemyParts {
public:
    // The base set-up has to run first, since it provides the world, the enemy and the object the
    // components are added to. Only the front reaction is named, which is enough because Hit
    // strikes from the front.
    void SetUp() override {
        EnemyParts::SetUp();
        receiver = go->AddComponent<EnemyAcceptAttack>();
        enemy->_EnemyAcceptAttack = receiver;
        receiver->_SingleEnemyManager = enemy;
        controller = go->AddComponent<GrimholdTestCharacterController>();
        enemy->_GrimholdTestCharacterController = controller;
        enemy->characterConfig = std::make_shared<GrimholdTest::OdinDataCharacter>();
        reactions = std::make_shared<AcceptAttackConfig>();
        reactions->AniName_Front = "Hit_Front";
        receiver->_AcceptAttackConfig = reactions;
        auto* hero = world.CreateGameObject("Hero");
        hero->transform()->set_position({0, 0, 2});
        from = hero->AddComponent<CharacterProperty>();
        from->InitHp(PropFloat(100, 0));
        from->InitStamina(PropFloat(100, 0));
        blow.AttackForce = 50;
    }
    // Starts the reception and does not wait for it. The tests check health, reaction and push
    // straight after this call without stepping the world, so these effects must happen before the
    // task first suspends.
    void Hit() {
        receiver->AttempAccpetAttack(from, prop, &blow, nullptr, {0, 1, 0.3f}, {0, 0, -1}).Forget();
    }

    EnemyAcceptAttack* receiver = nullptr;
    GrimholdTestCharacterController* controller = nullptr;
    std::shared_ptr<AcceptAttackConfig> reactions;
    CharacterProperty* from = nullptr;
    AttackConfig blow;
};

TEST_F(EnemyCombat, HitReception) {
    // The blow takes 10 health, so 50 becomes 40, and the killing case goes from 10 to 0.
    // Reaction, battle and push are separate outcomes: with no reaction named for the side the
    // enemy is still pushed but stays in battle, and with no configuration it only loses health.
    struct Case {
        const char* name;
        std::function<void(EnemyCombat&)> arrange;
        float health;
        const char* reaction;
        // Battle ends only in the case where a reaction is actually played.
        bool battleKept;
        bool pushed;  // by the blow's full force, the enemy's mass aside
    } cases[] = {
        {"an ordinary hit", [](EnemyCombat&) {}, 40, "Hit_Front", false, true},
        {"during invincibility", [](EnemyCombat& f) { f.prop->isInvincibility = true; }, 50, "", true, false},
        {"by hand invincibility", [](EnemyCombat& f) { f.prop->isInvincibilityByHand = true; }, 50, "", true,
         false},
        {"a killing hit", [](EnemyCombat& f) { f.prop->hp.current = 10; }, 0, "", true, false},
        {"no reaction for its side", [](EnemyCombat& f) { f.reactions->AniName_Front.clear(); }, 40, "", true,
         true},
        {"no hit-reaction configuration", [](EnemyCombat& f) { f.receiver->_AcceptAttackConfig.reset(); }, 40,
         "", true, false},
    };
    controller->mass = 80;  // heavier than the blow is strong: the enemy is pushed all the same
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.StepFrames(30);  // the last push is over
        // A push still running from an earlier case would make the check of isForceMove below
        // meaningless, so the test stops here instead.
        ASSERT_FALSE(controller->isForceMove);
        // Refilling health also lets the cases after the killing hit start from a living enemy's
        // 50.
        prop->InitHp(PropFloat(50, 0));
        prop->isInvincibility = prop->isInvincibilityByHand = false;
        reactions->AniName_Front = "Hit_Front";
        receiver->_AcceptAttackConfig = reactions;
        receiver->lastReaction.clear();
        auto root = Node("Root", {AIBehaviorResult::Continue});
        root->_BehaviorType = BehaviorType::Battle;
        // Dropping the list first keeps the roots of earlier cases from piling up beside the new
        // one.
        scheduler->TopBehaviorList.reset();
        scheduler->AddLastTopEnemyBehavior(root);
        enemy->isBattle = true;
        // Runs after the resets above, which would otherwise overwrite what the case sets, such as
        // the 10 health of the killing hit.
        c.arrange(*this);
        Hit();
        EXPECT_EQ(prop->hp.current, c.health);
        EXPECT_EQ(receiver->lastReaction, c.reaction);
        EXPECT_EQ(enemy->isBattle, c.battleKept) << "battle";
        EXPECT_EQ(controller->isForceMove, c.pushed);
        if (c.pushed) {
            EXPECT_FLOAT_EQ(controller->forceMove, 50);
            // The push follows the attacker's facing, not the last vector passed by Hit, which
            // points the opposite way along z.
            EXPECT_NEAR((controller->forceDir - from->transform()->forward()).magnitude(), 0, 1e-5f);
        }
    }
    // Counted over the whole table: the killing hit adds the single death, and the hits after it
    // add none.
    EXPECT_EQ(enemy->dieCount, 1);
}

TEST_F(EnemyCombat, AHugeEnemyShakesByTheForceAboveItsMassAndIsNeverPushed) {
    enemy->characterConfig->IsHuge = true;
    auto* trigger = go->AddComponent<GrimTestHitReactionTrigger>();
    enemy->_GrimTestHitReactionTrigger = trigger;
    controller->mass = 80;
    // With a mass of 80, a force of 100 leaves a shake of 20. A force of 50 is below the mass, yet
    // the shake is 10, not zero or negative.
    for (auto [force, shake] : {std::pair{50.f, 10.f}, {100.f, 20.f}}) {
        blow.AttackForce = force;
        Hit();
        EXPECT_EQ(trigger->hitForce, shake);
        EXPECT_FALSE(controller->isForceMove) << "a huge enemy is never pushed";
    }
    // Both hits cost the same 10 health although one has twice the force: force drives the shake,
    // not the damage.
    EXPECT_EQ(prop->hp.current, 30);
    EXPECT_EQ(receiver->lastReaction, "");
}

TEST_F(EnemyCombat, WeaponSlotsArmTheHeldWeaponOnly) {
    auto* slots = go->AddComponent<EnemyWeaponSlotManager>();
    slots->HasWeapon = true;
    std::vector<SetRangeDetection*> volumes;
    for (int i = 0; i < 3; ++i) {
        auto* w = world.CreateGameObject("W" + std::to_string(i));
        w->transform()->SetParent(go->transform());
        volumes.push_back(w->AddComponent<SetRangeDetection>());
        slots->rightweaponInventory.push_back(w);
    }
    // Index 1 picks the middle of three weapons. Indices 5 and -1 lie outside the inventory and
    // must leave every weapon inactive rather than fail.
    struct Case {
        int index;
        std::vector<bool> active;
    } cases[] = {{1, {false, true, false}}, {5, {false, false, false}}, {-1, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        slots->currentRightWeaponIdx = c.index;
        // Init is repeated on the same manager, so it must also switch off the weapon that the
        // previous case armed.
        slots->Init(enemy).Forget();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(slots->rightweaponInventory[i]->activeSelf(), c.active[i]) << i;
            // Key and user are set on inactive weapons as well, not just on the held one.
            EXPECT_EQ(volumes[i]->currConfig.dmkey, "RightHandWeapon");
            EXPECT_EQ(volumes[i]->DetectionUser.get(), enemy);
        }
    }
    // Every volume's switch starts a new swing.
    attacker->currHitEnemy.push_back(engine::Ref<CharacterManger>(enemy));
    // After the last case this weapon is inactive, yet its event still empties the attacker's hit
    // list.
    volumes[2]->OnDisEnableDC.Raise();
    EXPECT_TRUE(attacker->currHitEnemy.empty());
}

TEST_F(EnemyCombat, AnimationEventsWriteTheEnemysState) {
    auto* handler = go->AddComponent<EnemyAnimatorHandler>();
    // The handler, the controller and the enemy are linked before Init and before the events,
    // which write through these links.
    enemy->_AnimatiorHandler = handler;
    enemy->_Controller = controller;
    handler->Init(enemy);
    handler->EnableInvincibility();
    EXPECT_TRUE(prop->isInvincibility);
    handler->DisableInvincibility();
    EXPECT_FALSE(prop->isInvincibility);
    handler->StopMove();
    handler->StopRotate();
    EXPECT_FALSE(controller->CanMove);
    EXPECT_FALSE(controller->CanRotate);
    handler->CanMove();
    EXPECT_TRUE(controller->CanMove);
    handler->SetHoldArrowPower(7);
    EXPECT_EQ(attacker->curShotArrowPower, 7);
    handler->ReSetHoldArrowPower();
    EXPECT_EQ(attacker->curShotArrowPower, 0);
    // Resetting means the enemy can be parried again: the flag ends up true.
    handler->ResetCanBeParry();
    EXPECT_TRUE(enemy->canBeParry);

    // An arrow still in the hand survives the after-shot event; a shot one is let go.
    auto* arrow = world.CreateGameObject("Arrow")->AddComponent<Arrow>();
    arrow->currentArrowState = Arrow::ArrowState::Aim;
    attacker->curPreShotArrow = arrow;
    handler->HandleAfterShotArrow();
    EXPECT_EQ(attacker->curPreShotArrow.get(), arrow);
    arrow->currentArrowState = Arrow::ArrowState::Fly;
    handler->HandleAfterShotArrow();
    EXPECT_FALSE(attacker->curPreShotArrow);
    // With no arrow the shot only sets the trigger.
    EXPECT_NO_THROW(attacker->HandleShotArrow().Forget());
}

// A limb shake: out along the transform's forward, back past the start by a third, then released.
// RotateIk strokes by the receiver's strength, MoveIk by its argument.
TEST_F(EnemyCombat, LimbShakesStrokeOutAndBackThenRelease) {
    struct Case {
        const char* name;
        void (*shake)(EnemyAcceptAttack&, engine::Transform*, engine::FullBodyEffector, float);
        // Both shakes get the argument 2. RotateIk must still move only 0.5, which shows that its
        // argument does not set the distance.
        float argument, stroke;
    } cases[] = {{"RotateIk",
                  [](EnemyAcceptAttack& r, engine::Transform* t, engine::FullBodyEffector e, float f) {
                      r.RotateIk(t, e, f);
                  },
                  2, 0.5f},
                 {"MoveIk",
                  [](EnemyAcceptAttack& r, engine::Transform* t, engine::FullBodyEffector e, float f) {
                      r.MoveIk(t, e, f);
                  },
                  2, 2}};
    auto* solver = go->AddComponent<engine::FullBodySolver>();
    enemy->_FullBodyBipedIK = solver;
    engine::GameObject* hand = world.CreateGameObject("Hand");
    // Starting at x = 1 and moving along +x, the peaks are 1.5 for RotateIk and 3 for MoveIk.
    hand->transform()->set_position({1, 1, 0});
    hand->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));  // forward is +x
    // A reference, so each read below sees the solver's current values.
    const engine::FullBodySolver::BendConstraint& bend =
        *solver->GetBend(engine::FullBodyEffector::RightHand);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.shake(*receiver, hand->transform(), engine::FullBodyEffector::RightHand, c.argument);
        float peak = 0;
        // 24 frames of 1/60 s make 0.4 s, so the limb is already on its way back at the end. The
        // peak is therefore tracked as a maximum over the frames.
        for (int frame = 0; frame < 24; ++frame) {  // the 0.3 s stroke out and part of the way back
            world.Step(1 / 60.f);
            peak = std::max(peak, bend.bendPosition.x);
            EXPECT_EQ(bend.weight, 1);
        }
        EXPECT_NEAR(peak, 1 + c.stroke, 1e-3f);
        world.StepFrames(24);  // past the 0.4 s stroke back
        // The end points are 1 - 0.5/3, about 0.833, and 1 - 2/3, about 0.333. The position stays
        // there after release; only the weight drops to 0.
        EXPECT_NEAR(bend.bendPosition.x, 1 - c.stroke / 3, 1e-3f);
        EXPECT_NEAR(bend.bendPosition.y, 1, 1e-4f);
        EXPECT_EQ(bend.weight, 0) << "released";
    }
}

}  // namespace

namespace {

using namespace enemytest;

// An enemy blow on a bare player: a parry attempt, a guarded hit or an accepted hit.
TEST_F(EnemyParts, AMeleeHitReachesThePlayerAsParryGuardOrAcceptedHit) {
    auto* hero = world.CreateGameObject("Hero");
    auto* player = hero->AddComponent<PlayerManager>();
    player->playerProperty = hero->AddComponent<PlayerProperty>();
    player->playerProperty->InitHp(PropFloat(100, 0));
    player->_Animator = hero->AddComponent<engine::Animator>();
    auto* receiver = hero->AddComponent<PlayerAcceptAttack>();
    player->_PlayerAcceptAttack = receiver;
    receiver->Init(player);
    player->characterConfig = std::make_shared<GrimholdTest::OdinDataCharacter>();
    enemy->characterConfig = std::make_shared<GrimholdTest::OdinDataCharacter>();
    auto blow = Attack(1, 0);
    attacker->HandlerAllAttackListInit({blow});

    // A parry costs no health even against a blow that cannot be parried, but only a parriable one
    // raises BeParry on the enemy. When both sides share a faction the blow does nothing,
    // whichever faction it is.
    struct Case {
        const char* name;
        Faction playerFaction, enemyFaction;
        bool parrying, guarding, canBeParry;
        float health;
        bool beParry;
    } cases[] = {
        {"accepted", Faction::Player, Faction::Enemy, false, false, true, 90, false},
        {"parried", Faction::Player, Faction::Enemy, true, false, true, 100, true},
        {"a parry of an unparriable blow", Faction::Player, Faction::Enemy, true, false, false, 100, false},
        {"guarded", Faction::Player, Faction::Enemy, false, true, true, 100, false},
        {"not the player's faction", Faction::Enemy, Faction::Enemy, false, false, true, 100, false},
        {"an enemy of the player's faction", Faction::Player, Faction::Player, false, false, true, 100,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->playerProperty->InitHp(PropFloat(100, 0));
        player->characterConfig->CharacterFaction = c.playerFaction;
        enemy->characterConfig->CharacterFaction = c.enemyFaction;
        player->isParrying = c.parrying;
        player->isDefense = c.guarding;
        // The attacker's list was built before the loop and shares this configuration, so changing
        // it here changes the blow that lands.
        blow->CanBeParry = c.canBeParry;
        blow->CanBeDefense = true;
        // Clears the BeParry raised by the parried case, which would otherwise still be set in the
        // next one, where false is expected.
        scheduler->ResetBehaviorBreakState();
        attacker->HandleMeleeDamageCollider(player, nullptr, {0, 1, 0}, {0, 0, 1});
        EXPECT_EQ(player->playerProperty->hp.current, c.health);
        EXPECT_EQ(scheduler->GetBehaviorBreakState(GrimholdTest::AIBehaviorBreakType::BeParry), c.beParry);
    }
}

}  // namespace
