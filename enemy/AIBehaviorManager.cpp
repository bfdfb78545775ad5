/*
 * Runs one enemy's behaviour tree frame by frame. Init creates the set-up component named by
 * LogicName and links the standing nodes into the top list; OnUpdate then counts cool-downs, walks
 * the list and resets the interrupt table, in that order. Interrupt flags raised before or during
 * a walk therefore last until that walk ends, and CheckBreak must run within it to service them. A
 * step that throws ends the battle, drops the nodes and runs Init again, until too many failures
 * come in a row. Callbacks may edit the lists mid-walk, so the walks look their node up again
 * after calling out.
 */
#include "enemy/AIBehaviorManager.h"

#include <algorithm>
#include <exception>

#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyLogic.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace GrimholdTest {

namespace {
using Ptr = EnemyBehavior::Ptr;

// Matches by address and returns end() when the node is gone. The walks use it to get a fresh
// iterator, since a callback may have invalidated the old one.
EnemyBehavior::List::iterator Find(EnemyBehavior::List& list, const EnemyBehavior* node) {
    return std::find_if(list.begin(), list.end(), [node](const Ptr& p) { return p.get() == node; });
}

// Null nodes are copied to the output too, so users of the result must test each entry.
void Flatten(const Ptr& node, std::vector<Ptr>& out) {
    out.push_back(node);
    if (!node || !node->SubBehaviorList()) return;
    for (const auto& child : *node->SubBehaviorList()) Flatten(child, out);
}
}  // namespace

bool AIBehaviorManager::Init(SingleEnemyManager* enemy) {
    _SingleEnemyManager = enemy;
    // Handlers, flags and parameters start empty. The table is filled by the first
    // ResetBehaviorBreakState, so a flag set before then is logged and dropped.
    BehaviorBreakFun.clear();
    BehaviorBreakStateDic.clear();
    BehaviorBreakStateDicParm.clear();
    const std::string name =
        enemy && enemy->gameObject() ? enemy->gameObject()->name() : gameObject()->name();
    // An empty name also counts as blank, because all_of is true for an empty range. This path
    // returns true without building anything and leaves isHandling as it was.
    if (std::all_of(LogicName.begin(), LogicName.end(), [](unsigned char c) { return std::isspace(c); })) {
        engine::Log::Error("请检查当前配置：" + name);
        return true;
    }
    // A rebuild must remove the previous set-up component first, or the object would carry two.
    if (enemy3) {
        engine::Object::DestroyImmediate(enemy3.get());
        enemy3.Reset();
    }
    const engine::TypeInfo* logicType = engine::TypeRegistry::Instance().Find(LogicName);
    const engine::TypeInfo* baseType = engine::TypeRegistry::Instance().Of<EnemyLogic>();
    if (!logicType || !baseType || !logicType->IsA(baseType) || !logicType->create) {
        engine::Log::Error("{0}: LogicName {1} names no enemy set-up class", name, LogicName);
        return false;
    }
    auto* logic = dynamic_cast<EnemyLogic*>(gameObject()->AddComponent(LogicName));
    if (!logic) return false;
    enemy3 = logic;
    // The set-up runs before the nodes are linked, so nodes it assigns to the members are picked
    // up below; members left null are skipped.
    logic->Init(this);
    // Each push goes to the front, so the walk order is the reverse of these calls: patrol, ears,
    // eyes, then anything the set-up linked itself, and the brain last.
    AddFirstTopEnemyBehavior(eyesBehavior);
    AddFirstTopEnemyBehavior(earsBehavior);
    AddFirstTopEnemyBehavior(patrolBehavior);
    AddLastTopEnemyBehavior(brainBehavior);
    isHandling = true;
    return true;
}

void AIBehaviorManager::OnUpdate(float delta) {
    // While either switch is off the cool-downs stand still too, and raised interrupt flags are
    // kept.
    if (!isHandling || !isUpDate) return;
    try {
        HandAttackInterval(delta);
        HandleBehavior(delta);
        // Must follow the walk: resetting earlier would wipe the flags before a node could service
        // them.
        ResetBehaviorBreakState();
        reInitCount = 0;  // only failures in a row give the enemy up
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
        // The battle ends with its root: left set, the flag would keep the rebuilt brain from ever
        // raising find-target or lost-sight again.
        EndBattleAfterFailure();
        // Start again from an empty top list, so a failing set-up does not pile up standing nodes,
        // and give the enemy up once it keeps failing.
        TopBehaviorList.reset();
        // Released only after EndBattleAfterFailure, which needs the battle root to finish its
        // acts.
        battleBehavior.reset();
        eyesBehavior.reset();
        earsBehavior.reset();
        patrolBehavior.reset();
        brainBehavior.reset();
        // With MaxReInit at 3, the first three failures in a row rebuild the enemy and the fourth
        // stops it.
        if (++reInitCount > MaxReInit) {
            engine::Log::Error("{0}: AI failed {1} times, stopped", gameObject()->name(), reInitCount);
            isHandling = false;
            return;
        }
        // Cleared before Init so that a set-up that fails leaves the scheduler idle.
        isHandling = false;
        Init(_SingleEnemyManager.get());
    }
}

