#include "engine/assets/ObjectBuilder.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/WorldLimits.h"

namespace engine {

namespace {

std::string Sub(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}
std::string At(const std::string& where, size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

bool ReadFloats(const Json& j, size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

Component* FindComponent(GameObject* go, const std::string& typeName) {
    const TypeInfo* wanted = TypeRegistry::Instance().Find(typeName);
    for (const auto& c : go->components()) {
        if (!c->IsAlive()) continue;
        if (wanted) {
            const TypeInfo* info = TypeRegistry::Instance().Of(*c);
            if (info && info->IsA(wanted)) return c.get();
        } else if (c->TypeName() == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

}  // namespace

ObjectBuilder::ObjectBuilder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

void ObjectBuilder::Error(const std::string& where, const std::string& what) {
    ++errors_;
    if (where.empty())
        Log::ContentError("{0}: {1}", file_, what);
    else
        Log::ContentError("{0}: field '{1}': {2}", file_, where, what);
}

bool ObjectBuilder::CheckKeys(const Json& json, const std::vector<const char*>& known,
                              const std::string& where) {
    bool ok = true;
    for (auto it = json.begin(); it != json.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; })) {
            Error(Sub(where, it.key()), "unknown field");
            ok = false;
        }
    return ok;
}

GameObject* ObjectBuilder::BuildObject(const Json& json, Transform* parent, Scene* scene,
                                       const std::string& where) {
    if (!json.is_object()) {
        Error(where, "expected an object");
        return nullptr;
    }
    if (json.contains("template")) return BuildInstance(json, parent, scene, where);
    CheckKeys(json, {"name", "tag", "layer", "active", "transform", "components", "children"}, where);
    std::string name = "GameObject";
    if (json.contains("name")) {
        if (json["name"].is_string())
            name = json["name"].get<std::string>();
        else
            Error(Sub(where, "name"), "expected a string");
    }
    GameObject* go = world_.CreateGameObject(name, parent, scene);
    ApplyCommon(go, json, where);
    if (json.contains("components")) AddComponents(go, json["components"], Sub(where, "components"));
    BuildChildren(go, json, where);
    return go;
}

GameObject* ObjectBuilder::BuildInstance(const Json& json, Transform* parent, Scene* scene,
                                         const std::string& where) {
    CheckKeys(json, {"template", "name", "tag", "layer", "active", "transform", "overrides", "children"},
              where);
    const Json& ref = json["template"];
    if (!ref.is_string()) {
        Error(Sub(where, "template"), "expected a template path");
        return nullptr;
    }
    std::string error;
    auto asset = AssetReferences::Load(ref.get<std::string>(), AssetRequest::Of<GameObjectTemplate>(), error);
    auto tmpl = std::dynamic_pointer_cast<GameObjectTemplate>(asset);
    GameObject* root = tmpl ? tmpl->Root(world_) : nullptr;
    if (!root) {
        Error(Sub(where, "template"),
              error.empty() ? "template '" + ref.get<std::string>() + "' could not be built" : error);
        return nullptr;
    }
    if (instanced_ + tmpl->objectCount() > kMaxInstancedObjects) {
        std::string chain;
        for (const std::string& file : GameObjectTemplate::BuildChain()) chain += file + " > ";
        if (GameObjectTemplate::BuildChain().empty()) chain = file_ + " > ";
        Error(Sub(where, "template"), "template instances would bring more than " +
                                          std::to_string(kMaxInstancedObjects) + " objects into " + file_ +
                                          " (" + chain + ref.get<std::string>() +
                                          "); the instance is left out");
        return nullptr;
    }
    instanced_ += tmpl->objectCount();
    Scene* savedActive = world_.activeScene();
    if (!parent && scene) world_.SetActiveScene(scene);
    GameObject* go = world_.Instantiate(root, parent);
    world_.SetActiveScene(savedActive);
    if (!go) return nullptr;
    go->set_name(root->name());
    if (json.contains("name")) {
        if (json["name"].is_string())
            go->set_name(json["name"].get<std::string>());
        else
            Error(Sub(where, "name"), "expected a string");
    }
    ApplyCommon(go, json, where);
    if (json.contains("overrides")) ApplyOverrides(go, json["overrides"], Sub(where, "overrides"));
    BuildChildren(go, json, where);
    return go;
}

void ObjectBuilder::ApplyCommon(GameObject* go, const Json& json, const std::string& where) {
    if (json.contains("tag")) {
        const ProjectSettings& project = ProjectSettings::Current();
        if (!json["tag"].is_string())
            Error(Sub(where, "tag"), "expected a string");
        else if (std::string tag = json["tag"].get<std::string>();
                 tag != "Untagged" && !project.tags.empty() && !project.HasTag(tag))
            Error(Sub(where, "tag"), "unknown tag '" + tag + "' (not among the project's tags)");
        else
            go->set_tag(tag);
    }
    if (json.contains("layer")) {
        const Json& l = json["layer"];
        int layer = -1;
        if (l.is_number_integer() && l.get<int64_t>() >= 0 && l.get<int64_t>() < 32) layer = l.get<int>();
        if (l.is_string()) layer = ProjectSettings::Current().NameToLayer(l.get<std::string>());
        if (layer >= 0 && layer < 32)
            go->set_layer(layer);
        else
            Error(Sub(where, "layer"),
                  "expected a layer number 0-31 or a layer name of the project, got " + l.dump());
    }
    if (json.contains("transform")) ApplyTransform(go, json["transform"], Sub(where, "transform"));
    if (json.contains("active")) {
        if (json["active"].is_boolean())
            go->SetActive(json["active"].get<bool>());
        else
            Error(Sub(where, "active"), "expected a boolean");
    }
}

void ObjectBuilder::ApplyTransform(GameObject* go, const Json& json, const std::string& where) {
    if (!json.is_object()) {
        Error(where, "expected an object");
        return;
    }
    CheckKeys(json, {"position", "rotation", "scale"}, where);
    Transform* t = go->transform();
    float f[4];
    if (json.contains("position")) {
        if (!ReadFloats(json["position"], 3, f))
            Error(Sub(where, "position"), "expected [x, y, z] of finite numbers");
        else if (!WorldLimits::Within(Vector3(f[0], f[1], f[2])))
            Error(Sub(where, "position"), "beyond the world's range (1e6 m of the origin)");
        else
            t->set_localPosition(Vector3(f[0], f[1], f[2]));
    }
    if (json.contains("rotation")) {
        const Json& r = json["rotation"];
        if (ReadFloats(r, 3, f))
            t->set_localEulerAngles(Vector3(f[0], f[1], f[2]));
        else if (ReadFloats(r, 4, f))
            t->set_localRotation(Quaternion(f[0], f[1], f[2], f[3]));
        else
            Error(Sub(where, "rotation"), "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    }
    if (json.contains("scale")) {
        if (!ReadFloats(json["scale"], 3, f))
            Error(Sub(where, "scale"), "expected [x, y, z] of finite numbers");
        else if (!WorldLimits::Within(Vector3(f[0], f[1], f[2])))
            Error(Sub(where, "scale"), "beyond the world's range (at most 1e6 on each axis)");
        else
            t->set_localScale(Vector3(f[0], f[1], f[2]));
    }
}

void ObjectBuilder::AddComponents(GameObject* go, const Json& list, const std::string& where) {
    if (!list.is_array()) {
        Error(where, "expected an array");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        std::string here = At(where, i);
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(Sub(here, "type"), "expected a component type name");
            continue;
        }
        CheckKeys(c, {"type", "enabled", "fields"}, here);
        std::string type = c["type"].get<std::string>();
        if (type == "Transform") {
            Error(Sub(here, "type"),
                  "the transform is given by the object's \"transform\", not as a component");
            continue;
        }
        std::unique_ptr<Component> made = TypeRegistry::Instance().Create(type);
        if (!made) {
            Error(Sub(here, "type"), "unknown component type '" + type + "'");
            continue;
        }
        const TypeInfo* info = TypeRegistry::Instance().Of(*made);
        if (info && info->single && FindComponent(go, info->name)) {
            Error(Sub(here, "type"), "the object already has a '" + type + "'; only one is allowed");
            continue;
        }
        Component* component = go->AddComponent(std::move(made));
        if (c.contains("enabled")) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!c["enabled"].is_boolean())
                Error(Sub(here, "enabled"), "expected a boolean");
            else if (!behaviour)
                Error(Sub(here, "enabled"), "component '" + type + "' cannot be disabled");
            else
                behaviour->set_enabled(c["enabled"].get<bool>());
        }
        if (c.contains("fields"))
            pending_.push_back({Ref<Component>(component), c["fields"], Sub(here, "fields")});
    }
    for (const auto& c : go->components()) {
        const TypeInfo* info = TypeRegistry::Instance().Of(*c);
        if (!info) continue;
        for (const std::string& need : info->needs)
            if (!FindComponent(go, need))
                Error(where, "'" + info->name + "' needs a '" + need + "' on the same object");
    }
}

void ObjectBuilder::BuildChildren(GameObject* go, const Json& json, const std::string& where) {
    if (!json.contains("children")) return;
    const Json& list = json["children"];
    if (!list.is_array()) {
        Error(Sub(where, "children"), "expected an array");
        return;
    }
    if (depth_ >= kMaxDepth) {
        Error(Sub(where, "children"), "objects nest deeper than " + std::to_string(kMaxDepth) +
                                          " levels; the deeper ones are left out");
        return;
    }
    ++depth_;
    for (size_t i = 0; i < list.size(); ++i)
        BuildObject(list[i], go->transform(), nullptr, At(Sub(where, "children"), i));
    --depth_;
}

void ObjectBuilder::ApplyOverrides(GameObject* root, const Json& list, const std::string& where) {
    if (!list.is_array()) {
        Error(where, "expected an array");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& o = list[i];
        std::string here = At(where, i);
        if (!o.is_object()) {
            Error(here, "expected an object");
            continue;
        }
        CheckKeys(o, {"path", "name", "tag", "layer", "active", "transform", "components"}, here);
        GameObject* target = root;
        if (o.contains("path")) {
            std::string path = o["path"].is_string() ? o["path"].get<std::string>() : std::string("\x01");
            if (!path.empty()) {
                Transform* t = path == "\x01" ? nullptr : root->transform()->Find(path);
                if (!t) {
                    Error(Sub(here, "path"), "no object " + o["path"].dump() + " in the template instance");
                    continue;
                }
                target = t->gameObject();
            }
        }
        if (o.contains("name")) {
            if (o["name"].is_string())
                target->set_name(o["name"].get<std::string>());
            else
                Error(Sub(here, "name"), "expected a string");
        }
        ApplyCommon(target, o, here);
        if (!o.contains("components")) continue;
        const Json& comps = o["components"];
        if (!comps.is_object()) {
            Error(Sub(here, "components"), "expected an object of component type to fields");
            continue;
        }
        for (auto it = comps.begin(); it != comps.end(); ++it) {
            Component* c = FindComponent(target, it.key());
            if (!c) {
                Error(Sub(Sub(here, "components"), it.key()),
                      "the object has no component '" + it.key() + "'");
                continue;
            }
            pending_.push_back({Ref<Component>(c), it.value(), Sub(Sub(here, "components"), it.key())});
        }
    }
}

Object* ObjectBuilder::ResolveRef(const Json& j, std::string& error) {
    if (!j.is_string()) {
        error = "expected an object path, got " + j.dump();
        return nullptr;
    }
    std::string text = j.get<std::string>();
    std::string typeName;
    if (size_t hash = text.find('#'); hash != std::string::npos) {
        typeName = text.substr(hash + 1);
        text = text.substr(0, hash);
    }
    GameObject* go = nullptr;
    if (text.find(AssetPath::kPrefix) != std::string::npos) {
        auto tmpl = std::dynamic_pointer_cast<GameObjectTemplate>(
            AssetReferences::Load(text, AssetRequest::Of<GameObjectTemplate>(), error));
        if (!tmpl) {
            if (error.empty()) error = "'" + text + "' is not a template";
            return nullptr;
        }
        go = tmpl->Root(world_);
        if (!go) {
            error = "template '" + text + "' could not be built";
            return nullptr;
        }
    } else {
        size_t slash = text.find('/');
        std::string first = text.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->name() != first) continue;
            if (slash == std::string::npos) {
                go = root;
            } else if (Transform* t = root->transform()->Find(text.substr(slash + 1))) {
                go = t->gameObject();
            }
            if (go) break;
        }
        if (!go) {
            error = "no object '" + text + "'";
            return nullptr;
        }
    }
    if (typeName.empty()) return go;
    Component* c = FindComponent(go, typeName);
    if (!c) error = "object '" + text + "' has no component '" + typeName + "'";
    return c;
}

void ObjectBuilder::ResolveFields(const std::vector<GameObject*>& roots) {
    roots_ = roots;
    std::vector<Pending> pending;
    pending.swap(pending_);
    for (Pending& p : pending) {
        Component* c = p.component.get();
        if (!c) continue;
        if (!p.fields.is_object()) {
            Error(p.where, "expected an object");
            continue;
        }
        JsonFieldReader reader(p.fields);
        reader.strict = true;
        reader.refResolver = [this](const Json& j, std::string& error) { return ResolveRef(j, error); };
        reader.assetResolver = AssetReferences::Resolver();
        c->Fields(reader);
        reader.Finish();
        if (const TypeInfo* info = TypeRegistry::Instance().Of(*c); info && info->check)
            info->check(*c, reader.errors);
        for (const std::string& e : reader.errors) {
            // The reader names the field inside the component; put the component's place in front.
            ++errors_;
            Log::ContentError("{0}: {1} of {2}: {3}", file_, p.where, c->transform()->Path(), e);
        }
    }
}

}  // namespace engine
