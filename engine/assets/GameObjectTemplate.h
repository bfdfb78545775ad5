#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class World;

// A template object hierarchy read from a ".prefab" JSON file. Its hierarchy is built on first use
// into the world's template scene, where it never awakes and is never found; Instantiate clones it.
// The asset may outlive a world: the hierarchy is built again for the next one.
class GameObjectTemplate : public Asset {
public:
    explicit GameObjectTemplate(Json source) : source_(std::move(source)) {}
    ~GameObjectTemplate() override;

    const Json& source() const { return source_; }
    // The template's root in `world`'s template scene; null when the file cannot build one
    // (the reason is in the log).
    GameObject* Root(World& world);
    GameObject* Root();
    // A live copy in the active scene (or under `parent`); names end in "(Clone)".
    GameObject* Instantiate(Transform* parent = nullptr);
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
    // Destroys the built hierarchy; the next use builds it again.
    void Release();
    // Objects in the built hierarchy (its root included); 0 before it is built.
    size_t objectCount() const { return objectCount_; }
    // The templates being built right now, outermost first: a template that includes templates
    // builds them from inside its own build.
    static const std::vector<std::string>& BuildChain();

private:
    Json source_;
    Ref<GameObject> root_;
    World* world_ = nullptr;
    bool building_ = false;
    size_t objectCount_ = 0;
};

}  // namespace engine
