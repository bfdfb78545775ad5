#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an object or component: reads null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    T* get() const { return ptr_ && LifeSlots::Generation(slot_) == generation_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Given a target that has been destroyed since (a null handle never expires).
    bool expired() const { return ptr_ && LifeSlots::Generation(slot_) != generation_; }
    operator T*() const { return get(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset(T* target = nullptr) {
        const Object* object = AsObject(target);
        if (object && object->IsAlive()) {
            ptr_ = target;
            slot_ = object->lifeSlot();
            generation_ = LifeSlots::Generation(slot_);
        } else {
            ptr_ = nullptr;
        }
    }

    static Object* AsObjectMutable(T* target) { return const_cast<Object*>(AsObject(target)); }

    // Interfaces implemented by components are reached through a cross-cast.
    static const Object* AsObject(T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target);
        else
            return dynamic_cast<const Object*>(target);
    }

private:
    T* ptr_ = nullptr;  // null for a handle that was never set, or set to null
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
