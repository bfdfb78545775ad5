/*
 * Forwards static input queries to the InputSystem of the current world, which is looked up again
 * on each call, so the answers follow a change of world. Key, button and axis queries pass
 * straight through, while mouse buttons are first turned into key codes and then answered by the
 * same key queries.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& System() {
    return World::Get().System<InputSystem>();
}
// Adds the number to Mouse0, so button 2 gives the code two past it; this needs the seven mouse
// codes to be consecutive. For -1 or 7 valid is false, and the returned code must not be used.
KeyCode MouseKey(int button, bool& valid) {
    valid = button >= 0 && button <= 6;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
}  // namespace

float Input::GetAxis(const std::string& name) {
    return System().GetAxis(name);
}
float Input::GetAxisRaw(const std::string& name) {
    return System().GetAxisRaw(name);
}
bool Input::GetButton(const std::string& name) {
    return System().GetButton(name);
}
bool Input::GetButtonDown(const std::string& name) {
    return System().GetButtonDown(name);
}
bool Input::GetButtonUp(const std::string& name) {
    return System().GetButtonUp(name);
}
bool Input::GetKey(KeyCode key) {
    return System().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return System().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return System().GetKeyUp(key);
}
bool Input::GetMouseButton(int button) {
    bool valid;
    KeyCode k = MouseKey(button, valid);
    // Testing valid first makes an out-of-range button read as not held without asking the system
    // about a meaningless code.
    return valid && System().GetKey(k);
}
bool Input::GetMouseButtonDown(int button) {
    bool valid;
    KeyCode k = MouseKey(button, valid);
    return valid && System().GetKeyDown(k);
}
bool Input::GetMouseButtonUp(int button) {
    bool valid;
    KeyCode k = MouseKey(button, valid);
    return valid && System().GetKeyUp(k);
}
Vector3 Input::mousePosition() {
    return Vector3(System().mousePosition(), 0);
}
Vector2 Input::mouseScrollDelta() {
    return System().mouseScrollDelta();
}
bool Input::anyKey() {
    return System().anyKey();
}
bool Input::anyKeyDown() {
    return System().anyKeyDown();
}

}  // namespace engine
