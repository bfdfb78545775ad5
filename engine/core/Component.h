#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A piece of behaviour attached to a scene object. Hooks run only while the component is enabled
// and its object is active in the hierarchy; Start runs once, before the first Update.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void set_name(const std::string& value) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Whether hooks may run given the component's own flag (Behaviours can be disabled).
    virtual bool IsEnabledFlag() const { return true; }
    // Enabled and on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks. Their own bodies do nothing but tell the world that the component's class
    // has no such hook, so that its frame walks pass it by from then on: an override must not call
    // them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // The component's serialised fields; overrides call their base's first.
    virtual void Fields(FieldVisitor& /*visitor*/) {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool enabledState() const { return enabledState_; }

private:
    // Tells the world that this component's class lacks a frame hook.
    void DropHook(uint8_t hook) const;
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable not since
    bool queuedForStart_ = false;
    size_t worldSlot_ = 0;  // index in the world's component list
};

}  // namespace engine
