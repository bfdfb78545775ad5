#include "engine/core/TypeRegistry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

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
    Register<Component, void>("Component");
    Register<Behaviour, Component>("Behaviour");
    Register<Transform, Component>("Transform");
}

TypeInfo* TypeRegistry::Slot(std::type_index type, const std::string& name) {
    auto it = byType_.find(type);
    if (it != byType_.end()) return it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byType_[type] = raw;
    byName_[name] = raw;
    return raw;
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
