/*
 * Keeps the GUI system's handler list in step with the enabled state; disabling does nothing when
 * there is no current world or GUI system.
 */
#include "engine/imgui/GUIBehaviour.h"

#include "engine/core/World.h"
#include "engine/imgui/GUISystem.h"

namespace engine {

void GUIBehaviour::OnEnable() {
    World::Get().System<GUISystem>().Register(this);
}

void GUIBehaviour::OnDisable() {
    if (World* world = World::Current())
        if (GUISystem* system = world->FindSystem<GUISystem>()) system->Unregister(this);
}

}  // namespace engine
