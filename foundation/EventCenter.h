#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "foundation/EscapeActionStack.h"

// Where components that do not hold each other meet: input, windows, the camera, enemies and the
// level's props. Listeners add themselves by target and method; a listener whose object is gone is
// skipped by the raise. The fields live for the whole process and are emptied with the process state
// (the last world's end).
struct EventCenter {
    static inline engine::Delegate<> Event_BagInput;
    static inline engine::Delegate<> Event_EquipInput;
    // true: a window that locks the camera opened; false: it closed.
    static inline engine::Delegate<bool> Event_LockCamera;
    static inline engine::Delegate<> UpDateBagUI;
    // Closing actions of the open windows that answer the escape key; the canvas's action is at
    // the bottom.
    static inline EscapeActionStack Event_KeyCodeEsc;
    static inline engine::Delegate<engine::Transform*> WhenEnemyDie;
    static inline engine::Delegate<> OnPlayerGetFood;
    static inline engine::Delegate<> OnPlayerPutDownFood;

    // Runs the top escape action without removing it; nothing on an empty stack.
    static void DoEvent_KeyCodeEsc();

private:
    static inline const bool reset_ = engine::ProcessState::OnReset("EventCenter", [] {
        Event_BagInput.Clear();
        Event_EquipInput.Clear();
        Event_LockCamera.Clear();
        UpDateBagUI.Clear();
        Event_KeyCodeEsc.Clear();
        WhenEnemyDie.Clear();
        OnPlayerGetFood.Clear();
        OnPlayerPutDownFood.Clear();
    });
};
