#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/ik/HeadEffector.h"
#include "engine/math/Vector3.h"

class AnimatorHandler;
class BuffManager;
class DefenseColliderHelp;
class ExecuteColliderHelp;
class GrimTestHitReactionTrigger;
class InventoryItem;
namespace GrimholdTest {
class OdinDataCharacter;
}
struct PlayerCharacterInputs;

// Base of the character components (the player's and each enemy's). Holds what the combat layer
// needs to reach a character's parts, and the combat flags that the player's and the enemies'
// logic set and read.
class CharacterManger : public engine::Behaviour {
public:
    int characterID = 0;
    std::shared_ptr<GrimholdTest::OdinDataCharacter> characterConfig;
    bool canBeParry = false;
    bool canBeBackStab = false;
    bool isParrying = false;
    bool isDefense = false;
    bool isThrowWeapon = false;
    std::shared_ptr<InventoryItem> CurrUsingItem;
    bool lockOnFlag = false;
    float breakDefenseAnimLength = 0;
    engine::Ref<BuffManager> _BuffManager;
    // The aim solver serves as the aim controller (its weight and target).
    engine::Ref<engine::HeadEffector> _FbbikHeadEffector;
    engine::Ref<engine::Transform> executeRayCastStartTransform;
    engine::Ref<GrimTestHitReactionTrigger> _GrimTestHitReactionTrigger;
    engine::Ref<engine::FullBodySolver> _FullBodyBipedIK;
    engine::Ref<engine::AimSolver> _AimController;
    engine::Ref<engine::Transform> _AimTarget;
    engine::Ref<ExecuteColliderHelp> executeCollider;
    engine::Ref<ExecuteColliderHelp> backStabCollider;
    engine::Ref<DefenseColliderHelp> defenseCollider;
    engine::Ref<engine::Transform> ExecuteEnemyPos;
    engine::Ref<engine::Transform> BackStabPosEnemyPos;
    engine::Ref<engine::Transform> lockOnTarget;
    engine::Ref<engine::Transform> eyesTransform;
    engine::Ref<AnimatorHandler> _AnimatiorHandler;

    CharacterManger();
    ~CharacterManger() override;

    virtual void ResetInputHandleState(const PlayerCharacterInputs& input);
    virtual void ChangeCurrentHP(float count) = 0;
    virtual float GetMaxHp() = 0;
    virtual bool IsDie() = 0;

    // Whether the animation of that layer owns the character's current action (false without an
    // animator handler).
    bool isInteracting_Base() const;
    bool isInteracting_UpBody() const;
    bool isInteracting_LowerBody() const;
    // Whether the buff list holds the "may interrupt" buff.
    bool CanInterruptCurrentAction() const;

    static constexpr int InterruptibleBuffId = 6001;

    // Binds the combat volumes and support points by their fixed child paths; a missing child is a
    // set-up error and is logged. Re-parents body parts when the object carries SetBodyPartParent.
    void GetHelp();
    void ChangeBackStabColliderPos(const engine::Vector3& pos);
    void ChangeExecuteEnemyPos(const engine::Vector3& pos);

    void Fields(engine::FieldVisitor& v) override;
};
