/*
 * Makes the character components known to the engine by name. It first runs the registration of
 * the data, animation, motor, IK and render types, then enters components in the type registry,
 * data assets in their own registry and the animator state behaviour through
 * StateMachineBehaviour. The animator handler's entry also ties animation event names to member
 * functions, which is how an event named in a clip reaches code. Registration is by template, so
 * the full definition of each type has to be included here.
 */
#include "character/CharacterTypes.h"

#include "character/AcceptAttack.h"
#include "character/AnimatorHandler.h"
#include "character/Arrow.h"
#include "character/Attacker.h"
#include "character/BuffManager.h"
#include "character/CharacterManger.h"
#include "character/CharacterProperty.h"
#include "character/ColliderHelp.h"
#include "character/CombatHelpers.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/FootIk.h"
#include "character/FootStep.h"
#include "character/FootStepHelp.h"
#include "character/GrimTestAimingSystem.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "character/GrimholdTestCharacterController.h"
#include "character/IKSetting.h"
#include "character/IK_test.h"
#include "character/MyLadder.h"
#include "character/ParryColliderHelp.h"
#include "character/RangeDetection.h"
#include "character/ResetAnimatorBool.h"
#include "character/SetBodyPartParent.h"
#include "character/SetRangeDetection.h"
#include "character/SpellManager.h"
#include "character/SurfaceAudio.h"
#include "character/ThrowWeaponPool.h"
#include "character/WeaponHolderSlot.h"
#include "character/WeaponOtherConfig.h"
#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/DataTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/IkTypes.h"
#include "engine/motor/MotorTypes.h"
#include "engine/render/RenderTypes.h"

