#pragma once
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "enemy/AIBehaviorTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace GrimholdTest {
class AIBehaviorManager;
}
class AnimatorHandler;
class EnemyAttacker;
class GrimholdTestCharacterController;
class SingleEnemyManager;

// One unit of enemy behaviour. The scheduler walks a list of top nodes once per frame; a node may
// own an ordered list of children that the scheduler walks beneath it.
class EnemyBehavior : public std::enable_shared_from_this<EnemyBehavior> {
public:
    // Common: the siblings after a running node also run this frame; Break: they wait.
    enum class SiblingInterrupt : int32_t { Common = 0, Break = 1 };
    using Ptr = std::shared_ptr<EnemyBehavior>;
    using List = std::list<Ptr>;

    std::function<void()> OnStartAc;
    std::function<void()> OnFinishAc;
    int Level = 0;
    bool isHandlerStart = false;
    std::weak_ptr<EnemyBehavior> Parent;
    BehaviorType _BehaviorType = BehaviorType::Common;
    float lifeCycle = 0;
    std::function<void()> AfterRemove;
    SiblingInterrupt CurrentSiblingInterrupt = SiblingInterrupt::Common;
    engine::Ref<GrimholdTest::AIBehaviorManager> _AiBehaviorManager;

    EnemyBehavior(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt);
    virtual ~EnemyBehavior() = default;

    // Null until the first child is linked.
    std::optional<List>& SubBehaviorList() { return subBehaviorList_; }
    const std::optional<List>& SubBehaviorList() const { return subBehaviorList_; }

    virtual std::string ToString() const;
    virtual void OnStart();
    virtual void OnFinish();
    virtual GrimholdTest::AIBehaviorResult OnUpdate(float delta);
    virtual bool Break() { return false; }
    virtual void Reset();

    // The node's kind, as its class is named.
    std::string KindName() const;

    void AddSubEnemyBehavior(const Ptr& node);
    void AddFirstSubEnemyBehavior(const Ptr& node);
    void AddLastSubEnemyBehavior(const Ptr& node);
    void RemoveParentSubBehavior(const EnemyBehavior* subbehavior);
    Ptr GetSubBehavior(const EnemyBehavior* node) const;
    bool HasSubBehavior(std::type_index type) const;
    template <class T>
    bool HasSubBehavior() const {
        return HasSubBehavior(typeid(T));
    }
    int GetSubBehaviorNum() const;
    bool HasChildren() const { return GetSubBehaviorNum() > 0; }
    void ClearSubEnemyAction();
    void CheckStart();
    GrimholdTest::AIBehaviorResult DefaultHandleLifeCycle(float delta);
    GrimholdTest::AIBehaviorResult DefaultOnUpdate() const;

    // The owning enemy's parts; null while the node is not linked to a scheduler.
    SingleEnemyManager* _SingleEnemyManager() const;
    engine::Transform* _MyTransform() const;
    engine::Transform* target() const;
    GrimholdTestCharacterController* _GrimholdController() const;
    AnimatorHandler* _AnimatiorHandler() const;
    EnemyAttacker* _EnemyAttacker() const;

protected:
    // "null" when absent: the form the kinds' own debug texts use.
    std::string TargetName() const;
    std::string ParentName() const;
    // The first lines of a kind's own debug text: its name, target, level, budget and parent.
    std::string CommonText() const;

private:
    std::optional<List> subBehaviorList_;
};
