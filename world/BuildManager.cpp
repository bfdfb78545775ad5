/*
 * Polls F1 each frame and starts an asynchronous load of scene 0 on the press.
 */
#include "world/BuildManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

void BuildManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1)) engine::World::Get().LoadSceneAsync(0);
}

void BuildManager::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("WebGLCanvas", WebGLCanvas);
    v("WarningPanel", WarningPanel);
}
