#include "engine/assets/GameObjectTemplate.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::vector<std::string>& Chain() {
    static std::vector<std::string> chain;
    return chain;
}

size_t CountObjects(Transform* t) {
    size_t n = 1;
    for (int i = 0; i < t->childCount(); ++i) n += CountObjects(t->GetChild(i));
    return n;
}

}  // namespace

GameObjectTemplate::~GameObjectTemplate() = default;

const std::vector<std::string>& GameObjectTemplate::BuildChain() {
    return Chain();
}

GameObject* GameObjectTemplate::Root() {
    return Root(World::Get());
}

GameObject* GameObjectTemplate::Root(World& world) {
    if (GameObject* existing = root_.get(); existing && world_ == &world) return existing;
    if (building_) {
        Log::ContentError("{0}: the template refers to itself while being built", path);
        return nullptr;
    }
    building_ = true;
    const std::string file = path.empty() ? name : path;
    Chain().push_back(file);
    ObjectBuilder builder(world, file);
    world.BeginBuild();
    GameObject* root = builder.BuildObject(source_, nullptr, world.templateScene(), "");
    if (root) builder.ResolveFields({root});
    world.EndBuild(nullptr);
    Chain().pop_back();
    building_ = false;
    root_ = root;
    world_ = root ? &world : nullptr;
    objectCount_ = root ? CountObjects(root->transform()) : 0;
    return root;
}

GameObject* GameObjectTemplate::Instantiate(Transform* parent) {
    GameObject* root = Root();
    return root ? World::Get().Instantiate(root, parent) : nullptr;
}

GameObject* GameObjectTemplate::Instantiate(const Vector3& position, const Quaternion& rotation,
                                            Transform* parent) {
    GameObject* root = Root();
    return root ? World::Get().Instantiate(root, position, rotation, parent) : nullptr;
}

void GameObjectTemplate::Release() {
    // A live root means its world is still alive.
    if (GameObject* root = root_.get()) world_->DestroyImmediate(root);
    root_.Reset();
    world_ = nullptr;
}

}  // namespace engine
