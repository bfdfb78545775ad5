#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EnemyTestUtil.h"
#include "ShippedContent.h"
#include "character/Arrow.h"
#include "character/BuffManager.h"
#include "character/ExecuteColliderHelp.h"
#include "character/GrimholdTestCharacterController.h"
#include "character/RangeDetection.h"
#include "character/SetRangeDetection.h"
#include "data/AcceptAttackConfig.h"
#include "data/DataAllCharacter.h"
#include "data/DataManager.h"
#include "data/DataTypes.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/EnemyAnimatorHandler.h"
#include "enemy/EnemyWeaponSlotManager.h"
#include "enemy/path/GrimholdTestBuildPath.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/ik/RagdollUtility.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/motor/MotorTypes.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/ABManager.h"
#include "foundation/GameCommon.h"
#include "foundation/PoolManager.h"
#include "game/Archive.h"
#include "game/ArchiveSerializer.h"
#include "player/SaveEntity.h"

namespace {

using GrimholdTest::AIBehaviorBreakType;

// The shipped training enemy, built from its template with the shipped definitions and controller.
class EnemyContent : public enemytest::ShippedContent {
protected:
    static constexpr float dt = 1 / 60.f;

    void SetUp() override {
        enemytest::ShippedContent::SetUp();
        enemytest::RegisterTestTypes();
        engine::GameObject* managers = world.CreateGameObject("Managers");
        all = managers->AddComponent<AllEnemyManager>();
        pools = managers->AddComponent<PoolManager>();
        bundles = managers->AddComponent<ABManager>();
        bundles->IsUseAb = true;
    }
    void TearDown() override {
        SaveEntity::archiveLookup = nullptr;
        enemytest::ShippedContent::TearDown();
    }

    // The enemy template set up as the arena's training enemy, at the origin, started up (born,
    // registered, its lists delivered).
    SingleEnemyManager* Spawn(const std::function<void(SingleEnemyManager*)>& before = nullptr) {
        auto rig = engine::AssetReferences::Load<engine::GameObjectTemplate>(
            "Assets/AB/CommonPrefabs/Enemy/Swordsman.prefab");
        EXPECT_TRUE(rig);
        if (!rig) return nullptr;
        engine::GameObject* go = rig->Instantiate();
        auto* enemy = go->GetComponent<SingleEnemyManager>();
        enemy->characterID = 100;
        go->GetComponent<GrimholdTest::AIBehaviorManager>()->LogicName = "EnemyLogic_Training";
        go->GetComponent<SaveEntity>()->unique_Id = "TrainingEnemy";
        if (before) before(enemy);
        EXPECT_TRUE(
            world.StepUntil([&] { return enemy->isInit && enemy->_EnemyAttacker->allAttackList; }, 30));
        world.StepFrames(2, dt);
        return enemy;
    }
    // The state the base layer plays or cross-fades into.
    std::string State(SingleEnemyManager* enemy) {
        return enemy->anim->IsInTransition(0) ? enemy->anim->GetNextAnimatorStateInfo(0).name
                                              : enemy->anim->GetCurrentAnimatorStateInfo(0).name;
    }
    void Seconds(float s) { world.StepFrames(static_cast<int>(s / dt + 0.5f), dt); }

    AllEnemyManager* all = nullptr;
    PoolManager* pools = nullptr;
    ABManager* bundles = nullptr;
};

TEST_F(EnemyContent, TheTrainingEnemyStartsArmedWithItsAttacksAndHitReactions) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    EXPECT_EQ(all->GetManagerByObj(enemy->gameObject()), enemy);
    EXPECT_EQ(State(enemy), "Locomotion");

