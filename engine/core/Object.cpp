/*
 * Gives each object a table slot and an instance id when it is made, and ends its life in two
 * steps. MarkDead raises the slot's generation and clears the token, so holders read null while
 * the memory may remain; the destructor then hands the slot back for reuse.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {
int fallbackInstanceId = 1;
}

uint32_t LifeSlots::Take() {
    if (freeCount_ > 0) return free_[--freeCount_];
    if (size_ == capacity_) {
        const uint32_t grown = capacity_ ? capacity_ * 2 : 4096;
        // Zeroed, so a fresh slot starts at generation 0. The free list grows to the same
        // capacity, so Release has room for every slot handed out.
        auto* generations = new uint32_t[grown]();
        auto* free = new uint32_t[grown];
        std::copy(generations_, generations_ + size_, generations);
        std::copy(free_, free_ + freeCount_, free);
        delete[] generations_;
        delete[] free_;
        generations_ = generations;
        free_ = free;
        capacity_ = grown;
    }
    return size_++;
}

void LifeSlots::Release(uint32_t slot) {
    free_[freeCount_++] = slot;
}

Object::Object() : slot_(LifeSlots::Take()) {
    World* world = World::Current();
    instanceId_ = world ? world->NextInstanceId() : fallbackInstanceId++;
}

Object::~Object() {
    // Must come before Release: the slot's next owner has to start under a raised generation, or
    // old handles would match it. A second MarkDead does nothing, so the generation rises once per
    // object.
    MarkDead();
    LifeSlots::Release(slot_);
}

void Object::MarkDead() {
    if (!alive_) return;
    alive_ = false;
    LifeSlots::Retire(slot_);
    if (token_) token_->object = nullptr;
}

const std::shared_ptr<LifeToken>& Object::token() const {
    if (!token_) {
        token_ = std::make_shared<LifeToken>();
        // A token first asked for after death starts out null.
        token_->object = alive_ ? const_cast<Object*>(this) : nullptr;
    }
    return token_;
}

std::string Object::TypeName() const {
    if (auto* component = dynamic_cast<const Component*>(this)) {
        if (const TypeInfo* info = TypeRegistry::Instance().Of(*component)) return info->name;
    }
    if (dynamic_cast<const GameObject*>(this)) return "GameObject";
    return typeid(*this).name();
}

void Object::Destroy(Object* object) {
    if (object) World::Get().Destroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) World::Get().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    // A component stands for the game object it sits on.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (go) World::Get().DontDestroyOnLoad(go);
}

}  // namespace engine