// Prepares a node without linking it: creates the top list if needed, remembers a Battle node as
// the battle root and sets level and owner. The First and Last variants do the linking.
void AIBehaviorManager::AddTopEnemyBehavior(const Ptr& node) {
    if (!node) return;
    if (!TopBehaviorList) TopBehaviorList.emplace();
    if (node->_BehaviorType == BehaviorType::Battle) battleBehavior = node;
    node->Level = 1;
    node->_AiBehaviorManager = this;
}

void AIBehaviorManager::AddFirstTopEnemyBehavior(const Ptr& node, bool) {
    AddTopEnemyBehavior(node);
    if (node) TopBehaviorList->push_front(node);
}

void AIBehaviorManager::AddLastTopEnemyBehavior(const Ptr& node, bool) {
    AddTopEnemyBehavior(node);
    if (node) TopBehaviorList->push_back(node);
}

std::optional<std::vector<Ptr>> AIBehaviorManager::GetCurrBehaviorList() const {
    if (!TopBehaviorList) return std::nullopt;
    std::vector<Ptr> all;
    for (const auto& node : *TopBehaviorList) Flatten(node, all);
    return all;
}

// One handler per kind: a later registration replaces the earlier one.
void AIBehaviorManager::BehaviorBreakFunReg(AIBehaviorBreakType kind, BreakFun handler) {
    BehaviorBreakFun[kind] = std::move(handler);
}

// Rebuilds the table with every flag down. Kinds left out, such as LostTarget or InFall, cannot be
// raised. Stored parameters are not touched.
void AIBehaviorManager::ResetBehaviorBreakState() {
    constexpr auto C = BehaviorBreakLevel::Comom;
    constexpr auto Q = BehaviorBreakLevel::QiangZhiZhongDuan;
    BehaviorBreakStateDic = {
        {AIBehaviorBreakType::UseItem, {C, false}},         {AIBehaviorBreakType::FindTarget, {C, false}},
        {AIBehaviorBreakType::StopMove, {C, false}},        {AIBehaviorBreakType::LookAtTarget, {C, false}},
        {AIBehaviorBreakType::LostSightTarget, {C, false}}, {AIBehaviorBreakType::BeParry, {Q, false}},
        {AIBehaviorBreakType::Damaged, {Q, false}},         {AIBehaviorBreakType::CheckBuff, {C, false}},
    };
}

// The pointer leads into the table and is valid only until the table is next rebuilt.
BehaviorBreakState* AIBehaviorManager::FindBreak(AIBehaviorBreakType kind) {
    for (auto& [k, state] : BehaviorBreakStateDic)
        if (k == kind) return &state;
    return nullptr;
}

void AIBehaviorManager::SetBehaviorBreakState(AIBehaviorBreakType kind, bool state) {
    engine::Log::Message("触发了中断：{0}，{1}", ToString(kind), state ? "True" : "False");
    BehaviorBreakState* entry = FindBreak(kind);
    if (!entry) {
        // A kind the table does not hold (or a table not filled yet) is ignored.
        engine::Log::Error("{0}: interrupt {1} has no table entry", gameObject()->name(), ToString(kind));
        return;
    }
    entry->_Breakstate = state;
}

// The parameters are stored before the flag goes up, so a handler that sees the flag also finds
// them.
void AIBehaviorManager::SetBehaviorBreakState(AIBehaviorBreakType kind, bool state, BreakParms parm) {
    BehaviorBreakStateDicParm[kind] = std::move(parm);
    SetBehaviorBreakState(kind, state);
}

// Sets a flag like SetBehaviorBreakState but without logging, and ignores a kind that has no
// entry.
void AIBehaviorManager::ChangeBreakState(AIBehaviorBreakType kind, bool state) {
    if (BehaviorBreakState* entry = FindBreak(kind)) entry->_Breakstate = state;
}

bool AIBehaviorManager::GetBehaviorBreakState(AIBehaviorBreakType kind) const {
    for (const auto& [k, state] : BehaviorBreakStateDic)
        if (k == kind) return state._Breakstate;
    return false;
}