    // The attacks come from the definitions by id, with their combo link to the same definition.
    const auto& attacks = *enemy->_EnemyAttacker->allAttackList;
    ASSERT_EQ(attacks.size(), 3u);
    std::vector<int> ids;
    for (const auto& a : attacks) ids.push_back(a.Config->id);
    EXPECT_EQ(ids, (std::vector<int>{20000, 20001, 20002}));
    EXPECT_EQ(attacks[0].GetFirstAniName(), "Attack_Slash1");
    EXPECT_TRUE(attacks[0].Config->canCombo);
    EXPECT_EQ(attacks[0].Config->comboAttack, attacks[1].Config);
    EXPECT_FALSE(attacks[2].Config->CanBeParry);
    EXPECT_FALSE(attacks[2].Config->CanBeDefense);
    auto stored = GrimholdTest::DataAllCharacter::Instance().GetEnemyAttackConfigByID(20001);
    ASSERT_TRUE(stored.IsCompleted());
    EXPECT_EQ(stored.Result(), attacks[1].Config);

    ASSERT_TRUE(enemy->_EnemyAcceptAttack->_AcceptAttackConfig);
    EXPECT_EQ(enemy->_EnemyAcceptAttack->_AcceptAttackConfig->Id, 1);

    // Every state the attacks, the hit reactions and the death name is in the controller.
    std::vector<std::string> states = {"Hit_Front",
                                       "Hit_Back",
                                       "Hit_Left",
                                       "Hit_Right",
                                       "Dead",
                                       GameCommon::BeParryAniName,
                                       GameCommon::LocomotionAniName};
    for (const auto& a : attacks) states.push_back(a.GetFirstAniName());
    for (const auto& s : states)
        EXPECT_TRUE(enemy->anim->HasState(0, engine::Animator::StringToHash(s))) << s;

    // The sword in the hand is the held weapon, its volume registered under the hand's key.
    auto* rd = enemy->GetComponent<RangeDetection>();
    ASSERT_TRUE(rd);
    SetRangeDetection* volume = rd->GetDM("RightHandWeapon");
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->gameObject()->name(), "Sword");
    EXPECT_TRUE(volume->gameObject()->activeSelf());
    EXPECT_EQ(volume->DetectionUser.get(), enemy);
    EXPECT_FALSE(rd->IsOn("RightHandWeapon"));

    // It steers through its path follower; asked for nothing, it stands still and keeps its facing.
    ASSERT_TRUE(enemy->grimholdTestBuildPath);
    EXPECT_TRUE(enemy->_Seeker);
    const engine::Vector3 at = enemy->transform()->position();
    const engine::Vector3 facing = enemy->transform()->forward();
    world.StepFrames(30, dt);
    EXPECT_LT(engine::Vector3::Distance(enemy->transform()->position(), at), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(enemy->transform()->forward(), facing), 1e-4f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

// Every shipped enemy attack and hit reaction names states the enemy controller has, and every
// follow-up is an attack of the store; an attack's swing opens the hand's volume and closes it.
// The player executing the enemy stands a metre in front of it, stabbing it in the back a metre
// behind; a template without those points says so as the enemy starts.
TEST_F(EnemyContent, TheExecutionAndBackStabPointsStandInFrontAndBehind) {
    {
        engine::LogCapture log;
        SingleEnemyManager* enemy = Spawn();
        ASSERT_TRUE(enemy && enemy->executeCollider && enemy->backStabCollider);
        ASSERT_TRUE(enemy->executeCollider->ExecutePoint && enemy->backStabCollider->ExecutePoint);
        engine::Transform* self = enemy->transform();
        EXPECT_NEAR(self->InverseTransformPoint(enemy->executeCollider->ExecutePoint->position()).z, 1,
                    1e-4f);
        EXPECT_NEAR(self->InverseTransformPoint(enemy->backStabCollider->ExecutePoint->position()).z, -1,
                    1e-4f);
        EXPECT_FALSE(log.Contains("places the player on the enemy")) << log.Dump();
        engine::Object::Destroy(enemy->gameObject());
        world.StepFrames(1, dt);
    }
    engine::LogCapture log;
    SingleEnemyManager* bare = Spawn([](SingleEnemyManager* e) {
        e->ExecuteEnemyPos = nullptr;
        e->BackStabPosEnemyPos = nullptr;
    });
    ASSERT_TRUE(bare);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "Swordsman(Clone): no ExecuteEnemyPos, an execution places the player on the enemy"))
        << log.Dump();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "Swordsman(Clone): no BackStabPosEnemyPos, a back-stab places the player on the enemy"));
}

