#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

// Change-only setters (so no enable or disable notification runs for a no-op) and callback
// clearing, shared by pools, windows and hit receivers.
class GameObjectEx {
public:
    static void MyLog(const std::string& messge);
    static void MyLogError(const std::string& messge);

    // Sets the object's own active flag only when it differs.
    static void CheckSetActive(engine::GameObject* go, bool _isActive);
    static void CheckTest(engine::GameObject* go, bool _isActive) { CheckSetActive(go, _isActive); }
    static void CheckSetEnable(engine::Behaviour* component, bool _isEnable);

    // Any widget with interactable()/set_interactable(bool), such as a button.
    template <class Button>
    static void CheckSetButtonInteractable(Button* button, bool _isInteractable) {
        if (button && button->interactable() != _isInteractable) button->set_interactable(_isInteractable);
    }

    // Leaves the caller's callback without handlers, whatever its arity.
    template <class... Args>
    static void Clear(engine::Delegate<Args...>& callback) {
        callback.Clear();
    }

    // A new list with the same elements in the same order (shallow for pointers).
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return std::vector<T>(list.begin(), list.end());
    }
};
