#pragma once
#include <memory>
#include <utility>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/task/Task.h"
#include "player/InputContentManager.h"

class GrimholdTestCharacterController;
class PlayerAttacker;
class PlayerInventory;
class PlayerManager;

// Turns device input into the player's intentions once per frame: the movement record for the
// controller and one-frame flags that the player's other components read and the manager clears.
class InputHandler : public engine::Behaviour {
public:
    enum class InputHandlerCache : int {
        None = 0,
        rb_Input,
        rt_Input,
        lb_Input,
        lt_Input,
        d_Pad_Up,
        d_Pad_Down,
        d_Pad_Left,
        d_Pad_Right,
        a_Input,
        b_Input,
        x_Input,
        y_Input
    };
    friend constexpr std::pair<InputHandlerCache, InputHandlerCache> EnumRange(InputHandlerCache) {
        return {InputHandlerCache::None, InputHandlerCache::y_Input};
    }

    InputEngine _InputEngine = InputEngine::PC;
    float horizontal = 0, vertical = 0, moveAmount = 0, mouseX = 0, mouseY = 0;
    InputBool rb_Input, rb_InputUp, rt_Input, rt_Input_Up, lb_Input, lb_InputUp, lt_Input, lt_InputDown,
        lt_Input_Up;
    InputBool d_Pad_Up, d_Pad_Down, d_Pad_Left, d_Pad_Right;
    InputBool a_Input, a_Input_Down;
    InputBool b_Input, b_Input_Down, b_Input_Up;
    InputBool x_Input, y_Input, bag_Input, esc_Input;
    bool rollFlag = false, sprintFlag = false, comboFlag = false, backStabFlag = false, executeFlag = false,
         preParryFlag = false;
    float sprintInputTimer = 0;
    engine::Ref<GrimholdTestCharacterController> Character;
    engine::Ref<PlayerAttacker> playerAttacker;
    std::shared_ptr<PlayerInventory> playerInventory;
    engine::Ref<PlayerManager> playerManager;
    bool isReceiveCache = false;
    InputHandlerCache currentInputHandlerCache = InputHandlerCache::None;
    engine::Vector2 cameraInput;
    float NoInputTime = 0;
    bool lockTargetInput = false;
    float mouseScrollNum = 0;

    void Init(PlayerManager* manager);
    void TickInput(float delta);
    engine::Task<> HandleLockTargetInput();
    void ClearLockState();
    void ResetInput();
    void ResetInputCache();

    void Fields(engine::FieldVisitor& v) override;

private:
    // Tests reach the handlers that the frame does not call.
    friend struct InputHandlerAccess;

    // The handlers below read the gamepad combat layout; of them the frame calls only the attack
    // and defence buttons.
    // Attack, guard and parry buttons: back-stab, then execution, then the attack itself.
    void HandAttackAndDefenseInput(float delta);
    // The pad's left and right switch weapons, its up the spell, while the body is free.
    void HandleQuickSlotsInput(float delta);
    void HandleBagInput();
    // Key Y shows or closes the AI debug panel.
    void HandleAIPanelInput();
    // While locked on, the scroll wheel moves the lock to the previous (up) or next (down) target.
    void HandleMouseScroll();
    void HandleUseItem(float delta);
    // Whether a ray from the camera through the mouse position meets a collider on the UI layer.
    bool isPointerOverUI(engine::Vector2 unused);

    bool InputSwitchOn() const;
    void HandlerInputCache();
    void MoveInput(float delta);
    void HandleRollInput(float delta);
    void HandleInteractingButtonInput();
    void HandleJumpInput();
    void HandleCharacterInput(float delta);
    void HandleEscInput();
};