TEST_F(EnemyContent, EveryShippedAttackAndHitReactionPlaysAStateOfTheEnemyController) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    auto& store = GrimholdTest::DataAllCharacter::Instance();
    auto controller =
        std::dynamic_pointer_cast<engine::AnimatorController>(enemy->anim->runtimeAnimatorController());
    ASSERT_TRUE(controller);
    auto has = [&](const std::string& name) {
        return enemy->anim->HasState(0, engine::Animator::StringToHash(name));
    };
    ASSERT_GE(store.AllEnemyAttackConfigDic.size(), 3u);
    for (const auto& [id, base] : store.AllEnemyAttackConfigDic) {
        SCOPED_TRACE(id);
        auto config = std::dynamic_pointer_cast<EnemyAttackConfig>(base);
        ASSERT_TRUE(config);
        EnemyAttack attack(config);
        for (const auto& name : attack.allAnimName) EXPECT_TRUE(has(name)) << name;
        if (config->comboAttack) {
            EXPECT_TRUE(config->canCombo);
            EXPECT_EQ(store.AllEnemyAttackConfigDic.at(config->comboAttack->id), config->comboAttack);
        }
        EXPECT_LE(config->minimumDictanceNeedToAttack, config->maximumDictanceNeedToAttack);
        EXPECT_LE(config->minimumAttackAngle, config->maximumAttackAngle);
        EXPECT_GT(config->coolTime, 0);
        // The swing's state opens and closes the hand's volume.
        int opens = 0, closes = 0;
        for (const auto& layer : controller->layers)
            for (const auto& state : layer.states)
                if (state.name == attack.GetFirstAniName() && state.clip)
                    for (const auto& e : state.clip->events()) {
                        opens += e.functionName == "EnableCollider" && e.stringParameter == "RightHandWeapon";
                        closes +=
                            e.functionName == "DisableCollider" && e.stringParameter == "RightHandWeapon";
                    }
        EXPECT_EQ(opens, 1);
        EXPECT_EQ(closes, 1);
    }
    for (const auto& [id, reactions] : store.allAcceptAttackConfigsDic) {
        SCOPED_TRACE(id);
        for (const std::string* name :
             {&reactions->AniName_Front, &reactions->AniName_Front_L, &reactions->AniName_Front_R,
              &reactions->AniName_Back, &reactions->AniName_Back_L, &reactions->AniName_Back_R,
              &reactions->AniName_Left, &reactions->AniName_Right, &reactions->AniName_Fly,
              &reactions->AniName_Unbalance})
            EXPECT_TRUE(name->empty() || has(*name)) << *name;
    }
}

TEST_F(EnemyContent, AnAttackOpensItsHitVolumeAndComboWindowAndCoolsDown) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    EnemyAttacker* attacker = enemy->_EnemyAttacker.get();
    auto* rd = enemy->GetComponent<RangeDetection>();
    ASSERT_TRUE(attacker->HandleEnemyAttack(enemy, 20000));
    world.Step(dt);
    EXPECT_EQ(State(enemy), "Attack_Slash1");
    EXPECT_TRUE(enemy->isInteracting_Base());
    // Busy and outside the combo window: the follow-up is refused.
    Seconds(0.2f);
    EXPECT_FALSE(attacker->HandleEnemyAttack(enemy, 20001));
    Seconds(0.2f);  // 0.4 s into the swing
    EXPECT_TRUE(rd->IsOn("RightHandWeapon"));
    Seconds(0.25f);  // 0.65 s: the blade is away, the combo window open
    EXPECT_FALSE(rd->IsOn("RightHandWeapon"));
    EXPECT_TRUE(enemy->canDoCombo());
    EXPECT_FALSE(attacker->HandleEnemyAttack(enemy, 20000)) << "still cooling down";
    EXPECT_TRUE(attacker->HandleEnemyAttack(enemy, 20001));
    world.Step(dt);
    EXPECT_EQ(State(enemy), "Attack_Slash2");
    // The follow-up started a new action: the first swing's window closed with it.
    EXPECT_FALSE(enemy->canDoCombo());

    // The first attack comes back 2 s after its start, counted down by the scheduler.
    Seconds(1.2f);
    EXPECT_GT((*attacker->allAttackList)[0].currCoolTime, 0);
    EXPECT_FALSE(attacker->HandleEnemyAttack(enemy, 20000));
    Seconds(0.3f);
    EXPECT_LE((*attacker->allAttackList)[0].currCoolTime, 0);
    EXPECT_TRUE(attacker->HandleEnemyAttack(enemy, 20000));
}

