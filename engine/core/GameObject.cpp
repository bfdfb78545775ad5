/*
 * Implements scene objects: owning components, spreading activation down the hierarchy, delivering
 * messages by name and searching the current world. Activation changes start in SetActive and
 * recurse through the children, with the world running the component side. Since hooks and
 * handlers can alter the lists being walked, those walks use copies. The searches go through the
 * roots in order, depth first, and skip inactive or destroyed objects.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World* world, const std::string& name) : name_(name), world_(world) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return World::Get().CreateGameObject(name, parent);
}

// Takes ownership. The owner is set and the component stored before the world is notified, so the
// world receives one that already knows its object. The raw pointer is read first because the move
// empties the unique_ptr.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(raw);
    return raw;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    auto component = TypeRegistry::Instance().Create(typeName);
    if (!component) {
        Log::Error("AddComponent: unknown component type '{0}' on {1}", typeName, name_);
        return nullptr;
    }
    return Attach(std::move(component));
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* parent = transform_->parent();
    UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

// An object is active only if its own flag and its parent's state both are. With an inactive
// parent, a child whose flag is true still ends up inactive. When the result is unchanged the
// descendants cannot be affected, so the walk stops here.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // During building and for objects in the template scene, the flags still propagate but no
    // component is activated or deactivated.
    bool live = !world_->building() && scene_ != world_->templateScene() && IsAlive();
    if (live) {
        // Snapshot: hooks may add components.
        std::vector<Component*> list;
        for (auto& c : components_) list.push_back(c.get());
        for (Component* c : list) {
            if (activeInHierarchy_ != now) return;  // a hook changed the state again
            if (now)
                world_->ActivateComponent(c);
            else
                world_->DeactivateComponent(c);
        }
    }
    std::vector<Transform*> children = transform_->children();
    // Passes the field rather than the local value, because the last component's hook may have
    // changed it after the loop's check.
    for (Transform* child : children) child->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Returns how many components had a handler for the method. Neither the active state nor the
// enabled flag is checked, so disabled components receive messages too.
int GameObject::SendMessage(const std::string& method, const MessageArg& arg, bool requireReceiver) {
    int called = 0;
    // Held as Refs so that a component gone by its turn, for instance through an earlier handler,
    // reads as null and is skipped.
    std::vector<Ref<Component>> list;
    for (auto& c : components_)
        if (c->IsAlive()) list.emplace_back(c.get());
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c) continue;
        const TypeInfo* info = TypeRegistry::Instance().Of(*c);
        if (!info) continue;
        if (const MessageHandler* handler = info->FindMessage(method)) {
            (*handler)(c, arg);
            ++called;
        }
    }
    if (called == 0 && requireReceiver) Log::Error("SendMessage {0} has no receiver!", method);
    return called;
}

int GameObject::BroadcastMessage(const std::string& method, const MessageArg& arg) {
    // Receivers are not required at each level, so objects without a handler log no error.
    int called = SendMessage(method, arg, false);
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) called += child->gameObject()->BroadcastMessage(method, arg);
    return called;
}

// A path containing a slash is resolved from the roots: "/A/B" and "A/B" both look for a root A,
// then B beneath it. Without an inner slash, "/A" matches roots only, while "A" matches at any
// depth.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    World& world = World::Get();
    std::string path = nameOrPath;
    bool rooted = !path.empty() && path[0] == '/';
    if (rooted) path = path.substr(1);
    size_t slash = path.find('/');
    if (slash != std::string::npos) {
        std::string rootName = path.substr(0, slash);
        std::string rest = path.substr(slash + 1);
        for (GameObject* root : world.RootObjectsInOrder()) {
            if (root->name() != rootName || !root->IsAlive()) continue;
            Transform* t = root->transform()->Find(rest);
            // If this root has no usable match, the loop goes on, since several roots may share a
            // name.
            if (t && t->gameObject()->activeInHierarchy() && t->gameObject()->IsAlive())
                return t->gameObject();
        }
        return nullptr;
    }
    std::function<GameObject*(GameObject*)> search = [&](GameObject* go) -> GameObject* {
        if (!go->activeInHierarchy() || !go->IsAlive()) return nullptr;
        if (go->name() == path) return go;
        if (rooted) return nullptr;
        for (Transform* child : go->transform()->children())
            if (GameObject* found = search(child->gameObject())) return found;
        return nullptr;
    };
    for (GameObject* root : world.RootObjectsInOrder())
        if (GameObject* found = search(root)) return found;
    return nullptr;
}

// Appends matches in depth-first order, parents before children. An inactive object ends its
// branch, as nothing below it can be active. With first set, the walk unwinds as soon as out holds
// one entry, so out must start empty.
static void CollectTagged(GameObject* go, const std::string& tag, std::vector<GameObject*>& out, bool first) {
    if (!go->activeInHierarchy() || !go->IsAlive()) return;
    if (go->CompareTag(tag)) {
        out.push_back(go);
        if (first) return;
    }
    for (Transform* child : go->transform()->children()) {
        CollectTagged(child->gameObject(), tag, out, first);
        if (first && !out.empty()) return;
    }
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : World::Get().RootObjectsInOrder()) {
        CollectTagged(root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : World::Get().RootObjectsInOrder()) CollectTagged(root, tag, out, false);
    return out;
}

}  // namespace engine
