#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumRange.h"

namespace engine {

class Component;
class Object;

// The argument of a message sent by name. Animation events fill every slot; a handler takes the
// slot that matches its parameter type.
struct MessageArg {
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Object* objectValue = nullptr;

    MessageArg() = default;
    MessageArg(int v) : intValue(v) {}
    MessageArg(float v) : floatValue(v) {}
    MessageArg(const char* v) : stringValue(v) {}
    MessageArg(std::string v) : stringValue(std::move(v)) {}
    MessageArg(Object* v) : objectValue(v) {}
};

using MessageHandler = std::function<void(Component*, const MessageArg&)>;

// Logs a message whose enumeration argument the method's enumeration lacks; the method is not called.
void RefuseMessageArgument(const std::string& method, const Component* target, int value);

struct TypeInfo {
    std::string name;
    // Null until the base is registered: a type may be registered before its base, and the link is
    // made when the base's registration comes.
    const TypeInfo* base = nullptr;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);             // void: none
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::function<bool(const Component&)> isInstance;
    std::unordered_map<std::string, MessageHandler> messages;
    bool single = false;             // an object carries at most one component of this type
    std::vector<std::string> needs;  // types that must be on the same object for this one to work
    // Asked once content has built a component with its fields and its object's other components;
    // adds a line to `problems` for each thing that cannot work.
    std::function<void(Component&, std::vector<std::string>& problems)> check;
    // Registered by AddComponent<T> under its C++ name; an explicit registration renames it.
    bool automatic = false;

    // The handler of `method` on this type or the nearest base that declares it.
    const MessageHandler* FindMessage(const std::string& method) const;
    bool IsA(const TypeInfo* other) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    // Registers a method reachable by SendMessage and animation events.
    template <class R, class C>
    TypeBuilder& Message(const std::string& name, R (C::*method)()) {
        info_->messages[name] = [method](Component* target, const MessageArg&) {
            if (C* self = dynamic_cast<C*>(target)) (self->*method)();
        };
        return *this;
    }
    template <class R, class C, class P>
    TypeBuilder& Message(const std::string& name, R (C::*method)(P)) {
        using Arg = std::remove_cvref_t<P>;
        info_->messages[name] = [method, name](Component* target, const MessageArg& arg) {
            C* self = dynamic_cast<C*>(target);
            if (!self) return;
            if constexpr (std::is_same_v<Arg, bool>)
                (self->*method)(arg.intValue != 0);
            else if constexpr (std::is_same_v<Arg, int>)
                (self->*method)(arg.intValue);
            else if constexpr (std::is_enum_v<Arg>) {
                // Event arguments come from content: a value the enumeration lacks never arrives.
                static_assert(HasEnumRange<Arg>, "an enumeration a message takes must declare its EnumRange");
                if (!InEnumRange<Arg>(arg.intValue)) {
                    RefuseMessageArgument(name, target, arg.intValue);
                    return;
                }
                (self->*method)(static_cast<Arg>(arg.intValue));
            } else if constexpr (std::is_same_v<Arg, float>)
                (self->*method)(arg.floatValue);
            else if constexpr (std::is_same_v<Arg, std::string>)
                (self->*method)(arg.stringValue);
            else if constexpr (std::is_same_v<Arg, MessageArg>)
                (self->*method)(arg);
            else if constexpr (std::is_pointer_v<Arg>)
                (self->*method)(dynamic_cast<Arg>(arg.objectValue));
            else
                static_assert(sizeof(Arg) == 0, "unsupported message argument type");
        };
        return *this;
    }
    // At most one component of this type an object: content adding a second is refused.
    TypeBuilder& Single() {
        info_->single = true;
        return *this;
    }
    // Types this one cannot work without on its object: content lacking one is refused.
    TypeBuilder& Needs(std::initializer_list<const char*> typeNames) {
        for (const char* name : typeNames) info_->needs.emplace_back(name);
        return *this;
    }
    TypeBuilder& Check(std::function<void(Component&, std::vector<std::string>&)> check) {
        info_->check = std::move(check);
        return *this;
    }
    const TypeInfo* info() const { return info_; }

private:
    TypeInfo* info_;
};

// Component types by name, so that content can add a component by its class name and messages can
// reach methods by name.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registering a type again returns the existing entry, so registration functions may run often.
    template <class T, class Base = Component>
    TypeBuilder<T> Register(const std::string& name) {
        TypeInfo* info = Slot(typeid(T), name);
        Fill<T>(*info);
        if constexpr (!std::is_same_v<Base, void>) SetBase(*info, typeid(Base));
        return TypeBuilder<T>(info);
    }

    // A component type added in code that was never registered gets an entry under its C++ name, so
    // that cloning, the dump and messages declared on its registered bases treat it like any other.
    // Its base is the most derived registered type that `instance` is.
    template <class T>
    void EnsureRegistered(const T& instance) {
        if (FindOrNull(typeid(T))) return;
        TypeInfo* info = Slot(typeid(T), NameOf(typeid(T)));
        info->automatic = true;
        Fill<T>(*info);
        SetBase(*info, NearestRegisteredBase(instance, info));
    }
    // The readable C++ name of a type.
    static std::string NameOf(std::type_index type);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Of(std::type_index type) const { return FindOrNull(type); }
    const TypeInfo* Of(const Component& component) const;
    template <class T>
    const TypeInfo* Of() const {
        return FindOrNull(typeid(T));
    }
    std::unique_ptr<Component> Create(const std::string& name) const;

private:
    TypeRegistry();
    template <class T>
    static void Fill(TypeInfo& info) {
        if constexpr (std::is_same_v<T, Component>)
            info.isInstance = [](const Component&) { return true; };
        else
            info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    void SetBase(TypeInfo& info, std::type_index base);
    std::type_index NearestRegisteredBase(const Component& instance, const TypeInfo* self) const;
    TypeInfo* Slot(std::type_index type, const std::string& name);
    TypeInfo* FindOrNull(std::type_index type) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::string, TypeInfo*> byName_;
};

}  // namespace engine