TEST_F(EnemyContent, AHitReactionClosesAnOpenComboWindow) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(enemy->_EnemyAttacker->HandleEnemyAttack(enemy, 20000));
    Seconds(0.65f);
    ASSERT_TRUE(enemy->canDoCombo());
    auto* hero = world.CreateGameObject("Hero");
    hero->transform()->set_position({0, 0, 2});
    auto* from = hero->AddComponent<CharacterProperty>();
    from->InitHp(PropFloat(100, 0));
    AttackConfig blow;
    enemy->_EnemyAcceptAttack
        ->AttempAccpetAttack(from, enemy->enemyProperty.get(), &blow, nullptr, {0, 1, 0.3f}, {0, 0, -1})
        .Forget();
    world.Step(dt);
    EXPECT_EQ(State(enemy), "Hit_Front");
    EXPECT_FALSE(enemy->canDoCombo());
    EXPECT_EQ(enemy->enemyProperty->hp.current, 90);
}

// The registry drives every enemy each frame: not while its switch is off, nor after the scene
// reset emptied it (the enemies stay, standing still).
TEST_F(EnemyContent, OnlyTheRegistryDrivesTheEnemies) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    int updates = 0;
    enemy->_AIBehaviorManager->OnBehaviorEvent.Add(
        this, [&](SingleEnemyManager*, EnemyBehavior*, GrimholdTest::BehaviorEvent e,
                  GrimholdTest::AIBehaviorResult,
                  AIBehaviorBreakType) { updates += e == GrimholdTest::BehaviorEvent::Result; });
    ASSERT_TRUE(enemy->_EnemyAttacker->HandleEnemyAttack(enemy, 20000));
    float& cool = (*enemy->_EnemyAttacker->allAttackList)[0].currCoolTime;
    struct Phase {
        const char* name;
        std::function<void()> arrange;
        bool driven;
    } phases[] = {
        {"switched off", [this] { all->UpdateSwitch = false; }, false},
        {"switched on", [this] { all->UpdateSwitch = true; }, true},
        {"after the scene reset", [this] { all->OnClearScene(); }, false},
    };
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.name);
        p.arrange();
        updates = 0;
        const float before = cool;
        world.StepFrames(10, dt);
        EXPECT_EQ(updates > 0, p.driven);
        EXPECT_EQ(cool < before, p.driven);
    }
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
}

TEST_F(EnemyContent, DeathPlaysDeadOnceThenTheBodyGoesLimp) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    // A bone body the ragdoll takes over, held by the animation until then.
    auto* ragdoll = enemy->gameObject()->AddComponent<engine::RagdollUtility>();
    engine::GameObject* bone = world.CreateGameObject("Forearm", enemy->transform());
    bone->transform()->set_localPosition({0.4f, 1.2f, 0});
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->set_isKinematic(true);
    body->useGravity = false;
    enemy->ChangeCurrentHP(-1000);
    enemy->ChangeCurrentHP(-10);
    world.Step(dt);
    EXPECT_EQ(State(enemy), "Dead");
    EXPECT_EQ(enemy->dieCount, 1);
    EXPECT_FALSE(all->GetManagerByObj(enemy->gameObject()));
    Seconds(1.7f);
    EXPECT_TRUE(enemy->_Controller->enabled());
    Seconds(0.2f);  // past the death clip's end event
    EXPECT_FALSE(enemy->_Controller->enabled());
    EXPECT_FALSE(enemy->anim->enabled());
    EXPECT_EQ(log.Count("SetBodyDie"), 1);
    EXPECT_TRUE(ragdoll->isRagdoll());
    EXPECT_FALSE(body->isKinematic());
    const float height = bone->transform()->position().y;
    Seconds(0.2f);
    EXPECT_LT(bone->transform()->position().y, height - 0.05f) << "the bone falls";
}

