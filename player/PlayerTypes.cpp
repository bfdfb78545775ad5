#include "player/PlayerTypes.h"

#include "character/CharacterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "player/CameraHandler.h"
#include "player/CharacterTest.h"
#include "player/CheckInteractByCamera.h"
#include "player/DragMouseByImage.h"
#include "player/InputHandler.h"
#include "player/Interactable.h"
#include "player/InteractableUI.h"
#include "player/PlayerAnimatorHandler.h"
#include "player/PlayerAudioPlay.h"
#include "player/PlayerData.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"
#include "player/SaveEntity.h"

void RegisterPlayerTypes() {
    RegisterCharacterTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<PlayerManager, CharacterManger>("PlayerManager");
    r.Register<InputHandler, engine::Behaviour>("InputHandler");
    r.Register<CameraHandler, engine::Behaviour>("CameraHandler");
    r.Register<PlayerProperty, CharacterProperty>("PlayerProperty");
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
    PlayerData::InstallHooks();
}
