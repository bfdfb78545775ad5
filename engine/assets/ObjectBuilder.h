#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;
class World;

// Builds scene objects from the content object format shared by templates and scenes:
//   {"name", "tag", "layer" (number or project layer name), "active",
//    "transform": {"position": [x,y,z], "rotation": [x,y,z] degrees or [x,y,z,w], "scale": [x,y,z]},
//    "components": [{"type": "RegisteredName", "enabled": true, "fields": {...}}],
//    "children": [...]}
// or a template instance {"template": "Assets/AB/...prefab", "name", "tag", "layer", "active",
//    "transform", "overrides": [{"path": "Child/Sub", "active", "name", "tag", "layer", "transform",
//    "components": {"TypeName": {fields}}}], "children": [...]}.
// Field references to objects are paths from a root ("Root/Child", "#TypeName" for a component;
// an "Assets/AB/..." path names a template's root), asset fields are asset paths. Each fault is one
// error naming the file and the field; the faulty piece is skipped and the rest is built.
class ObjectBuilder {
public:
    ObjectBuilder(World& world, std::string file);

    // An object (or template instance) and its children; null when the entry is unusable.
    GameObject* BuildObject(const Json& json, Transform* parent, Scene* scene, const std::string& where);
    // Second pass, once every object exists: reads the components' fields, resolving references
    // among the hierarchies of `roots`.
    void ResolveFields(const std::vector<GameObject*>& roots);

    int errors() const { return errors_; }
    void Error(const std::string& where, const std::string& what);

private:
    struct Pending {
        Ref<Component> component;
        Json fields;
        std::string where;
    };
    GameObject* BuildInstance(const Json& json, Transform* parent, Scene* scene, const std::string& where);
    void ApplyCommon(GameObject* go, const Json& json, const std::string& where);
    void ApplyTransform(GameObject* go, const Json& json, const std::string& where);
    void AddComponents(GameObject* go, const Json& list, const std::string& where);
    void BuildChildren(GameObject* go, const Json& json, const std::string& where);
    void ApplyOverrides(GameObject* root, const Json& list, const std::string& where);
    bool CheckKeys(const Json& json, const std::vector<const char*>& known, const std::string& where);
    Object* ResolveRef(const Json& j, std::string& error);

    World& world_;
    std::string file_;
    std::vector<Pending> pending_;
    std::vector<GameObject*> roots_;
    int errors_ = 0;
    int depth_ = 0;
    // Content nests a few dozen levels at most; far deeper files are refused before they exhaust
    // the stack.
    static constexpr int kMaxDepth = 128;

public:
    // Template instances copy their template's whole hierarchy, so templates that include templates
    // multiply: one file (scene or template) may take at most this many objects from instances.
    static constexpr size_t kMaxInstancedObjects = 100000;

private:
    size_t instanced_ = 0;
};

}  // namespace engine
