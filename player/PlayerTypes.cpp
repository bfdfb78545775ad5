#include "player/PlayerTypes.h"

#include "character/Arrow.h"
#include "character/CharacterTypes.h"
#include "character/WeaponHolderSlot.h"
#include "data/DefinitionReader.h"
#include "data/PlayerAttackConfig.h"
#include "engine/core/TypeRegistry.h"
#include "player/AddMaxHpSpell.h"
#include "player/CameraHandler.h"
#include "player/CharacterTest.h"
#include "player/CheckInteractByCamera.h"
#include "player/DragMouseByImage.h"
#include "player/InputHandler.h"
#include "player/Interactable.h"
#include "player/InteractableUI.h"
#include "player/PlayerAcceptAttack.h"
#include "player/PlayerAnimatorEvent.h"
#include "player/PlayerAnimatorHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerAudioPlay.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "player/PlayerMotor.h"
#include "player/PlayerProperty.h"
#include "player/PlayerWeaponSlotManager.h"
#include "player/SaveEntity.h"
#include "player/TrainingLoadout.h"

void RegisterPlayerTypes() {
    RegisterCharacterTypes();
    auto& r = engine::TypeRegistry::Instance();
    engine::DataAssetRegistry::Instance().Register<AddMaxHpSpell>("AddMaxHpSpell");
    r.Register<PlayerManager, CharacterManger>("PlayerManager")
        .Single()
        .Needs(
            {"InputHandler", "GrimholdTestCharacterController", "PlayerProperty", "KinematicCharacterMotor"});
    r.Register<InputHandler, engine::Behaviour>("InputHandler").Single().Needs({"PlayerManager"});
    r.Register<CameraHandler, engine::Behaviour>("CameraHandler");
    r.Register<PlayerMotor, engine::Behaviour>("PlayerMotor");
    r.Register<PlayerProperty, CharacterProperty>("PlayerProperty").Single().Needs({"PlayerManager"});
    r.Register<StaminaManager, engine::Behaviour>("StaminaManager");
    r.Register<SliderControl, engine::Behaviour>("SliderControl");
    r.Register<Interactable, engine::Behaviour>("Interactable");
    r.Register<InteractableUI, engine::Behaviour>("InteractableUI");
    r.Register<SaveEntity, engine::Behaviour>("SaveEntity");
    r.Register<CheckInteractByCamera, engine::Behaviour>("CheckInteractByCamera");
    r.Register<DragMouseByImage, engine::Behaviour>("DragMouseByImage");
    r.Register<PlayerAudioPlay, engine::Behaviour>("PlayerAudioPlay");
    r.Register<PlayerAnimatorHandler, AnimatorHandler>("PlayerAnimatorHandler");
    r.Register<CharacterTest, CharacterManger>("CharacterTest");
    r.Register<PlayerAttacker, Attacker>("PlayerAttacker")
        .Message("SuccessfullyCastSpell", &PlayerAttacker::SuccessfullyCastSpellEvent);
    r.Register<PlayerAcceptAttack, AcceptAttack>("PlayerAcceptAttack");
    r.Register<PlayerWeaponSlotManager, engine::Behaviour>("PlayerWeaponSlotManager");
    r.Register<ModelSkin, engine::Behaviour>("ModelSkin");
    r.Register<TrainingLoadout, engine::Behaviour>("TrainingLoadout");
    r.Register<PlayerAnimatorEvent, engine::Behaviour>("PlayerAnimatorEvent");
    r.Register<PlayerAnimatorSet, engine::Behaviour>("PlayerAnimatorSet");
    PlayerData::InstallHooks();
}