// Services raised flags in table order. The flags stay up afterwards, so a second call in the same
// step runs the handlers again unless something lowers them.
void AIBehaviorManager::CheckBreak() {
    const bool held = _SingleEnemyManager && _SingleEnemyManager->HasBuff(HoldBreakBuffId);
    // Works on a copy because a handler may rebuild the table; flags it changes do not affect this
    // pass.
    const BreakTable table = BehaviorBreakStateDic;
    for (const auto& [kind, state] : table) {
        if (!state._Breakstate) continue;
        // With the hold buff on, a raised FindTarget is skipped while Damaged and BeParry still go
        // through.
        if (state.level == BehaviorBreakLevel::Comom && held) continue;
        if (TryBehaviorBreakFun(kind))
            Report(updating_, BehaviorEvent::Interrupt, AIBehaviorResult::None, kind);
    }
}

bool AIBehaviorManager::TryBehaviorBreakFun(AIBehaviorBreakType kind) {
    auto it = BehaviorBreakFun.find(kind);
    // An empty handler counts as none, and the false result keeps CheckBreak from reporting an
    // interrupt.
    if (it == BehaviorBreakFun.end() || !it->second) return false;
    auto parm = BehaviorBreakStateDicParm.find(kind);
    // The handler may register handlers; it runs from a copy.
    BreakFun handler = it->second;
    handler(this, parm == BehaviorBreakStateDicParm.end() ? nullptr : &parm->second);
    return true;
}

void AIBehaviorManager::HandAttackInterval(float delta) {
    EnemyAttacker* attacker = _SingleEnemyManager ? _SingleEnemyManager->_EnemyAttacker.get() : nullptr;
    if (!attacker || !attacker->allAttackList) return;
    // There is no clamp at zero: 0.1 left with a delta of 0.25 becomes -0.15 and then stays there.
    // Readers should test for <= 0, not for equality.
    for (auto& attack : *attacker->allAttackList)
        if (attack.currCoolTime > 0) attack.currCoolTime -= delta;
}

void AIBehaviorManager::Report(EnemyBehavior* node, BehaviorEvent e, AIBehaviorResult r,
                               AIBehaviorBreakType kind) {
    if (OnBehaviorEvent) OnBehaviorEvent.Raise(_SingleEnemyManager.get(), node, e, r, kind);
}

AIBehaviorResult AIBehaviorManager::StartAndUpdate(const Ptr& node, float delta) {
    if (!node->isHandlerStart) {
        // Set before OnStart, so a node whose start throws is not started twice.
        node->isHandlerStart = true;
        Report(node.get(), BehaviorEvent::Start);
        node->OnStart();
    }
    // Saved and restored so that a nested update gives the outer node back. CheckBreak names
    // updating_ in its reports, so it must also be restored when the update throws.
    EnemyBehavior* outer = updating_;
    updating_ = node.get();
    AIBehaviorResult r;
    try {
        r = node->OnUpdate(delta);
    } catch (...) {
        updating_ = outer;
        throw;
    }
    updating_ = outer;
    Report(node.get(), BehaviorEvent::Result, r);
    return r;
}

// Walks the top nodes. Unlike in the child walk below, a Success here does not end the frame: with
// A, B, C and B succeeding, B is unlinked and C still runs in the same step.
void AIBehaviorManager::HandleBehavior(float delta) {
    if (!TopBehaviorList) return;
    auto it = TopBehaviorList->begin();
    while (TopBehaviorList && it != TopBehaviorList->end()) {
        // The shared pointer keeps the node alive even if a callback removes it from the list.
        Ptr node = *it;
        if (!node) {
            ++it;
            continue;
        }
        AIBehaviorResult r = StartAndUpdate(node, delta);
        // Handlers run inside the update may have changed the list; a node taken out of it ends
        // the walk for this frame.
        if (!TopBehaviorList) return;
        it = Find(*TopBehaviorList, node.get());
        if (it == TopBehaviorList->end()) return;
        switch (r) {
            case AIBehaviorResult::Continue:
                if (node->SubBehaviorList()) {
                    HandleBehavior(node, delta);
                    // Break makes a running node exclusive: the nodes after it wait until it ends.
                    if (node->CurrentSiblingInterrupt == EnemyBehavior::SiblingInterrupt::Break) return;
                    if (!TopBehaviorList) return;
                    it = Find(*TopBehaviorList, node.get());
                    if (it == TopBehaviorList->end()) return;
                }
                ++it;
                break;
            case AIBehaviorResult::Failed:
                return;
            case AIBehaviorResult::Success: {
                node->OnFinish();
                if (!TopBehaviorList) return;
                it = Find(*TopBehaviorList, node.get());
                if (it == TopBehaviorList->end()) return;
                auto next = std::next(it);
                // The walk goes on at the node that followed; one appended after the last node runs
                // from the next frame.
                EnemyBehavior* following = next == TopBehaviorList->end() ? nullptr : next->get();
                // Copied before the erase. AfterRemove runs once the node is unlinked and its End
                // reported, so it can link a replacement.
                auto after = node->AfterRemove;
                TopBehaviorList->erase(it);
                Report(node.get(), BehaviorEvent::End, r);
                if (after) after();
                if (!TopBehaviorList || !following) return;
                // If a callback removed the following node, this yields end() and the loop stops.
                it = Find(*TopBehaviorList, following);
                break;
            }
            default:
                ++it;
                break;
        }
    }
}

