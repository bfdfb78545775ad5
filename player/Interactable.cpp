/*
 * Supplies the default interaction hooks, which only log the object's name and ignore the player,
 * so a derived class has to override them to change anything in the scene.
 */
#include "player/Interactable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Interactable::Interact(PlayerManager*) {
    engine::Log::Message("交互了{0}", gameObject()->name());
}

void Interactable::PutDown(PlayerManager*) {
    engine::Log::Message("放下了{0}", gameObject()->name());
}

void Interactable::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("Untagged", Untagged);
    v("radius", radius);
    v("interactableText", interactableText);
    v("unInteractableTag", unInteractableTag);
    v("interactableTag", interactableTag);
}
