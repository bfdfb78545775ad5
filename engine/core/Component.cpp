/*
 * Forwards a component's identity queries to its object and reports hook and enable changes to the
 * world. Each path checks for a missing object first, so a detached component returns null, empty
 * or false and notifies nobody.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Component::set_name(const std::string& value) {
    if (gameObject_) gameObject_->set_name(value);
}

const std::string& Component::tag() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->tag() : empty;
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

void Component::Update() {
    DropHook(World::kUpdateHook);
}

void Component::LateUpdate() {
    DropHook(World::kLateUpdateHook);
}

void Component::FixedUpdate() {
    DropHook(World::kFixedUpdateHook);
}

void Component::DropHook(uint8_t hook) const {
    if (gameObject_) gameObject_->world()->DropHook(this, hook);
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && gameObject_ && gameObject_->activeInHierarchy() && IsEnabledFlag();
}

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the world is told, so hooks run by the activation already see the new flag.
    // While the world is building or the object is inactive, only the flag changes.
    enabled_ = value;
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || !IsAlive() || go->world()->building()) return;
    if (value)
        go->world()->ActivateComponent(this);
    else
        go->world()->DeactivateComponent(this);
}

}  // namespace engine
