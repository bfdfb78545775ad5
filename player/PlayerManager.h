#pragma once
#include <nlohmann/json_fwd.hpp>

#include "character/CharacterManger.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "player/IClearScene.h"
#include "player/SaveParms.h"

namespace engine {
class Animator;
class GameObject;
class KinematicCharacterMotor;
}  // namespace engine
class GrimholdTestCharacterController;
class CameraHandler;
class InputHandler;
class Interactable;
class InteractableUI;
class ModelSkin;
class PlayerAcceptAttack;
class PlayerAttacker;
class PlayerProperty;
class PlayerWeaponSlotManager;
class SaveEntity;

// The player's character component: finds and initialises the player's components, drives them each
// frame and after all per-frame work, probes for an interactable in front, and saves the statistics.
class PlayerManager : public CharacterManger, public Saveable, public IClearScene {
public:
    engine::Ref<InputHandler> inputHandler;
    engine::Ref<engine::Animator> _Animator;
    engine::Ref<CameraHandler> cameraHandler;
    engine::Ref<InteractableUI> interactableUI;
    engine::Ref<ModelSkin> _ModelSkin;
    engine::Ref<PlayerWeaponSlotManager> playerWeaponSlotManager;
    engine::Ref<PlayerProperty> playerProperty;
    engine::Ref<PlayerAttacker> _PlayerAttacker;
    engine::Ref<PlayerAcceptAttack> _PlayerAcceptAttack;
    engine::Ref<SaveEntity> _SaveEntity;
    engine::Ref<engine::KinematicCharacterMotor> Motor;
    engine::Ref<GrimholdTestCharacterController> _GrimholdTestCharacterController;
    engine::Ref<engine::GameObject> quickWeaponSlot;
    bool isInAir = false;
    bool isOpenQuickWeaponSlot = false;
    bool isFinishInit = false;
    engine::Ref<engine::Transform> _mytransform;
    engine::Ref<engine::Transform> HoldTs;
    engine::Ref<engine::GameObject> holdingGo;
    engine::Ref<Interactable> currentInteractableObject;

    static constexpr const char* CameraRigPath = "Assets/AB/CommonPrefabs/Player/CameraHolder.prefab";

    bool isHolding() const { return holdingGo.get() != nullptr; }
    bool canDoCombo() const;

    void ResetInputHandleState(const PlayerCharacterInputs& input) override;
    void ChangeCurrentHP(float count) override;
    float GetMaxHp() override;
    bool IsDie() override;
    nlohmann::json PackageInfo() override;
    void ParseInfo(const nlohmann::json* obj) override;
    void ParseInfoOnRevive(const nlohmann::json* obj) override;
    // Revive: statistics back to the definition's, locomotion, and the spawn point; the saved
    // record is restored after this by the scene's restore step.
    void OnClearScene() override;

    void HandleQuickWeaponSlot();
    void HandleChangeCurrSpell();
    void GetMeshRendererClid();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> StartUp();
    engine::Task<> Init();
    void UpdateState(float delta);
    void UpdatePlayerInput(float delta);
    void CheckForInteractableObject();
    void SetCurrInteractableObject(Interactable* value);
    void HandlerCamera(float delta);
    void SetAimPos();
    void MoveToPlayerPos();
    void ParseRecord(const nlohmann::json* obj, bool onRevive);
    // Hands the player's scene objects to the player data and builds the worn models; nothing calls
    // it at start-up, so the inventory's first weapon change builds the first model.
    void InitPlayerData();
};
