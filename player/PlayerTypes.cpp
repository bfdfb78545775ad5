/*
 * Enters the player's component types in the type registry, each under a string equal to its class
 * name, together with the base it is registered with. Some entries add a single-instance mark and
 * a list of needed types, and others bind message names to member functions. The character layer
 * is registered before the player's own types, and the player data hooks are installed after them.
 * Needs and message names are plain strings, so the compiler does not notice when one no longer
 * matches.
 */
#include "player/PlayerTypes.h"

#include "character/Arrow.h"
#include "character/CharacterTypes.h"
#include "character/WeaponHolderSlot.h"
#include "data/DefinitionReader.h"
#include "data/PlayerAttackConfig.h"
#include "engine/core/TypeRegistry.h"
#include "player/AddMaxHpSpell.h"
#include "player/CameraHandler.h"
#include "player/Character3dController.h"
#include "player/CharacterTest.h"
#include "player/CheckInteractByCamera.h"
#include "player/DragMouseByImage.h"
#include "player/EasyJoystick.h"
#include "player/FP_Lookpad.h"
#include "player/InputHandler.h"
#include "player/Interactable.h"
#include "player/InteractableUI.h"
#include "player/PlayerAcceptAttack.h"
#include "player/PlayerAnimatorEvent.h"
#include "player/PlayerAnimatorHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerAudioPlay.h"
#include "player/PlayerController.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "player/PlayerMotor.h"
#include "player/PlayerProperty.h"
#include "player/PlayerQuickBackpack.h"
#include "player/PlayerSpellManager.h"
#include "player/PlayerWeaponSlotManager.h"
#include "player/SaveEntity.h"
#include "player/SimpleSmoothMouseLook.h"
#include "player/TrainingLoadout.h"
#include "player/VarDjoy.h"

void RegisterPlayerTypes() {
    // Several entries below name character-layer classes such as CharacterManger, AnimatorHandler
    // and Attacker as their base, so that layer goes first.
    RegisterCharacterTypes();
    auto& r = engine::TypeRegistry::Instance();
    // A spell is a data asset rather than a component, so it goes into the other registry and has
    // no base argument.
    engine::DataAssetRegistry::Instance().Register<AddMaxHpSpell>("AddMaxHpSpell");
    // The needs form a circle: this list names InputHandler and PlayerProperty, and both of those
    // name PlayerManager in turn. No order of adding the three can therefore meet each need in
    // advance.
    r.Register<PlayerManager, CharacterManger>("PlayerManager")
        .Single()
        .Needs(
            {"InputHandler", "GrimholdTestCharacterController", "PlayerProperty", "KinematicCharacterMotor"});
    r.Register<InputHandler, engine::Behaviour>("InputHandler").Single().Needs({"PlayerManager"});
    r.Register<CameraHandler, engine::Behaviour>("CameraHandler");
    r.Register<PlayerMotor, engine::Behaviour>("PlayerMotor");
    r.Register<PlayerProperty, CharacterProperty>("PlayerProperty").Single().Needs({"PlayerManager"});
    r.Register<StaminaManager, engine::Behaviour>("StaminaManager");
    // No header named after this class or StaminaManager is included above; both arrive through
    // other headers, so removing an include that looks unrelated can break these lines.
    r.Register<SliderControl, engine::Behaviour>("SliderControl");
    r.Register<Interactable, engine::Behaviour>("Interactable");
    r.Register<InteractableUI, engine::Behaviour>("InteractableUI");
    r.Register<SaveEntity, engine::Behaviour>("SaveEntity");
    r.Register<PlayerQuickBackpack, engine::Behaviour>("PlayerQuickBackpack");
    r.Register<PlayerSpellManager, SpellManager>("PlayerSpellManager");
    r.Register<CheckInteractByCamera, engine::Behaviour>("CheckInteractByCamera");
    r.Register<DragMouseByImage, engine::Behaviour>("DragMouseByImage");
    r.Register<PlayerAudioPlay, engine::Behaviour>("PlayerAudioPlay");
    r.Register<PlayerAnimatorHandler, AnimatorHandler>("PlayerAnimatorHandler");
    r.Register<CharacterTest, CharacterManger>("CharacterTest");
    // The strings are the names a sender uses, and their spelling counts, including the lower-case
    // start of changeTag and changeBackTag. Renaming a method leaves its string as it was.
    r.Register<Character3dController, engine::Behaviour>("Character3dController")
        .Message("ChangeState", &Character3dController::ChangeState)
        .Message("ChangeToSkill_01", &Character3dController::ChangeToSkill_01)
        .Message("ChangeToAttack_01", &Character3dController::ChangeToAttack_01)
        .Message("ChangeToSkill_02", &Character3dController::ChangeToSkill_02)
        .Message("ChangeToWalk", &Character3dController::ChangeToWalk)
        .Message("WalkFunction", &Character3dController::WalkFunction)
        .Message("changeTag", &Character3dController::changeTag)
        .Message("changeBackTag", &Character3dController::changeBackTag);
    r.Register<PlayerController, engine::Behaviour>("PlayerController")
        .Message("OnRun", &PlayerController::OnRun)
        .Message("OnStopRun", &PlayerController::OnStopRun)
        .Message("OnJump", &PlayerController::OnJump)
        .Message("OnCroutch", &PlayerController::OnCroutch)
        .Message("OnTapBut", &PlayerController::OnTapBut)
        .Message("Death", &PlayerController::Death);
    r.Register<EasyJoystick, engine::Behaviour>("EasyJoystick");
    r.Register<FP_Lookpad, engine::Behaviour>("FP_Lookpad");
    r.Register<SimpleSmoothMouseLook, engine::Behaviour>("SimpleSmoothMouseLook");
    r.Register<VarDjoy, engine::Behaviour>("VarDjoy")
        .Message("SliderChange", &VarDjoy::SliderChange)
        .Message("OnMoveTrigger", &VarDjoy::OnMoveTrigger);
    // The message name and the method differ here: SuccessfullyCastSpell is delivered to
    // SuccessfullyCastSpellEvent.
    r.Register<PlayerAttacker, Attacker>("PlayerAttacker")
        .Message("SuccessfullyCastSpell", &PlayerAttacker::SuccessfullyCastSpellEvent);
    r.Register<PlayerAcceptAttack, AcceptAttack>("PlayerAcceptAttack");
    // The base given is Behaviour although the class derives from WeaponSlotManager, so the second
    // argument need not be the direct parent.
    r.Register<PlayerWeaponSlotManager, engine::Behaviour>("PlayerWeaponSlotManager");
    r.Register<ModelSkin, engine::Behaviour>("ModelSkin");
    r.Register<TrainingLoadout, engine::Behaviour>("TrainingLoadout");
    r.Register<PlayerAnimatorEvent, engine::Behaviour>("PlayerAnimatorEvent");
    r.Register<PlayerAnimatorSet, engine::Behaviour>("PlayerAnimatorSet");
    PlayerData::InstallHooks();
}
