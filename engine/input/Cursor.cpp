/*
 * Reads and writes the cursor fields of the current world's InputSystem directly, so nothing is
 * cached here and each world keeps its own state.
 */
#include "engine/input/Cursor.h"

#include "engine/core/World.h"

namespace engine {

CursorLockMode Cursor::lockState() {
    return World::Get().System<InputSystem>().lockState;
}
void Cursor::set_lockState(CursorLockMode mode) {
    World::Get().System<InputSystem>().lockState = mode;
}
bool Cursor::visible() {
    return World::Get().System<InputSystem>().cursorVisible;
}
void Cursor::set_visible(bool value) {
    World::Get().System<InputSystem>().cursorVisible = value;
}

}  // namespace engine