// Walks one level of children and recurses into those that continue. Children that continue run
// side by side, but a Success ends this level for the frame: with A then B and A succeeding, B
// gets its turn in the next step.
void AIBehaviorManager::HandleBehavior(const Ptr& parent, float delta) {
    // A reference to the parent's own optional, so the checks below notice when a callback resets
    // the list.
    auto& list = parent->SubBehaviorList();
    if (!list || list->empty()) return;
    auto it = list->begin();
    while (list && it != list->end()) {
        Ptr child = *it;
        if (!child) {
            ++it;
            continue;
        }
        AIBehaviorResult r = StartAndUpdate(child, delta);
        if (!list) return;
        it = Find(*list, child.get());
        // Success is handled before this is tested, so a child that left the list during its
        // update still gets OnFinish, but no End report or AfterRemove.
        const bool stillIn = it != list->end();
        if (r == AIBehaviorResult::Success) {
            child->OnFinish();
            if (!list) return;
            it = Find(*list, child.get());
            if (it != list->end()) {
                auto after = child->AfterRemove;
                list->erase(it);
                Report(child.get(), BehaviorEvent::End, r);
                if (after) after();
            }
            return;
        }
        if (!stillIn) return;
        if (r == AIBehaviorResult::Continue) {
            HandleBehavior(child, delta);
            if (child->CurrentSiblingInterrupt == EnemyBehavior::SiblingInterrupt::Break) return;
            if (!list) return;
            it = Find(*list, child.get());
            if (it == list->end()) return;
        } else if (r == AIBehaviorResult::Failed) {
            return;
        }
        ++it;
    }
}

void AIBehaviorManager::ClearTopEnemyAction() {
    if (TopBehaviorList) {
        // Iterates over a copy because OnFinish may edit the top list. AfterRemove is not called
        // and no End is reported on this path.
        EnemyBehavior::List nodes = *TopBehaviorList;
        for (const auto& node : nodes) {
            if (!node) continue;
            node->OnFinish();
            node->ClearSubEnemyAction();
        }
    }
    TopBehaviorList.emplace();
}

void AIBehaviorManager::ClearBattleBehavior() {
    // Without a battle root nothing changes, not even isBattle.
    if (!battleBehavior) return;
    battleBehavior->ClearSubEnemyAction();
    if (TopBehaviorList) {
        auto it = Find(*TopBehaviorList, battleBehavior.get());
        if (it != TopBehaviorList->end()) TopBehaviorList->erase(it);
    }
    if (_SingleEnemyManager) _SingleEnemyManager->isBattle = false;
}

void AIBehaviorManager::EndBattleAfterFailure() {
    try {
        ClearBattleBehavior();
    } catch (const std::exception& e) {
        // The acts being finished may be what failed: the battle ends all the same.
        engine::Log::Error("{0}", e.what());
    }
    // Repeated here because ClearBattleBehavior skips it when there is no root or when it throws.
    if (_SingleEnemyManager) _SingleEnemyManager->isBattle = false;
}

void AIBehaviorManager::ClearBattleBehaviorSub() {
    if (!battleBehavior || !battleBehavior->HasChildren()) return;
    // A copy, since finishing a child may change the root's list.
    EnemyBehavior::List children = *battleBehavior->SubBehaviorList();
    for (const auto& child : children) {
        if (!child) continue;
        child->OnFinish();
        child->ClearSubEnemyAction();
    }
}

void AIBehaviorManager::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("LogicName", LogicName);
    v("isUpDate", isUpDate);
    v("isHandling", isHandling);
    // What follows is derived or diagnostic and is written only, so loading does not restore
    // reInitCount.
    if (v.Loading()) return;
    // The debug text of every node, in walk order.
    std::vector<std::string> behaviors;
    if (auto all = GetCurrBehaviorList())
        for (const auto& node : *all)
            if (node) behaviors.push_back(node->ToString());
    v("behaviors", behaviors);
    v("reInitCount", reInitCount);
}

}  // namespace GrimholdTest
