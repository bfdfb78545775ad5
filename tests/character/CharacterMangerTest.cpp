/*
 * Exercises CharacterManger through a small concrete subclass on the fixture's Hero object:
 * binding support objects by child path, reading action flags through the animation handler and
 * buff manager, and moving victim points. A second group drives the execution reaction held by
 * Attacker and the per-owner weapon store in ThrowWeaponPool. Tests that need support objects
 * build that child hierarchy first, then add the character and call GetHelp. Logged errors are
 * checked through a LogCapture, which has to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include "CharacterTestUtil.h"
#include "character/Attacker.h"
#include "character/BuffManager.h"
#include "character/CharacterManger.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/SetBodyPartParent.h"
#include "character/SetRangeDetection.h"
#include "character/ThrowWeaponPool.h"
#include "data/DataBuff.h"
#include "data/OdinDataCharacter.h"
#include "engine/core/Log.h"

namespace {

// Supplies the health overrides the tests need. The sum is not clamped: a change of -150 from 100
// leaves -50, and IsDie() holds for that as well as for exactly 0.
class TestCharacter : public CharacterManger {
public:
    float hp = 100;
    void ChangeCurrentHP(float count) override { hp += count; }
    float GetMaxHp() override { return 100; }
    bool IsDie() override { return hp <= 0; }
};

class CharacterMangerTest : public chartest::CharacterFixture {
protected:
    // The name and the nesting both matter, because GetHelp finds its objects by path: "Defense"
    // under "CombatColliders" is looked up as CombatColliders/Defense.
    engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        auto* c = world.CreateGameObject(name);
        c->transform()->SetParent(parent->transform());
        return c;
    }
    // The support objects a character's template carries.
    void BuildSupport() {
        // Run this before GetHelp. The pointers below stay null until then, and comparing against
        // them would no longer prove that anything was bound.
        auto* colliders = Child("CombatColliders", go);
        backStab = Child("BackStab", colliders)->AddComponent<ExecuteColliderHelp>();
        defense = Child("Defense", colliders)->AddComponent<DefenseColliderHelp>();
        execute = Child("Execute", colliders)->AddComponent<ExecuteColliderHelp>();
        auto* support = Child("SupportPos", go);
        lockOn = Child("LockOnTarget", support);
        eyes = Child("EyesTransform", support);
    }
    ExecuteColliderHelp* backStab = nullptr;
    DefenseColliderHelp* defense = nullptr;
    ExecuteColliderHelp* execute = nullptr;
    engine::GameObject* lockOn = nullptr;
    engine::GameObject* eyes = nullptr;
};

TEST_F(CharacterMangerTest, GetHelpBindsTheSupportObjectsByTheirPathsAndReparentsBodyParts) {
    BuildSupport();
    auto* hand = world.CreateGameObject("Bone");
    hand->transform()->set_position({1, 2, 3});
    auto* parts = go->AddComponent<SetBodyPartParent>();
    parts->target = hand->transform();
    // Asks for more than a change of parent: Hero also moves onto the bone, which is why its y is
    // expected to become 2.
    parts->needResetPos = true;
    auto* character = go->AddComponent<TestCharacter>();

    engine::LogCapture log;
    character->GetHelp();

    EXPECT_EQ(character->backStabCollider.get(), backStab);
    EXPECT_EQ(character->defenseCollider.get(), defense);
    EXPECT_EQ(character->executeCollider.get(), execute);
    EXPECT_EQ(character->lockOnTarget.get(), lockOn->transform());
    EXPECT_EQ(character->eyesTransform.get(), eyes->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(go->transform()->parent(), hand->transform());
    EXPECT_FLOAT_EQ(go->transform()->position().y, 2);  // snapped onto the bone
}

TEST_F(CharacterMangerTest, GetHelpReportsEachMissingSupportObject) {
    auto* colliders = Child("CombatColliders", go);
    Child("Defense", colliders);  // present, but without its component
    auto* character = go->AddComponent<TestCharacter>();
    engine::LogCapture log;
    character->GetHelp();
    EXPECT_FALSE(character->defenseCollider);
    EXPECT_FALSE(character->lockOnTarget);
    // One error for each of BackStab, Defense, Execute, LockOnTarget and EyesTransform. Defense
    // counts although its object exists, since the lookup needs the component on it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains("CombatColliders/Defense"));
}

TEST_F(CharacterMangerTest, FlagsComeFromTheHandlerAndInterruptibilityFromBuff6001) {
    auto* character = go->AddComponent<TestCharacter>();
    // Neither the handler nor the buff manager is assigned yet, and both queries must answer false
    // in that state.
    EXPECT_FALSE(character->isInteracting_Base());
    EXPECT_FALSE(character->CanInterruptCurrentAction());

    character->_AnimatiorHandler = handler;
    // Layer 2 is the upper body, so its flag alone goes up while base and lower body stay free.
    handler->PlayTargetAnimation("BowDraw", 2, true);
    EXPECT_TRUE(character->isInteracting_UpBody());
    EXPECT_FALSE(character->isInteracting_Base());
    EXPECT_FALSE(character->isInteracting_LowerBody());

    auto* buffs = go->AddComponent<BuffManager>();
    character->_BuffManager = buffs;
    for (int id : {6001, 6002}) {
        auto flag = std::make_shared<GrimholdTest::OdinDataBuff>();
        flag->Id = id;
        flag->Isforever = true;
        // The entries go into a shared instance that the fixture does not reset, so they can
        // outlast this test.
        DataBuff::Instance().AllBuffConfigDic[id] = flag;
    }
    // Buff 6002 is the control: holding just some buff must not make the action interruptible.
    buffs->AddBuff(6002, go, go);
    EXPECT_FALSE(character->CanInterruptCurrentAction());
    buffs->AddBuff(6001, go, go);
    EXPECT_TRUE(character->CanInterruptCurrentAction());
}

TEST_F(CharacterMangerTest, VictimPointsMoveInTheWorld) {
    auto* character = go->AddComponent<TestCharacter>();
    go->transform()->set_position({10, 0, 0});
    auto* point = Child("BackStabPos", go);
    character->BackStabPosEnemyPos = point->transform();
    character->ChangeBackStabColliderPos({1, 2, 3});
    character->ChangeExecuteEnemyPos({4, 5, 6});  // unset: nothing happens
    EXPECT_FLOAT_EQ(point->transform()->position().x, 1);
    // World x 1 minus the parent's x 10 leaves -9. Had the value been written as a local position,
    // the world x would read 11.
    EXPECT_FLOAT_EQ(point->transform()->localPosition().x, -9);
}

}  // namespace

namespace {

TEST_F(CharacterMangerTest, AnExecutionReactionPlaysOnceOnEnemiesAndPlayersOnly) {
    auto* victim = go->AddComponent<TestCharacter>();
    victim->_AnimatiorHandler = handler;
    auto* dealer = world.CreateGameObject("Dealer")->AddComponent<Attacker>();
    dealer->currBeExecuteEnemy = victim;
    struct Case {
        Faction faction;
        bool plays;
    } cases[] = {
        {Faction::Enemy, true}, {Faction::Player, true}, {Faction::Boss, false}, {Faction::NPC, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.faction));
        auto definition = std::make_shared<GrimholdTest::OdinDataCharacter>();
        definition->CharacterFaction = c.faction;
        victim->characterConfig = definition;
        handler->currentAniName.clear();
        dealer->SetBeExecuteEvent(victim, "承受处决");
        dealer->DoBeExecuteEvent();
        EXPECT_EQ(handler->currentAniName, c.plays ? "承受处决" : "");
        // Cleared between the two calls because a name left by the first would look the same as a
        // second playback.
        handler->currentAniName.clear();
        dealer->DoBeExecuteEvent();  // one shot
        EXPECT_EQ(handler->currentAniName, "");
    }
}

TEST_F(CharacterMangerTest, ThrownWeaponsAreKeptByOwnerUntilTakenBack) {
    auto* registry = world.CreateGameObject("Throws")->AddComponent<ThrowWeaponPool>();
    auto* owner = world.CreateGameObject("Thrower");
    auto* axe = world.CreateGameObject("Axe")->AddComponent<SetRangeDetection>();
    registry->AddThrowWeapon(owner, axe);
    EXPECT_EQ(axe->transform()->parent(), registry->transform());
    EXPECT_EQ(registry->GetWeaponsByGo(owner), axe);
    // Taking the weapon back does two things: it hangs the axe under the given transform and drops
    // the owner's entry, so the next lookup returns null and logs an error naming the owner.
    registry->ReginWeapon(owner, go->transform());
    EXPECT_EQ(axe->transform()->parent(), go->transform());
    engine::LogCapture log;
    EXPECT_EQ(registry->GetWeaponsByGo(owner), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不存在当前角色的武器：Thrower"));
}

}  // namespace
