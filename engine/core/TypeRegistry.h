#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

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

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::unordered_map<std::string, MessageHandler> messages;
    bool single = false;             // an object carries at most one component of this type
    std::vector<std::string> needs;  // types that must be on the same object for this one to work
    // Asked once content has built a component with its fields and its object's other components;
    // adds a line to `problems` for each thing that cannot work.
    std::function<void(Component&, std::vector<std::string>& problems)> check;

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
        info_->messages[name] = [method](Component* target, const MessageArg& arg) {
            C* self = dynamic_cast<C*>(target);
            if (!self) return;
            if constexpr (std::is_same_v<Arg, bool>)
                (self->*method)(arg.intValue != 0);
            else if constexpr (std::is_same_v<Arg, int> || std::is_enum_v<Arg>)
                (self->*method)(static_cast<Arg>(arg.intValue));
            else if constexpr (std::is_same_v<Arg, float>)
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
        if constexpr (!std::is_same_v<Base, void>) info->base = FindOrNull(typeid(Base));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->create = [] { return std::unique_ptr<Component>(new T()); };
        return TypeBuilder<T>(info);
    }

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
    TypeInfo* Slot(std::type_index type, const std::string& name);
    TypeInfo* FindOrNull(std::type_index type) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::string, TypeInfo*> byName_;
};

}  // namespace engine
