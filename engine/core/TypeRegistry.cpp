/*
 * Keeps the table of component types, by C++ type and by name, and answers creation, ancestry and
 * message lookups from it. Registration takes an entry from Slot and links it with SetBase;
 * whichever of a type and its base comes second completes the link. The entries are owned by
 * types_ through pointers, so their addresses hold as the table grows, and the two maps and the
 * base links can point at them.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void RefuseMessageArgument(const std::string& method, const Component* target, int value) {
    const GameObject* go = target ? target->gameObject() : nullptr;
    Log::Error("{0} on {1}: argument {2} is not one of the enumeration's; not called", method,
               go ? go->name() : std::string("(none)"), value);
}

// The walk goes from the type itself upward, so a derived type's handler hides one of the same
// name on its base.
const MessageHandler* TypeInfo::FindMessage(const std::string& method) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->messages.find(method);
        if (it != t->messages.end()) return &it->second;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    // Component comes first, so the two after it find their base at once.
    Register<Component, void>("Component");
    Register<Behaviour, Component>("Behaviour");
    Register<Transform, Component>("Transform");
}

TypeInfo* TypeRegistry::Slot(std::type_index type, const std::string& name) {
    auto it = byType_.find(type);
    if (it != byType_.end()) {
        TypeInfo* existing = it->second;
        // Only an automatic entry is renamed; registering an explicit one under a second name
        // returns it with its first.
        if (existing->automatic && existing->name != name) {
            // Given its real name now: the C++ name it was filed under goes.
            auto old = byName_.find(existing->name);
            if (old != byName_.end() && old->second == existing) byName_.erase(old);
            existing->name = name;
            byName_[name] = existing;
        }
        existing->automatic = false;
        return existing;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byType_[type] = raw;
    byName_[name] = raw;
    // Types registered before this one and naming it as their base get their link now.
    for (auto& t : types_)
        if (t.get() != raw && !t->base && t->baseType == type) t->base = raw;
    return raw;
}

void TypeRegistry::SetBase(TypeInfo& info, std::type_index base) {
    info.baseType = base;
    // A base not registered yet leaves the link null, but baseType remembers it for Slot to
    // complete.
    info.base = base == std::type_index(typeid(void)) ? nullptr : FindOrNull(base);
}

// Depth is the number of base links above a type. For an unregistered class derived from
// Behaviour, Component scores 0 and Behaviour 1, so Behaviour wins. `self` is skipped because it
// would match its own instance.
std::type_index TypeRegistry::NearestRegisteredBase(const Component& instance, const TypeInfo* self) const {
    const TypeInfo* best = nullptr;
    int bestDepth = -1;
    for (const auto& t : types_) {
        if (t.get() == self || !t->isInstance || !t->isInstance(instance)) continue;
        int depth = 0;
        for (const TypeInfo* b = t->base; b; b = b->base) ++depth;
        if (depth > bestDepth) {
            best = t.get();
            bestDepth = depth;
        }
    }
    return best ? best->type : std::type_index(typeid(Component));
}

std::string TypeRegistry::NameOf(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangled text is allocated with malloc, so it is freed here once copied; freeing null
    // does nothing.
    std::free(readable);
    return name;
}

TypeInfo* TypeRegistry::FindOrNull(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Component& component) const {
    return FindOrNull(typeid(component));
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name) const {
    const TypeInfo* info = Find(name);
    if (!info || !info->create) return nullptr;
    return info->create();
}

}  // namespace engine
