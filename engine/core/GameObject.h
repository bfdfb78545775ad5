#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Scene;
class World;

// A scene object: name, tag, layer, active flag, a transform and an ordered list of components.
class GameObject final : public Object {
public:
    // Creates an object in the current world's active scene (or under `parent`).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void set_name(const std::string& value) override { name_ = value; }
    const std::string& tag() const { return tag_; }
    void set_tag(const std::string& value) { tag_ = value; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int value) {
        if (layer_ == value) return;
        layer_ = value;
        ++layerEpoch_;
    }
    // Counts layer changes of any object, so that copies of layers (the physics scene's) know
    // when to look again.
    static uint64_t layerEpoch() { return layerEpoch_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    World* world() const { return world_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Registers T under its C++ name when it was never registered, so that copies of this object
    // carry it too.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        TypeRegistry::Instance().EnsureRegistered<T>(*raw);
        Attach(std::move(component));
        return raw;
    }
    // By registered class name; null (with an error in the log) for an unknown name.
    Component* AddComponent(const std::string& typeName);
    // Adds an already constructed component (used by loaders and cloning).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    // Calls `method` on every component of this object that registered it. Returns how many were
    // called; with requireReceiver an unanswered message is logged as an error.
    int SendMessage(const std::string& method, const MessageArg& arg = {}, bool requireReceiver = false);
    int BroadcastMessage(const std::string& method, const MessageArg& arg = {});

    // Lookups over every loaded scene; only active objects are found.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    bool keptAcrossLoads() const { return kept_; }

private:
    friend class World;
    friend class Transform;
    friend class Object;
    GameObject(World* world, const std::string& name);
    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }
    void UpdateActiveInHierarchy(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerEpoch_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool pendingDestroy_ = false;
    bool tearingDown_ = false;  // its destroy hooks have run; memory goes when the teardown ends
    size_t worldSlot_ = 0;      // index in the world's object list
    World* world_;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
