#include "engine/core/Object.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {
int fallbackInstanceId = 1;
}

Object::Object() : token_(std::make_shared<LifeToken>()) {
    token_->object = this;
    World* world = World::Current();
    instanceId_ = world ? world->NextInstanceId() : fallbackInstanceId++;
}

Object::~Object() {
    token_->object = nullptr;
}

std::string Object::TypeName() const {
    if (auto* component = dynamic_cast<const Component*>(this)) {
        if (const TypeInfo* info = TypeRegistry::Instance().Of(*component)) return info->name;
    }
    if (dynamic_cast<const GameObject*>(this)) return "GameObject";
    return typeid(*this).name();
}

void Object::Destroy(Object* object) {
    if (object) World::Get().Destroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) World::Get().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (go) World::Get().DontDestroyOnLoad(go);
}

}  // namespace engine