TEST_F(EnemyContent, TheSaveRecordRoundTripsThroughTheArchiveRecord) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    auto* entity = enemy->GetComponent<SaveEntity>();
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->GetUId(), "TrainingEnemy");
    enemy->ChangeCurrentHP(-30);
    enemy->_Controller->Motor->SetPositionAndRotation({1.5f, 0, -2}, engine::Quaternion::Euler(0, 45, 0));
    world.Step(dt);
    const engine::Vector3 at = enemy->transform()->position();
    const engine::Quaternion facing = enemy->transform()->rotation();
    // The record goes into an archive file and comes back from it.
    Archive archive("1700000000.save", "qad");
    archive._unChangeOnRelivPlayerValue[entity->GetUId()] = entity->PackageInfo();
    Archive read;
    std::string error;
    ASSERT_TRUE(ArchiveSerializer::Read(ArchiveSerializer::Write(archive), read, error)) << error;
    nlohmann::json& stored = read._unChangeOnRelivPlayerValue.at("TrainingEnemy");

    // A second enemy of the same id restores the record one frame after its birth.
    SaveEntity::archiveLookup = [&stored](const std::string& id) -> const nlohmann::json* {
        return id == "TrainingEnemy" ? &stored : nullptr;
    };
    SingleEnemyManager* again = Spawn();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->enemyProperty->hp.current, 70);
    EXPECT_LT(engine::Vector3::Distance(again->transform()->position(), at), 1e-4f);
    EXPECT_GT(std::abs(engine::Quaternion::Dot(again->transform()->rotation(), facing)), 1 - 1e-5f);
    EXPECT_EQ(again->dieCount, 0);

    // A record of a dead enemy kills it at once.
    stored[0]["floatparms"][0] = 0;
    SingleEnemyManager* dead = Spawn();
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->dieCount, 1);
    EXPECT_FALSE(all->GetManagerByObj(dead->gameObject()));
}

// Two arrow events in one frame both wait for the arrow template; the hand ends with one arrow,
// and only one is taken from the pool.
TEST_F(EnemyContent, TheHandHoldsOneArrowAndKeepsItUntilItIsShot) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    auto* handler = static_cast<EnemyAnimatorHandler*>(enemy->_AnimatiorHandler.get());
    EnemyAttacker* attacker = enemy->_EnemyAttacker.get();
    enemy->gameObject()->SendMessage("TakeArrowFromPool");
    enemy->gameObject()->SendMessage("TakeArrowFromPool");
    EXPECT_FALSE(attacker->curPreShotArrow) << "the template is still being waited for";
    world.StepFrames(3, dt);
    Arrow* arrow = attacker->curPreShotArrow.get();
    ASSERT_TRUE(arrow);
    auto* pool = pools->GetConfig("WoodArrow");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->ItemsInUse(), 1);
    // Another event with the arrow in hand takes nothing.
    handler->TakeArrowFromPool().Forget();
    world.StepFrames(3, dt);
    EXPECT_EQ(pool->ItemsInUse(), 1);
    EXPECT_EQ(attacker->curPreShotArrow.get(), arrow);

    // The after-shot event of an arrow not yet shot leaves it in the hand.
    handler->HandleAfterShotArrow();
    EXPECT_EQ(attacker->curPreShotArrow.get(), arrow);
    attacker->curShotArrowPower = 5;
    attacker->HandleShotArrow().Forget();
    world.Step(dt);
    EXPECT_EQ(arrow->currentArrowState, Arrow::ArrowState::Fly);
    EXPECT_FALSE(attacker->curPreShotArrow);
    handler->HandleAfterShotArrow();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(EnemyContent, AnArrowThatCannotBeLoadedOrAHandGoneDuringTheWaitTakesNothing) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    // Without bundles the template never comes.
    bundles->IsUseAb = false;
    enemy->gameObject()->SendMessage("TakeArrowFromPool");
    world.StepFrames(3, dt);
    EXPECT_FALSE(enemy->_EnemyAttacker->curPreShotArrow);
    EXPECT_FALSE(pools->GetConfig("WoodArrow"));

    // The enemy destroyed while the template is being waited for.
    bundles->IsUseAb = true;
    enemy->gameObject()->SendMessage("TakeArrowFromPool");
    engine::Object::Destroy(enemy->gameObject());
    world.StepFrames(3, dt);
    auto* pool = pools->GetConfig("WoodArrow");
    EXPECT_TRUE(!pool || pool->ItemsInUse() == 0);
}

