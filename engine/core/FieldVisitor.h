#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumRange.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class FieldVisitor;

// Access to one reference field whatever its target type.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    virtual Object* Get() const = 0;
    // Returns false when `target` is not of the field's type.
    virtual bool Set(Object* target) = 0;
};

class AssetSlot {
public:
    virtual ~AssetSlot() = default;
    virtual std::shared_ptr<Asset> Get() const = 0;
    virtual bool Set(std::shared_ptr<Asset> asset) = 0;
    virtual const std::type_info& Type() const = 0;
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
struct IsSharedAsset : std::false_type {};
template <class T>
requires std::is_base_of_v<Asset, T>
struct IsSharedAsset<std::shared_ptr<T>> : std::true_type {
};

template <class K, class V>
struct IsMapTag {};

// The one declaration of a component's (or record's) fields serves loading, saving, cloning and
// the state dump. When Loading() is true the visitor writes into the fields; otherwise it reads them.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual bool Loading() const = 0;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, int64_t& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, Vector2& v) = 0;
    virtual void Value(const char* name, Vector3& v) = 0;
    virtual void Value(const char* name, Vector4& v) = 0;
    virtual void Value(const char* name, Quaternion& v) = 0;
    virtual void Value(const char* name, Color& v) = 0;
    virtual void Reference(const char* name, RefSlot& slot) = 0;
    virtual void AssetReference(const char* name, AssetSlot& slot) = 0;

    // Nested records and lists. Begin returns false when the field is absent (loading) so the
    // caller leaves the value as it is. Elements of a list are visited with a null name.
    virtual bool BeginObject(const char* name) = 0;
    virtual void EndObject() = 0;
    virtual bool BeginArray(const char* name, size_t& size) = 0;
    virtual void EndArray() = 0;
    // Map keys: maps are written as objects keyed by text.
    virtual bool BeginMap(const char* name, std::vector<std::string>& keys) = 0;
    virtual void EndMap() = 0;
    // A loaded value the type cannot take: readers of outside data report it naming the field.
    virtual void Refuse(const char* /*name*/, const std::string& /*what*/) {}

    // After a field is loaded: refuses it unless `ok` holds. Fields declarations use it for values
    // of the right type that still cannot work (a negative size, a radius of zero).
    void Require(const char* name, bool ok, const char* what) {
        if (Loading() && !ok) Refuse(name, what);
    }

    template <class T>
    void operator()(const char* name, T& value) {
        Visit(name, value);
    }
    // A field whose loaded value must satisfy `ok`: otherwise it is refused and keeps its value.
    template <class T, class Ok>
    void operator()(const char* name, T& value, Ok&& ok, const char* what) {
        T before = value;
        Visit(name, value);
        if (Loading() && !ok(value)) {
            Refuse(name, what);
            value = before;
        }
    }

    template <class T>
    void Visit(const char* name, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int raw = static_cast<int>(value);
            Value(name, raw);
            if (!Loading()) return;
            // Every field can come from content, so every enumeration in one declares its range
            // (a constexpr EnumRange(T) giving the lowest and highest value) and refuses values outside it.
            static_assert(HasEnumRange<T>, "an enumeration read from content must declare its EnumRange");
            if (!InEnumRange<T>(raw)) {
                Refuse(name, "value " + std::to_string(raw) + " is not one of the enumeration's");
                return;
            }
            value = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, unsigned> || std::is_same_v<T, short> ||
                             std::is_same_v<T, unsigned char>) {
            int raw = static_cast<int>(value);
            Value(name, raw);
            if (Loading()) value = static_cast<T>(raw);
        } else if constexpr (IsRef<T>::value) {
            VisitRef(name, value);
        } else if constexpr (IsSharedAsset<T>::value) {
            VisitAsset(name, value);
        } else if constexpr (IsVector<T>::value) {
            size_t size = value.size();
            if (!BeginArray(name, size)) return;
            if (Loading()) value.resize(size);
            for (size_t i = 0; i < size; ++i) {
                if constexpr (std::is_same_v<typename T::value_type, bool>) {
                    bool b = value[i];
                    Visit(nullptr, b);
                    value[i] = b;
                } else {
                    Visit(nullptr, value[i]);
                }
            }
            EndArray();
        } else if constexpr (HasFields<T>) {
            if (!BeginObject(name)) return;
            value.Fields(*this);
            EndObject();
        } else {
            Value(name, value);
        }
    }

    template <class V>
    void Visit(const char* name, std::map<std::string, V>& map) {
        std::vector<std::string> keys;
        for (auto& [k, v] : map) keys.push_back(k);
        if (!BeginMap(name, keys)) return;
        if (Loading()) map.clear();
        for (const std::string& k : keys) Visit(k.c_str(), map[k]);
        EndMap();
    }
    template <class V>
    void Visit(const char* name, std::map<int, V>& map) {
        std::vector<std::string> keys;
        for (auto& [k, v] : map) keys.push_back(std::to_string(k));
        if (!BeginMap(name, keys)) return;
        if (Loading()) map.clear();
        for (const std::string& k : keys) Visit(k.c_str(), map[std::stoi(k)]);
        EndMap();
    }

private:
    template <class U>
    void VisitRef(const char* name, Ref<U>& ref) {
        struct Slot : RefSlot {
            Ref<U>& r;
            explicit Slot(Ref<U>& r) : r(r) {}
            Object* Get() const override { return Ref<U>::AsObjectMutable(r.get()); }
            bool Set(Object* target) override {
                if (!target) {
                    r.Reset();
                    return true;
                }
                U* typed = dynamic_cast<U*>(target);
                r.Reset(typed);
                return typed != nullptr;
            }
        } slot(ref);
        Reference(name, slot);
    }
    template <class U>
    void VisitAsset(const char* name, std::shared_ptr<U>& asset) {
        struct Slot : AssetSlot {
            std::shared_ptr<U>& a;
            explicit Slot(std::shared_ptr<U>& a) : a(a) {}
            std::shared_ptr<Asset> Get() const override { return a; }
            bool Set(std::shared_ptr<Asset> value) override {
                if (!value) {
                    a.reset();
                    return true;
                }
                auto typed = std::dynamic_pointer_cast<U>(value);
                a = typed;
                return typed != nullptr;
            }
            const std::type_info& Type() const override { return typeid(U); }
        } slot(asset);
        AssetReference(name, slot);
    }
};

}  // namespace engine
