/*
 * Tests the player's side of combat: taking hits, parrying, guarding, dying, striking others,
 * casting and stabbing from behind. The fixture builds a player with attacker and receiver
 * components and an enemy in front of it. Most tests skip real collisions and call the handlers or
 * raise the hit event directly, then read health, the current animation, flags or counters. Frames
 * are stepped only where a result needs time, such as the revive or the end of a hit stop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "character/AcceptAttack.h"
#include "character/Arrow.h"
#include "character/BuffManager.h"
#include "character/ExecuteColliderHelp.h"
#include "character/RangeDetection.h"
#include "character/SetRangeDetection.h"
#include "data/AcceptAttackConfig.h"
#include "data/DataEquip.h"
#include "data/PlayerAttackConfig.h"
#include "data/Weapon.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameCommon.h"
#include "foundation/PoolManager.h"
#include "player/PlayerAcceptAttack.h"
#include "player/PlayerAnimatorEvent.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerWeaponSlotManager.h"

namespace {

// Records what reaches a character's hit receiver.
class RecordingReceiver : public AcceptAttack {
public:
    int hits = 0;
    // Replaces the normal reaction: it counts the call and finishes without waiting on anything,
    // so the victim takes no damage and plays no animation through it.
    engine::Task<> AttempAccpetAttack(CharacterProperty*, CharacterProperty*, AttackConfig*,
                                      engine::Collider*, engine::Vector3, engine::Vector3) override {
        ++hits;
        co_return;
    }
};

class PlayerCombat : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Registered with AcceptAttack as its base, before objects that carry the recorder are
        // made.
        engine::TypeRegistry::Instance().Register<RecordingReceiver, AcceptAttack>("RecordingReceiver");
        MakePlayer();
        player->AddComponent<BuffManager>();
        player->AddComponent<RangeDetection>();
        attacker = player->AddComponent<PlayerAttacker>();
        receiver = player->AddComponent<PlayerAcceptAttack>();
        StartUp();
        names = std::make_shared<AcceptAttackConfig>();
        names->AniName_Front = "Hit_Front";
        names->AniName_Back = "Hit_Back";
        receiver->_AcceptAttackConfig = names;
        enemy = MakeCharacter("Enemy", {0, 0, 1.5f});
        enemyProp = enemy->AddComponent<CharacterProperty>();
        // Strong enough to push the player in the default case; tests that need a weak blow lower
        // it.
        attack.AttackForce = 100;
    }
    void TearDown() override {
        // The hook can hold a lambda that owns a weapon, so it is dropped before the base fixture
        // takes the world apart.
        PlayerHooks::RightHandWeapon = nullptr;
        PlayerFixture::TearDown();
    }

    // Raises the receiver's own event with the enemy as attacker and the player as victim, so the
    // whole reaction runs without a weapon or a collider. Changes to the attack field made before
    // the call apply to this blow.
    void Hit() {
        receiver->HandleAcceptAttack.Raise(enemyProp, manager->playerProperty.get(), &attack, nullptr,
                                           engine::Vector3(0, 1, 1), engine::Vector3::zero());
    }
    float Health() const { return manager->playerProperty->hp.current; }
    std::string BaseState() const { return manager->_AnimatiorHandler->currentAniName; }

    PlayerAttacker* attacker = nullptr;
    PlayerAcceptAttack* receiver = nullptr;
    std::shared_ptr<AcceptAttackConfig> names;
    engine::GameObject* enemy = nullptr;
    CharacterProperty* enemyProp = nullptr;
    AttackConfig attack;
};

TEST_F(PlayerCombat, AnAcceptedHitCostsTenPlaysTheReactionClearsInputAndPushes) {
    // Set beforehand so that the check below can show that the hit clears pending input.
    manager->inputHandler->rollFlag = true;
    Hit();
    EXPECT_FLOAT_EQ(Health(), 90);
    EXPECT_EQ(BaseState(), "Hit_Front");
    EXPECT_FALSE(manager->inputHandler->rollFlag);
    EXPECT_TRUE(manager->_GrimholdTestCharacterController->isForceMove);
}

TEST_F(PlayerCombat, NoHitLandsWhileInvincibleAndAWeakBlowPushesNothing) {
    manager->playerProperty->isInvincibility = true;
    Hit();
    EXPECT_FLOAT_EQ(Health(), 100);
    manager->playerProperty->isInvincibility = false;
    // Force less mass is zero or below: hurt, but not pushed.
    for (float force : {manager->_GrimholdTestCharacterController->mass, 10.0f}) {
        attack.AttackForce = force;
        Hit();
        EXPECT_FALSE(manager->_GrimholdTestCharacterController->isForceMove) << force;
    }
    EXPECT_FLOAT_EQ(Health(), 80);
}

// The parry window opens from the parry clip on the up-body layer. Cut short by another action, it
// closes; played out, it closes by its own event and leaves nothing pending.
TEST_F(PlayerCombat, AParryCutShortByAnotherActionCloses) {
    struct Case {
        const char* name;
        std::function<void(AnimatorHandler*)> cut;
    };
    const std::vector<Case> cases = {
        {"a bow draw on the up-body layer",
         [](AnimatorHandler* h) { h->PlayTargetAnimation("Bow_Draw", GameCommon::UpBodyAniLayer, true); }},
        {"a base-layer action",
         [](AnimatorHandler* h) { h->PlayTargetAnimation("Hit_Front", true, true, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorHandler* handler = manager->_AnimatiorHandler.get();
        // Starts each case from plain locomotion, so the action that cut the previous parry is not
        // still running.
        handler->BackToLocomotion();
        handler->PlayTargetAnimation(GameCommon::StartFightBackAniName, GameCommon::UpBodyAniLayer, true);
        handler->EnableParry();
        // Stops the test if the window never opened, since the check after the cut would then pass
        // without proving anything.
        ASSERT_TRUE(manager->isParrying);
        // No frame is stepped between the cut and the check, so the window has to close inside the
        // PlayTargetAnimation call and not at some later update.
        c.cut(handler);
        EXPECT_FALSE(manager->isParrying);
    }
    AnimatorHandler* handler = manager->_AnimatiorHandler.get();
    handler->PlayTargetAnimation(GameCommon::StartFightBackAniName, GameCommon::UpBodyAniLayer, true);
    handler->EnableParry();
    handler->DisableParry();
    // An entry left in this list would mean the up-body layer still has a closing action to run
    // after the parry has ended normally.
    EXPECT_TRUE(handler->ResidueAnimActionsUpBodyLayerList.empty());
}

TEST_F(PlayerCombat, AKillingHitEndsInDeadAndRevivesOnce) {
    int revives = 0;
    PlayerHooks::RelivePlayer = [&] { ++revives; };
    // One blow costs ten, so this one takes the player to exactly 0.
    manager->playerProperty->hp.current = 10;
    Hit();
    EXPECT_TRUE(manager->IsDie());
    EXPECT_EQ(BaseState(), "Dead");
    Hit();  // a further blow on the dead player changes nothing
    // 240 frames give the delayed revive time to happen, and to happen twice if the second blow
    // had queued another.
    world.StepFrames(60 * 4);
    EXPECT_EQ(revives, 1);
}

TEST_F(PlayerCombat, AParryOrAGuardStopsTheBlowWhateverTheAttack) {
    // The parry field picks which method is called, AttempParry or AttempDefense; both are called
    // directly, so the player's own parry and guard flags are not set up. No row may cost health.
    // The guard animation plays in one row only, where the attack can be guarded and the player is
    // not busy.
    struct Case {
        const char* what;
        bool parry, canBeParry, canBeDefense, busy;
        std::string state;  // the last base-layer animation after the blow
    } cases[] = {
        {"parried", true, true, false, false, "Locomotion"},
        {"parry of an unparriable attack", true, false, false, false, "Locomotion"},
        {"guarded", false, false, true, false, GameCommon::DefenseAcceptAttackAniName},
        {"guard of an unguardable attack", false, false, false, false, "Locomotion"},
        {"guard while busy", false, false, true, true, "Locomotion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->_AnimatiorHandler->BackToLocomotion();
        world.StepFrames(20);
        // Back to full for each case, so the check for 100 would catch any loss from this blow.
        manager->playerProperty->hp.current = 100;
        attack.CanBeParry = c.canBeParry;
        attack.CanBeDefense = c.canBeDefense;
        manager->_AnimatiorHandler->set_isInteracting_Base(c.busy);
        if (c.parry)
            receiver->AttempParry(enemy->GetComponent<CharacterManger>(), &attack, {0, 1, 1});
        else
            receiver->AttempDefense(enemy->GetComponent<CharacterManger>(), &attack, {0, 1, 1});
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(Health(), 100);
        EXPECT_EQ(BaseState(), c.state);
    }
}

TEST_F(PlayerCombat, WeaponHitsReachHostileFactionsBossesIncludedWithAHitStop) {
    // The last two columns are separate results. A parrying or guarding enemy, and an NPC, stop
    // the blow from reaching the receiver but still cause the hit stop; a victim of the player's
    // own faction causes neither.
    struct Case {
        Faction faction;
        bool parrying, guarding;
        int hits;
        bool hitStop;
    } cases[] = {{Faction::Enemy, false, false, 1, true},   {Faction::Boss, false, false, 1, true},
                 {Faction::Enemy, true, false, 0, true},    {Faction::Enemy, false, true, 0, true},
                 {Faction::Player, false, false, 0, false}, {Faction::NPC, false, false, 0, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.faction));
        auto* go = MakeCharacter("Victim" + std::to_string(n++), {0, 0, 1});
        auto* victim = go->GetComponent<CharacterManger>();
        victim->characterConfig = Definition(5, c.faction, 10, 10, 0);
        victim->isParrying = c.parrying;
        victim->isDefense = c.guarding;
        auto* rec = go->AddComponent<RecordingReceiver>();
        // Has to come before the blow, because the hit count is checked right after the call with
        // no frame in between.
        rec->SubscribeReceiver();
        // A hit stop from the previous case leaves the speed at 0, which would make the row for
        // the player's own faction look like a stop.
        manager->_Animator->set_speed(1);
        attacker->HandleMeleeDamageCollider(victim, nullptr, {0, 1, 1}, {0, 0, 1});
        EXPECT_EQ(rec->hits, c.hits);
        EXPECT_EQ(manager->_Animator->speed() == 0, c.hitStop);
    }
    // The hit stop ends by itself: after these frames the animator must be back at normal speed.
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(manager->_Animator->speed(), 1);
}

TEST_F(PlayerCombat, AnEventIsAddedToAClipOnceAndTheAnimatorRebound) {
    engine::Animator* animator = manager->_Animator.get();
    // Counts events with this function name over all clips with this name, skipping empty entries,
    // so a duplicate would show as 2.
    auto clipEvents = [&](const std::string& clip, const std::string& function) {
        int n = 0;
        for (const auto& c : animator->runtimeAnimatorController()->animationClips())
            if (c && c->name == clip)
                for (const auto& e : c->events()) n += e.functionName == function;
        return n;
    };
    // The rows depend on their order: the second adds OpenTrail, and the third finds it there and
    // adds nothing. An unknown clip gains no event, yet the animator is still rebound.
    struct Case {
        const char* clip;
        const char* function;
        int events;
        bool rebound;
    } cases[] = {{"Attack_Light1", "EnableCombo", 1, false},  // already there
                 {"Attack_Light1", "OpenTrail", 1, true},
                 {"Attack_Light1", "OpenTrail", 1, false},
                 {"NoSuchClip", "OpenTrail", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + c.function);
        // Serves as a marker: rebinding puts the animator's parameters back to their defaults, so
        // a value that is still true means no rebind took place.
        animator->SetBool("isInAir", true);
        PlayerAnimatorEvent::AddAnimationEvent(animator, c.clip, c.function, 0.5f);
        EXPECT_EQ(clipEvents(c.clip, c.function), c.events);
        EXPECT_EQ(animator->GetBool("isInAir"), !c.rebound);
    }
}

TEST_F(PlayerCombat, OnlyAMagicCasterCastsTheCurrentSpellAndNotDuringAnAction) {
    int attempts = 0;
    PlayerHooks::AttemptCastCurrentSpell = [&](PlayerManager*) -> engine::Task<> {
        ++attempts;
        co_return;
    };
    struct Case {
        bool magic, daoShu, busy;
        int attempts;
    } cases[] = {{true, false, false, 1}, {false, true, false, 0}, {true, false, true, 0}};
    int id = 40000;
    for (const Case& c : cases) {
        auto definition = std::make_shared<GrimholdTest::OdinDataEquipableItem>();
        definition->ID = ++id;
        definition->isMagicCaster = c.magic;
        definition->isDaoShuCaster = c.daoShu;
        // Placed straight into the store under an id of its own and erased at the end of the case,
        // so the shared store does not keep it.
        DataEquip::Instance().AllEquipableConfigDic[id] = definition;
        auto staff = std::make_shared<Weapon>(*definition);
        PlayerHooks::RightHandWeapon = [staff] { return staff; };
        manager->_AnimatiorHandler->set_isInteracting_Base(c.busy);
        attempts = 0;
        InputBool held{true}, up;
        attacker->HandRbAction(1 / 60.f, held, up);
        EXPECT_EQ(attempts, c.attempts) << id;
        DataEquip::Instance().AllEquipableConfigDic.erase(id);
    }
    // The lambda refers to the local counter, so the hook is cleared before the test returns.
    PlayerHooks::AttemptCastCurrentSpell = nullptr;
}

// A victim that can be dead.
class Mortal : public CharacterManger {
public:
    bool dead = false;
    // Does nothing, so death depends on the dead field alone and not on damage.
    void ChangeCurrentHP(float) override {}
    float GetMaxHp() override { return 10; }
    bool IsDie() override { return dead; }
};

TEST_F(PlayerCombat, ABackStabNeedsALivingHostileVictimAndPlacesThePlayerAtItsBack) {
    auto* go = world.CreateGameObject("Back");
    go->set_layer(12);
    // The box is 0.4 deep around z 0.55, so it spans z 0.35 to 0.75 and, in height, 0.5 to 1.5. A
    // ray that starts at the player's height of 1 and runs forward meets it at close range.
    go->transform()->set_position({0, 1, 0.55f});
    go->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0.4f});
    auto* victim = go->AddComponent<Mortal>();
    auto* point = world.CreateGameObject("StabPoint", go->transform());
    // Set in world space although the point is a child of the victim, which is why the player is
    // expected at z 1.5 at the end.
    point->transform()->set_position({0, 0, 1.5f});
    auto* volume = world.CreateGameObject("BackStab", go->transform())->AddComponent<ExecuteColliderHelp>();
    volume->Init(victim, point->transform());
    victim->backStabCollider = volume;
    manager->executeRayCastStartTransform =
        world.CreateGameObject("RayStart", player->transform())->transform();
    manager->executeRayCastStartTransform->set_localPosition({0, 1, 0});
    // The successful row must stay last: it moves the player to the stab point, so a row after it
    // would no longer start in front of the box. The rows before it each fail for one reason,
    // either the faction or a dead victim.
    struct Case {
        Faction faction;
        bool dead, stabs;
    } cases[] = {{Faction::NPC, false, false},
                 {Faction::Player, false, false},
                 {Faction::Enemy, true, false},
                 {Faction::Enemy, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.faction));
        victim->characterConfig = Definition(6, c.faction, 10, 10, 0);
        victim->dead = c.dead;
        // Fresh for each case, so a true value can only come from this call.
        bool flag = false;
        EXPECT_EQ(attacker->AttemptBackStab(flag), c.stabs);
        EXPECT_EQ(flag, c.stabs);
    }
    EXPECT_EQ(attacker->GetCurrBeExecuteEnemy(), victim);
    EXPECT_NEAR(player->transform()->position().z, 1.5f, 0.01f);
    EXPECT_EQ(BaseState(), GameCommon::BackExecutionAniName);
}

}  // namespace
