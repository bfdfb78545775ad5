/*
 * Passes each static call straight to the InputSystem of the current world, which holds the axis
 * and button state; nothing is stored or checked here.
 */
#include "engine/input/VirtualInput.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Looked up on each call, not cached, so calls follow whichever world World::Get() returns at that
// moment.
InputSystem& System() {
    return World::Get().System<InputSystem>();
}
}  // namespace

void VirtualInput::SetAxis(const std::string& name, float value) {
    System().SetVirtualAxis(name, value);
}
float VirtualInput::GetAxis(const std::string& name) {
    return System().VirtualAxis(name);
}
bool VirtualInput::AxisExists(const std::string& name) {
    return System().HasVirtualAxis(name);
}
void VirtualInput::SetButtonDown(const std::string& name) {
    System().VirtualButtonDown(name);
}
void VirtualInput::SetButtonUp(const std::string& name) {
    System().VirtualButtonUp(name);
}
void VirtualInput::PressButton(const std::string& name) {
    System().VirtualPress(name);
}
bool VirtualInput::GetButton(const std::string& name) {
    return System().VirtualButton(name);
}
// VirtualButtonDown is the setter, so this query has to use VirtualButtonDownThisFrame.
bool VirtualInput::GetButtonDown(const std::string& name) {
    return System().VirtualButtonDownThisFrame(name);
}
bool VirtualInput::GetButtonUp(const std::string& name) {
    return System().VirtualButtonUpThisFrame(name);
}

}  // namespace engine