// The flying-prop event launches the prop of a flying-prop attack only.
TEST_F(EnemyContent, OnlyAFlyingPropAttackLaunchesItsProp) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    EnemyAttacker* attacker = enemy->_EnemyAttacker.get();
    auto fly = std::make_shared<EnemyAttackConfig>();
    fly->id = 1;
    fly->AttackAnimtionName = "Attack_Slash1";
    fly->FxPath = EnemyAnimatorHandler::ArrowPath;
    struct Case {
        const char* name;
        AttackType type;
        int lent;
    } cases[] = {{"common", AttackType::Common, 0},
                 {"with effect", AttackType::SetFX, 0},
                 {"flying", AttackType::FlyProp, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fly->type = c.type;
        attacker->HandlerAllAttackListInit({fly});
        attacker->SetCurrEnemyAttack(&attacker->allAttackList->front());
        enemy->gameObject()->SendMessage("FireFlyProp");
        world.StepFrames(3, dt);
        auto* pool = pools->GetConfig("WoodArrow");
        EXPECT_EQ(pool ? pool->ItemsInUse() : 0, c.lent);
    }
    // With no attack list at all the event launches nothing.
    attacker->allAttackList.reset();
    enemy->gameObject()->SendMessage("FireFlyProp");
    world.StepFrames(3, dt);
    EXPECT_EQ(pools->GetConfig("WoodArrow")->ItemsInUse(), 1);
}

TEST_F(EnemyContent, ABeParryRaisedUnderBuff6005IsServicedAtTheNextStep) {
    SingleEnemyManager* enemy = Spawn();
    ASSERT_TRUE(enemy);
    GrimholdTest::AIBehaviorManager* scheduler = enemy->_AIBehaviorManager.get();
    std::vector<AIBehaviorBreakType> serviced;
    scheduler->OnBehaviorEvent.Add(this,
                                   [&](SingleEnemyManager*, EnemyBehavior*, GrimholdTest::BehaviorEvent e,
                                       GrimholdTest::AIBehaviorResult, AIBehaviorBreakType kind) {
                                       if (e == GrimholdTest::BehaviorEvent::Interrupt)
                                           serviced.push_back(kind);
                                   });
    enemy->_BuffManager->AddBuff(GrimholdTest::AIBehaviorManager::HoldBreakBuffId, enemy->gameObject(),
                                 enemy->gameObject());
    ASSERT_TRUE(enemy->HasBuff(GrimholdTest::AIBehaviorManager::HoldBreakBuffId));
    // What the player's successful parry does, between two steps.
    scheduler->SetBehaviorBreakState(AIBehaviorBreakType::LostSightTarget, true);
    scheduler->SetBehaviorBreakState(AIBehaviorBreakType::BeParry, true);
    world.Step(dt);
    EXPECT_EQ(serviced, (std::vector<AIBehaviorBreakType>{AIBehaviorBreakType::BeParry}));
    EXPECT_FALSE(scheduler->GetBehaviorBreakState(AIBehaviorBreakType::BeParry));
    world.Step(dt);
    EXPECT_EQ(serviced.size(), 1u);
}

}  // namespace
