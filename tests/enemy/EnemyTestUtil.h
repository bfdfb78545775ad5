/*
 * Supplies scripted behavior nodes, small enemy set-ups and two fixtures that wire an enemy by
 * hand, so tests can drive single parts without the start-up routine. Nodes write what happens to
 * them into the fixture's journal, which a test reads back to check order and counts. EnemyParts
 * builds on SchedulerFixture, adding health, attacks and the registry to the same enemy. The world
 * creates the objects and components, and the fixtures keep plain pointers to them.
 */
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "character/Buff.h"
#include "character/BuffManager.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyLogic.h"
#include "enemy/EnemyProperty.h"
#include "enemy/EnemyTypes.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace enemytest {

using GrimholdTest::AIBehaviorResult;
using SI = EnemyBehavior::SiblingInterrupt;

// A node that plays back the results it is given (its last one from then on) and writes what
// happened to it into a shared journal.
class Scripted : public EnemyBehavior {
public:
    // Needs at least one result, since each update reads the front of the queue. The journal is
    // borrowed and must outlive the node.
    Scripted(std::string n, std::vector<std::string>* j, std::deque<AIBehaviorResult> r, SI si = SI::Common)
        : EnemyBehavior(0, si), name(std::move(n)), journal(j), results(std::move(r)) {}
    std::string name;
    std::vector<std::string>* journal;
    std::deque<AIBehaviorResult> results;
    // Optional hook, run in the middle of an update: after the journal line is written and before
    // the result is taken. Tests use it to change the world while a walk is going on.
    std::function<void()> during;

    void OnStart() override { journal->push_back(name + ":start"); }
    void OnFinish() override {
        // The line is written before the base does its own finishing, so it comes ahead of
        // anything that work may cause to be journaled.
        journal->push_back(name + ":finish");
        EnemyBehavior::OnFinish();
    }
    AIBehaviorResult OnUpdate(float) override {
        journal->push_back(name + ":update");
        if (during) during();
        AIBehaviorResult r = results.front();
        // The last result is never removed. Given two results, the first update returns the first
        // and drops it, and each later update returns the second.
        if (results.size() > 1) results.pop_front();
        return r;
    }
};

// The test enemies' set-up: the base's standing brain and nothing else.
class TestLogic : public EnemyLogic {
public:
    void InitPatrol(GrimholdTest::AIBehaviorManager*) override {}
    void InitEyes(GrimholdTest::AIBehaviorManager*) override {}
    void Init(GrimholdTest::AIBehaviorManager* manager) override {
        EnemyLogic::Init(manager);
        // The break state is reset after the base set-up, so the reset sees the brain already in
        // place.
        manager->ResetBehaviorBreakState();
    }
};

// A set-up whose standing node fails every step.
class ThrowingNode : public EnemyBehavior {
public:
    using EnemyBehavior::EnemyBehavior;
    // Fails by throwing instead of returning a result, which puts the handling of the exception on
    // whoever drives the node.
    AIBehaviorResult OnUpdate(float) override { throw std::runtime_error("node failed"); }
};
class FailingLogic : public EnemyLogic {
public:
    void InitPatrol(GrimholdTest::AIBehaviorManager*) override {}
    void InitEyes(GrimholdTest::AIBehaviorManager*) override {}
    // Puts the throwing node in as the brain without calling the base, so no working brain is
    // installed.
    void InitBrain(GrimholdTest::AIBehaviorManager* manager) override {
        manager->brainBehavior = std::make_shared<ThrowingNode>(1.f, SI::Common);
    }
};

// Makes the two set-ups available by name. It runs in the set-up of every test, so registering the
// same names repeatedly has to be harmless.
inline void RegisterTestTypes() {
    RegisterEnemyTypes();
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<TestLogic, EnemyLogic>("TestLogic");
    registry.Register<FailingLogic, EnemyLogic>("FailingLogic");
}

// One bare enemy: its manager, buffs and scheduler, without the start-up routine.
class SchedulerFixture : public ::testing::Test {
public:
    static constexpr float dt = 1 / 60.f;
    void SetUp() override {
        RegisterTestTypes();
        go = world.CreateGameObject("Enemy");
        buffs = go->AddComponent<BuffManager>();
        scheduler = go->AddComponent<GrimholdTest::AIBehaviorManager>();
        enemy = go->AddComponent<SingleEnemyManager>();
        // Stays off until a test turns it on, so the enemy isn't treated as initialised while it
        // is only partly wired.
        enemy->isInit = false;
        enemy->_BuffManager = buffs;
        enemy->_AIBehaviorManager = scheduler;
        scheduler->_SingleEnemyManager = enemy;
        scheduler->isHandling = true;
        scheduler->ResetBehaviorBreakState();
    }
    std::shared_ptr<Scripted> Node(const std::string& name, std::deque<AIBehaviorResult> r,
                                   SI si = SI::Common) {
        return std::make_shared<Scripted>(name, &journal, std::move(r), si);
    }
    // Puts the buff straight into the current list, past whatever the manager does when it adds
    // one; only its id is set here.
    void GiveBuff(int id) {
        auto buff = std::make_shared<Buff>(nullptr, go, go);
        buff->id = id;
        buffs->currBuffs.push_back(buff);
    }
    // Runs one frame and returns a copy of what that frame alone wrote, as the journal is emptied
    // first.
    std::vector<std::string> Step() {
        journal.clear();
        scheduler->OnUpdate(dt);
        return journal;
    }

    engine::World world;
    engine::GameObject* go = nullptr;
    BuffManager* buffs = nullptr;
    GrimholdTest::AIBehaviorManager* scheduler = nullptr;
    SingleEnemyManager* enemy = nullptr;
    std::vector<std::string> journal;
};

// A bare enemy with statistics and an attacker, plus the registry, without the start-up routine.
class EnemyParts : public SchedulerFixture {
public:
    void SetUp() override {
        // The base set-up comes first because it creates the object and the manager that the lines
        // below extend and link.
        SchedulerFixture::SetUp();
        all = world.CreateGameObject("Enemies")->AddComponent<AllEnemyManager>();
        prop = go->AddComponent<EnemyProperty>();
        attacker = go->AddComponent<EnemyAttacker>();
        enemy->enemyProperty = prop;
        enemy->_EnemyAttacker = attacker;
        prop->_SingleEnemyManager = enemy;
        attacker->_SingleEnemyManager = enemy;
        prop->InitHp(PropFloat(50, 0));
        all->RegisteredEnemy(go, enemy);
    }
    std::shared_ptr<EnemyAttackConfig> Attack(int id, float cool) {
        auto c = std::make_shared<EnemyAttackConfig>();
        c->id = id;
        c->coolTime = cool;
        // The doubled bar is deliberate input for the name splitter: id 2 gives "Attack2||b",
        // which has an empty middle piece.
        c->AttackAnimtionName = "Attack" + std::to_string(id) + "||b";
        return c;
    }
    AllEnemyManager* all = nullptr;
    EnemyProperty* prop = nullptr;
    EnemyAttacker* attacker = nullptr;
};

}  // namespace enemytest
