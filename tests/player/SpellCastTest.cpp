/*
 * Follows a spell from being learned to being cast by an attack, using the shipped spells and
 * effect templates. The fixture puts a magic staff in the player's right hand and a fresh
 * inventory into the PlayerData singleton. Learning and fetching a spell are asynchronous, so the
 * helpers step the world until their task completes. A cast is watched through the pool: the
 * warm-up effect is lent while the animation runs, then the cast effect takes its place for a
 * while.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PlayerFixture.h"
#include "data/DataEquip.h"
#include "data/OdinDataEquipableItem.h"
#include "data/SoryItem.h"
#include "data/SpellItem.h"
#include "data/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentSetup.h"
#include "engine/core/Log.h"
#include "foundation/ABManager.h"
#include "foundation/AssetLoader.h"
#include "foundation/PoolManager.h"
#include "player/AddMaxHpSpell.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerData.h"
#include "player/PlayerInventory.h"

namespace {

constexpr int kEffectSpell = 1;  // AddMaxHpSpell with both effects
constexpr int kPlainSpell = 2;   // a base spell, not a magic one

// The player holding a magic caster, with the shipped spells and effect templates.
class SpellCast : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
        world.CreateGameObject("ABManager")->AddComponent<ABManager>()->IsUseAb = true;
        pools = world.CreateGameObject("Pools")->AddComponent<PoolManager>();
        MakePlayer();
        attacker = player->AddComponent<PlayerAttacker>();
        StartUp();
        auto definition = std::make_shared<GrimholdTest::OdinDataEquipableItem>();
        definition->ID = kStaff;
        definition->isMagicCaster = true;
        // This definition is added by hand to the shared table, so TearDown has to erase it again
        // or later tests would find it.
        DataEquip::Instance().AllEquipableConfigDic[kStaff] = definition;
        auto staff = std::make_shared<Weapon>(*definition);
        PlayerHooks::RightHandWeapon = [staff] { return staff; };
        PlayerData::InstallHooks();
        // Set again after InstallHooks, so that the hook returns this staff whatever the
        // installation put there.
        PlayerHooks::RightHandWeapon = [staff] { return staff; };
        inventory = std::make_shared<PlayerInventory>();
        inventory->FristInit();
        PlayerData::Instance()._PlayerInventory = inventory;
    }
    void TearDown() override {
        PlayerData::Instance()._PlayerInventory.reset();
        DataEquip::Instance().AllEquipableConfigDic.erase(kStaff);
        PlayerHooks::RightHandWeapon = nullptr;
    }
    void Learn(int id) {
        auto task = inventory->RememberSpell(id);
        // The load only advances while the world steps; the limit turns a load that never ends
        // into a failure instead of a hang.
        ASSERT_TRUE(world.StepUntil([&] { return task.IsCompleted(); }, 10));
    }
    std::shared_ptr<SpellItem> Current() {
        auto task = inventory->GetCurrSpell();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // An unfinished task therefore gives null, the same as having no current spell.
        EXPECT_TRUE(world.StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    int Lent(const std::string& name) {
        auto* config = pools->GetConfig(name);
        // The pool may have no entry for the name, as when nothing was lent under it; that counts
        // as 0.
        return config ? config->ItemsInUse() : 0;
    }
    void Attack() {
        // One frame's input with the button down and the second input left at its default.
        InputBool held{true}, up;
        attacker->HandRbAction(1 / 60.f, held, up);
    }

    static constexpr int kStaff = 40100;
    PoolManager* pools = nullptr;
    PlayerAttacker* attacker = nullptr;
    std::shared_ptr<PlayerInventory> inventory;
    // A member, so it already captures while SetUp runs and its dump can explain a failed load
    // there.
    engine::LogCapture log;
};

TEST_F(SpellCast, LearningNeedsTheSpellAsset) {
    Learn(kEffectSpell);
    // Learning the same spell twice must leave one entry. The 99 has no asset, so it is reported
    // and not added.
    Learn(kEffectSpell);
    Learn(99);
    EXPECT_EQ(inventory->AllSpellList, std::vector<int>{kEffectSpell}) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有当前id配置：99"));
    auto spell = Current();
    ASSERT_TRUE(spell);
    EXPECT_NE(std::dynamic_pointer_cast<AddMaxHpSpell>(spell), nullptr);
    EXPECT_EQ(spell, Current());  // every load of the path gives the same spell object
    // With one spell learned, index 3 is past the end of the list and must give null.
    inventory->currSpellItemIdx = 3;
    EXPECT_EQ(Current(), nullptr);

    auto story = AssetLoader::LoadAssetAsync<SoryItem>("Assets/AB/Data/Story/StoryItems.asset");
    ASSERT_TRUE(world.StepUntil([&] { return story.IsCompleted(); }, 10));
    ASSERT_TRUE(story.Result());
    EXPECT_EQ(story.Result()->array.size(), 2u);
}

TEST_F(SpellCast, AttackCastsTheCurrentSpellThroughItsAnimation) {
    Learn(kEffectSpell);
    auto* property = manager->playerProperty.get();
    ASSERT_TRUE(property);
    const float healthBefore = property->hp.current;
    const float maxBefore = property->hp.Max();
    // The press and the release both attempt the cast; the spell still shows one warm-up.
    Attack();
    Attack();
    world.StepFrames(2);
    EXPECT_EQ(Lent("SpellWarmUp"), 1);
    auto* animator = player->GetComponent<engine::Animator>();
    EXPECT_TRUE(
        world.StepUntil([&] { return animator->GetCurrentAnimatorStateInfo(3).IsName("CastSpell"); }, 20));
    // The cast animation's event finishes the spell: the warm-up goes back, the cast effect shows.
    ASSERT_TRUE(world.StepUntil([&] { return Lent("SpellCast") == 1; }, 120));
    EXPECT_EQ(Lent("SpellWarmUp"), 0);
    // The cast effect is still out after 60 frames and back after 100, so it lasts between about 1
    // s and 1.7 s.
    world.StepFrames(60);
    EXPECT_EQ(Lent("SpellCast"), 1);
    world.StepFrames(40);
    EXPECT_EQ(Lent("SpellCast"), 0);
    // Despite the spell's class name, casting it changes neither the current nor the maximum
    // health.
    EXPECT_EQ(property->hp.current, healthBefore);
    EXPECT_EQ(property->hp.Max(), maxBefore);
}

TEST_F(SpellCast, ABaseSpellShowsNothing) {
    Learn(kPlainSpell);
    auto spell = Current();
    ASSERT_TRUE(spell);
    EXPECT_EQ(std::dynamic_pointer_cast<AddMaxHpSpell>(spell), nullptr);
    auto attempt = spell->AttemptCastSpell(manager);
    auto finish = spell->SuccessfullyCastSpell(manager);
    EXPECT_TRUE(attempt.IsCompleted());
    EXPECT_TRUE(finish.IsCompleted());
    // Not a magic spell: the attack does not start it.
    Attack();
    world.StepFrames(70);
    // A null entry says more than a count of 0: neither effect was ever requested from the pool,
    // not merely returned in time.
    EXPECT_EQ(pools->GetConfig("SpellWarmUp"), nullptr);
    EXPECT_EQ(pools->GetConfig("SpellCast"), nullptr);
}

}  // namespace
