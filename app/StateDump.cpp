/*
 * Turns the running world into one JSON document: the clock, the active scene's name, a flat list
 * of objects and the audio log. DumpWorld starts DumpObject at each root, and that adds the object
 * before its children, so a parent stands ahead of them in the list and the path gives its place
 * in the tree.
 */
#include "app/StateDump.h"

#include <functional>

#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/World.h"

using engine::Json;

namespace {

Json Floats(std::initializer_list<float> values) {
    Json out = Json::array();
    for (float f : values) out.push_back(f);
    return out;
}

void DumpObject(engine::GameObject* go, Json& objects) {
    // Returning here also leaves out the whole subtree below a dead object.
    if (!go->IsAlive()) return;
    Json o;
    engine::Transform* t = go->transform();
    o["path"] = t->Path();
    o["active"] = go->activeInHierarchy();
    o["layer"] = go->layer();
    o["tag"] = go->tag();
    engine::Vector3 p = t->position();
    engine::Quaternion q = t->rotation();
    o["position"] = Floats({p.x, p.y, p.z});
    o["rotation"] = Floats({q.x, q.y, q.z, q.w});
    Json components = Json::object();
    for (auto& c : go->components()) {
        // The transform is skipped because its pose is already written above as position and
        // rotation.
        if (!c->IsAlive() || c.get() == t) continue;
        engine::JsonFieldWriter writer;
        c->Fields(writer);
        std::string type = c->TypeName();
        // Two components of one type on an object keep separate entries.
        std::string key = type;
        // Three components of type Lamp get the keys Lamp, Lamp#2 and Lamp#3, in component order.
        // Dead components were skipped above and use up no number.
        for (int n = 2; components.contains(key); ++n) key = type + "#" + std::to_string(n);
        // Written after Fields has run, so it replaces a field that the component itself wrote as
        // "enabled".
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) writer.result()["enabled"] = b->enabled();
        components[key] = writer.result();
    }
    o["components"] = components;
    objects.push_back(o);
    for (engine::Transform* child : t->children()) DumpObject(child->gameObject(), objects);
}

}  // namespace

Json DumpWorld(engine::World& world) {
    Json dump;
    dump["frame"] = world.time().frameCount;
    dump["time"] = world.time().time;
    dump["scene"] = world.activeScene() ? world.activeScene()->name() : "";
    Json objects = Json::array();
    for (engine::GameObject* root : world.RootObjectsInOrder()) DumpObject(root, objects);
    dump["objects"] = objects;
    // What was heard so far, in order.
    Json audio = Json::array();
    for (const engine::AudioLogEntry& e : engine::AudioLog::Entries())
        audio.push_back({{"time", e.time},
                         {"source", e.source},
                         {"clip", e.clip},
                         {"oneShot", e.oneShot},
                         {"volume", e.volume}});
    dump["audio"] = audio;
    return dump;
}