// A new component needs its include above and an entry here. In the animator handler's entry, the
// string is the event name and the member pointer is the function that answers it. The two usually
// match, but they are independent: the event TakeArrowFromPool calls TakeArrowFromPoolEvent.
// Renaming a function therefore leaves the event name alone, while changing a string cuts off the
// events that still use the old one.
void RegisterCharacterTypes() {
    // The types of the lower layers are registered first, so they are already in place when the
    // character components below are entered.
    RegisterDataTypes();
    engine::RegisterAnimationTypes();
    engine::RegisterMotorTypes();
    engine::RegisterIkTypes();
    engine::RegisterRenderTypes();
    // Holds a reference to the shared instance, so the entries below go into the registry that the
    // rest of the program sees, not into a copy.
    auto& registry = engine::TypeRegistry::Instance();
    // The second template argument names the base class and the string is the lookup name. The
    // string is not derived from the class, so renaming the class in code compiles without
    // changing the registered name. CharacterManger has pure virtual functions, so this entry
    // cannot construct one; an object of this kind has to come from a concrete subclass.
    registry.Register<CharacterManger, engine::Behaviour>("CharacterManger");
    // Unlike CharacterManger, this class has no pure virtual functions of its own; its statistics
    // operations have working defaults that a subclass may override.
    registry.Register<CharacterProperty, engine::Behaviour>("CharacterProperty");
    registry.Register<BuffManager, engine::Behaviour>("BuffManager");
    registry.Register<RangeDetection, engine::Behaviour>("RangeDetection");
    // One class serves two volumes: CharacterManger::GetHelp looks it up on both the back-stab
    // child and the execution child.
    registry.Register<ExecuteColliderHelp, engine::Behaviour>("ExecuteColliderHelp");
    registry.Register<DefenseColliderHelp, engine::Behaviour>("DefenseColliderHelp");
    registry.Register<ParryColliderHelp, engine::Behaviour>("ParryColliderHelp");
    registry.Register<ColliderHelp, engine::Behaviour>("ColliderHelp");
    registry.Register<SetRangeDetection, engine::Behaviour>("SetRangeDetection");
    registry.Register<Attacker, engine::Behaviour>("Attacker");
    registry.Register<WeaponHolderSlot, engine::Behaviour>("WeaponHolderSlot");
    registry.Register<Arrow, engine::Behaviour>("Arrow");
    registry.Register<ThrowWeaponPool, engine::Behaviour>("ThrowWeaponPool");
    // This class and the next three share the header CombatHelpers.h, so there is no include named
    // after any of them.
    registry.Register<LineCastPointsHelp, engine::Behaviour>("LineCastPointsHelp");
    // The class adds no fields or behaviour, but the entry lets a template that carries the
    // component still resolve its name.
    registry.Register<DamageColliderManager, engine::Behaviour>("DamageColliderManager");
    registry.Register<RangeWeaponHelp, engine::Behaviour>("RangeWeaponHelp");
    // FireBall also derives from IInitable, but only the engine base is named here; the registry
    // is not told about the pooling interface.
    registry.Register<FireBall, engine::Behaviour>("FireBall");
    registry.Register<SpellManager, engine::Behaviour>("SpellManager");
    registry.Register<AcceptAttack, engine::Behaviour>("AcceptAttack");
    registry.Register<GrimTestHitReactionTrigger, engine::Behaviour>("GrimTestHitReactionTrigger");
    registry.Register<SetBodyPartParent, engine::Behaviour>("SetBodyPartParent");
    registry.Register<GrimTestAimingSystem, engine::Behaviour>("GrimTestAimingSystem");
    registry.Register<IKSetting, engine::Behaviour>("IKSetting");
    registry.Register<IK_test, engine::Behaviour>("IK_test");
    registry.Register<FootIk, engine::Behaviour>("FootIk");
    registry.Register<FootStep, engine::Behaviour>("FootStep");
    registry.Register<FootStepHelp, engine::Behaviour>("FootStepHelp");
    // Data assets are not components, so they go into a separate registry, and their entries name
    // no base class.
    engine::DataAssetRegistry::Instance().Register<SurfaceAudio>("SurfaceAudio");
    engine::DataAssetRegistry::Instance().Register<WeaponOtherConfig>("WeaponOtherConfig");
    registry.Register<GrimholdTestCharacterController, engine::Behaviour>("GrimholdTestCharacterController");
    registry.Register<MyLadder, engine::Behaviour>("MyLadder");
    // Every receiver is virtual: a subclass's override answers the event.
    registry.Register<AnimatorHandler, engine::Behaviour>("AnimatorHandler")
        .Message("EnableCollider", &AnimatorHandler::EnableCollider)
        .Message("DisableCollider", &AnimatorHandler::DisableCollider)
        .Message("EnableCombo", &AnimatorHandler::EnableCombo)
        .Message("DisableCombo", &AnimatorHandler::DisableCombo)
        .Message("EnableInvincibility", &AnimatorHandler::EnableInvincibility)
        .Message("DisableInvincibility", &AnimatorHandler::DisableInvincibility)
        .Message("OpenShotFlag", &AnimatorHandler::OpenShotFlag)
        .Message("EnableParry", &AnimatorHandler::EnableParry)
        .Message("DisableParry", &AnimatorHandler::DisableParry)
        .Message("CanRotate", &AnimatorHandler::CanRotate)
        .Message("StopRotate", &AnimatorHandler::StopRotate)
        .Message("HandleUsingItem", &AnimatorHandler::HandleUsingItem)
        .Message("HandleBeExecuteEvent", &AnimatorHandler::HandleBeExecuteEvent)
        .Message("CanMove", &AnimatorHandler::CanMove)
        .Message("StopMove", &AnimatorHandler::StopMove)
        .Message("SetHoldArrowPower", &AnimatorHandler::SetHoldArrowPower)
        .Message("ReSetHoldArrowPower", &AnimatorHandler::ReSetHoldArrowPower)
        .Message("CanMoveAndRotate", &AnimatorHandler::CanMoveAndRotate)
        .Message("StopMoveAndRotate", &AnimatorHandler::StopMoveAndRotate)
        .Message("ResetCanBeParry", &AnimatorHandler::ResetCanBeParry)
        .Message("HandleAfterShotArrow", &AnimatorHandler::HandleAfterShotArrow)
        .Message("HandleAfterParry", &AnimatorHandler::HandleAfterParry)
        .Message("ThrowWeapon", &AnimatorHandler::ThrowWeapon)
        .Message("TakeArrowFromPool", &AnimatorHandler::TakeArrowFromPoolEvent)
        .Message("ClearArrowAndAimState", &AnimatorHandler::ClearArrowAndAimState)
        .Message("ChangeInterval", &AnimatorHandler::ChangeInterval)
        .Message("SetRotationSharpness", &AnimatorHandler::SetRotationSharpness)
        .Message("ResetRotationSharpness", &AnimatorHandler::ResetRotationSharpness)
        .Message("SetBodyDie", &AnimatorHandler::SetBodyDie)
        .Message("HandlerFullRootMotion", &AnimatorHandler::HandlerFullRootMotion)
        .Message("CancelFullRootMotion", &AnimatorHandler::CancelFullRootMotion)
        .Message("OpenTrail", &AnimatorHandler::OpenTrail)
        .Message("CloseTrail", &AnimatorHandler::CloseTrail)
        .Message("SetAnimatorSpeed", &AnimatorHandler::SetAnimatorSpeed);
    // A state machine behaviour is attached to animator states, not to a game object, so it is
    // registered through its own base class and not in the component registry.
    engine::StateMachineBehaviour::Register<ResetAnimatorBool>("ResetAnimatorBool");
}
