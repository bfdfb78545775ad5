/*
 * Starts a combo at once when the target is already within the attack's distance and angle, and
 * otherwise approaches first. Both phases run as child nodes: DoAttack clears the Approach and
 * puts a ComboWithRotate in its place. isAreadlyAttack marks that switch, so the attack starts
 * once and the time budget no longer ends the node.
 */
#include "enemy/ai/App_ComboRotate.h"

#include <fmt/format.h>

#include <memory>

#include "enemy/EnemyAttacker.h"
#include "enemy/ai/AiSteer.h"
#include "enemy/ai/ComboWithRotate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using engine::Vector3;
using GrimholdTest::AIBehaviorResult;

App_ComboRotate::App_ComboRotate(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _attackId,
                                 LookSwitch _lookSwitch, bool _isSprint, float _nextComboNeedDic,
                                 Approach::ApproachWay _currentApproachWay)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      nextComboNeedDic(_nextComboNeedDic),
      attackId(_attackId),
      lookSwitch(_lookSwitch),
      currentApproachWay(_currentApproachWay),
      isSprint(_isSprint) {}

std::string App_ComboRotate::ToString() const {
    return CommonText() + fmt::format("  attackId:{0}\n  nextComboNeedDic:{1}\n", attackId, nextComboNeedDic);
}

EnemyAttack* App_ComboRotate::Attack() const {
    EnemyAttacker* attacker = _EnemyAttacker();
    return attacker ? attacker->GetAttackById(attackId) : nullptr;
}

bool App_ComboRotate::IsEnterAttackDic() const {
    EnemyAttack* a = Attack();
    engine::Transform* t = target();
    if (!a || !a->Config || !t) return false;
    // Both limits are included: with limits of 1 and 3, distances 1, 2 and 3 pass and 3.5 fails.
    const float dist = Vector3::Distance(AiSteer::Position(*this), t->position());
    return a->Config->minimumDictanceNeedToAttack <= dist && dist <= a->Config->maximumDictanceNeedToAttack;
}

bool App_ComboRotate::IsEnterAttackAngle() const {
    EnemyAttack* a = Attack();
    engine::Transform* t = target();
    engine::Transform* self = _MyTransform();
    if (!a || !a->Config || !t || !self) return false;
    const Vector3 v = (t->position() - self->position()).normalized();
    const Vector3 f = self->forward();
    float angle = Vector3::Angle(f, v);
    // The angle alone does not tell the side, so the cross product measured against up supplies
    // the sign. Facing (0,0,1) with up (0,1,0), a target toward (1,0,0) gives +90 and one toward
    // (-1,0,0) gives -90; limits of -45 and 45 refuse both.
    if (Vector3::Dot(self->up(), Vector3::Cross(f, v)) < 0) angle = -angle;
    return a->Config->minimumAttackAngle <= angle && angle <= a->Config->maximumAttackAngle;
}

void App_ComboRotate::DoAttack() {
    // Set first, so a callback reached while the children are being cleared cannot start a second
    // attack.
    isAreadlyAttack = true;
    ClearSubEnemyAction();
    // The combo gets what is left of the budget: with 10 at the start and 4 used on the approach,
    // it receives 6.
    auto combo =
        std::make_shared<ComboWithRotate>(lifeCycle, SiblingInterrupt::Common, attackId, nextComboNeedDic);
    // Held weakly, because a strong reference in the callback of this node's own child could keep
    // both alive.
    std::weak_ptr<EnemyBehavior> self = weak_from_this();
    combo->AfterRemove = [self] {
        if (auto node = self.lock()) node->ClearSubEnemyAction();
    };
    AddFirstSubEnemyBehavior(combo);
}

void App_ComboRotate::HandlerAttack() {
    EnemyAttack* a = Attack();
    if (!a || !a->Config) {
        engine::Log::Error("{0}: no attack {1} to approach for",
                           _MyTransform() ? _MyTransform()->gameObject()->name() : "?", attackId);
        return;
    }
    if (isAreadlyAttack) return;
    if (IsEnterAttackDic() && IsEnterAttackAngle()) DoAttack();
    // DoAttack may have run on the line above, and an approach added now would compete with the
    // combo.
    if (isAreadlyAttack) return;
    std::weak_ptr<EnemyBehavior> weak = weak_from_this();
    AddLastSubEnemyBehavior(std::make_shared<Approach>(
        lifeCycle, SiblingInterrupt::Break, lookSwitch, isSprint, a->Config->maximumDictanceNeedToAttack,
        currentApproachWay, [weak] {
            // The node may be gone or the target may have moved by the time this is called, so
            // everything is tested again.
            auto node = std::static_pointer_cast<App_ComboRotate>(weak.lock());
            if (node && !node->isAreadlyAttack && node->IsEnterAttackDic() && node->IsEnterAttackAngle())
                node->DoAttack();
        }));
}

void App_ComboRotate::OnStart() {
    EnemyBehavior::OnStart();
    HandlerAttack();
}

AIBehaviorResult App_ComboRotate::OnUpdate(float delta) {
    lifeCycle -= delta;
    // An expired budget ends the node only while no attack has started; after that the default
    // update decides, so a combo is not cut off here.
    if (lifeCycle <= 0 && !isAreadlyAttack) return AIBehaviorResult::Success;
    return DefaultOnUpdate();
}
