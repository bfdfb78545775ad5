/*
 * Implements the base behaviour node: linking children, running start and finish callbacks, and
 * reaching the enemy's parts through the scheduler. A parent owns its children by shared pointer,
 * while each child points back weakly, so a tree frees itself without a cycle. Linking copies the
 * parent's scheduler reference into the child, and the part getters resolve everything from that
 * reference at call time. Finishing a node finishes its children as well, and the default update
 * keeps a node running as long as it has children.
 */
#include "enemy/EnemyBehavior.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "enemy/AIBehaviorManager.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using GrimholdTest::AIBehaviorResult;

EnemyBehavior::EnemyBehavior(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt)
    : lifeCycle(_lifeCycle), CurrentSiblingInterrupt(currentSiblingInterrupt) {}

// Demangles the dynamic type and drops its namespace, so GrimholdTest::Foo becomes Foo. If
// demangling fails, the raw type name is used.
std::string EnemyBehavior::KindName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates with malloc, so the buffer goes back through free, after its text
    // has been copied into name. Freeing null does nothing.
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string EnemyBehavior::ToString() const {
    std::string text = fmt::format("\t  {0}\n", KindName());
    if (auto* t = target()) text += "目标:" + t->gameObject()->name() + "\n";
    text += fmt::format("层级:{0}\n", Level);
    text += fmt::format("生命周期:{0}\n", lifeCycle);
    if (auto parent = Parent.lock()) text += fmt::format("父行为:{0}\n", parent->KindName());
    text += fmt::format("子行为数量:{0}\n", GetSubBehaviorNum());
    return text;
}

std::string EnemyBehavior::TargetName() const {
    auto* t = target();
    return t ? t->gameObject()->name() : "null";
}

std::string EnemyBehavior::ParentName() const {
    auto parent = Parent.lock();
    return parent ? parent->KindName() : "null";
}

std::string EnemyBehavior::CommonText() const {
    return fmt::format("\t  {0}\n  target:{1}\n  Level:{2}\n  lifeCycle:{3}\n  Parent:{4}\n", KindName(),
                       TargetName(), Level, lifeCycle, ParentName());
}

void EnemyBehavior::OnStart() {
    if (OnStartAc) OnStartAc();
}

// The node's own callback runs first, while its children are still linked.
void EnemyBehavior::OnFinish() {
    if (OnFinishAc) OnFinishAc();
    if (HasChildren()) ClearSubEnemyAction();
}

AIBehaviorResult EnemyBehavior::OnUpdate(float) {
    if (!isHandlerStart) OnStart();
    return DefaultOnUpdate();
}

// Drops the links and the children without calling any finish callback.
void EnemyBehavior::Reset() {
    _AiBehaviorManager.Reset();
    lifeCycle = 0;
    Level = 0;
    Parent.reset();
    subBehaviorList_.reset();
}

// Sets the links but does not insert the node; the First and Last variants do that.
void EnemyBehavior::AddSubEnemyBehavior(const Ptr& node) {
    if (!subBehaviorList_) subBehaviorList_.emplace();
    // weak_from_this yields an empty pointer unless this node is itself held by a shared_ptr.
    node->Parent = weak_from_this();
    // Adds to the child's own Level: a child at 0 under a parent at 2 gets 3. Descendants the
    // child already has keep their levels.
    node->Level += Level + 1;
    node->_AiBehaviorManager = _AiBehaviorManager;
}

void EnemyBehavior::AddFirstSubEnemyBehavior(const Ptr& node) {
    AddSubEnemyBehavior(node);
    subBehaviorList_->push_front(node);
}

void EnemyBehavior::AddLastSubEnemyBehavior(const Ptr& node) {
    AddSubEnemyBehavior(node);
    subBehaviorList_->push_back(node);
}

// Unlinks without finishing the child. Erasing may release its last owner, so a caller passing
// itself needs another owner to stay alive.
void EnemyBehavior::RemoveParentSubBehavior(const EnemyBehavior* subbehavior) {
    auto parent = Parent.lock();
    if (!parent || !parent->subBehaviorList_) return;
    auto& list = *parent->subBehaviorList_;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ptr& p) { return p.get() == subbehavior; });
    if (it != list.end()) list.erase(it);
}

EnemyBehavior::Ptr EnemyBehavior::GetSubBehavior(const EnemyBehavior* node) const {
    if (!subBehaviorList_) return nullptr;
    for (const auto& child : *subBehaviorList_)
        if (child.get() == node) return child;
    return nullptr;
}

bool EnemyBehavior::HasSubBehavior(std::type_index type) const {
    if (!subBehaviorList_) return false;
    // Compares exact dynamic types, so a child of a class derived from the requested one does not
    // match.
    return std::any_of(subBehaviorList_->begin(), subBehaviorList_->end(),
                       [&](const Ptr& p) { return p && std::type_index(typeid(*p)) == type; });
}

int EnemyBehavior::GetSubBehaviorNum() const {
    return subBehaviorList_ ? static_cast<int>(subBehaviorList_->size()) : 0;
}

void EnemyBehavior::ClearSubEnemyAction() {
    if (!HasChildren()) return;
    // A child's finish may touch this list; finish over a copy, then empty it.
    List children = *subBehaviorList_;
    for (const auto& child : children) {
        if (!child) continue;
        child->OnFinish();
        // The base OnFinish has already emptied the child; this call covers overrides that leave
        // their children in place.
        child->ClearSubEnemyAction();
    }
    subBehaviorList_->clear();
}

void EnemyBehavior::CheckStart() {
    if (!isHandlerStart) OnStart();
}

// With a budget of 0.05 and steps of 0.02, the third call goes below zero and returns Success.
AIBehaviorResult EnemyBehavior::DefaultHandleLifeCycle(float delta) {
    lifeCycle -= delta;
    return lifeCycle <= 0 ? AIBehaviorResult::Success : AIBehaviorResult::Continue;
}

AIBehaviorResult EnemyBehavior::DefaultOnUpdate() const {
    return HasChildren() ? AIBehaviorResult::Continue : AIBehaviorResult::Success;
}

// The other part getters start here, so a node without a scheduler or enemy yields null from each
// of them.
SingleEnemyManager* EnemyBehavior::_SingleEnemyManager() const {
    return _AiBehaviorManager ? _AiBehaviorManager->_SingleEnemyManager.get() : nullptr;
}

engine::Transform* EnemyBehavior::_MyTransform() const {
    auto* enemy = _SingleEnemyManager();
    return enemy ? enemy->transform() : nullptr;
}

engine::Transform* EnemyBehavior::target() const {
    auto* enemy = _SingleEnemyManager();
    return enemy ? enemy->CurrTarget.get() : nullptr;
}

GrimholdTestCharacterController* EnemyBehavior::_GrimholdController() const {
    auto* enemy = _SingleEnemyManager();
    return enemy ? enemy->_GrimholdTestCharacterController.get() : nullptr;
}

AnimatorHandler* EnemyBehavior::_AnimatiorHandler() const {
    auto* enemy = _SingleEnemyManager();
    return enemy ? enemy->_AnimatiorHandler.get() : nullptr;
}

EnemyAttacker* EnemyBehavior::_EnemyAttacker() const {
    auto* enemy = _SingleEnemyManager();
    return enemy ? enemy->_EnemyAttacker.get() : nullptr;
}
