#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/MonoSingleton.h"

// Lends numbered instances of template objects by template name ("Torch:0", "Torch:1", ...) and
// takes them back. Instances are never destroyed; idle ones wait inactive under the pool.
class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    std::map<int, engine::Ref<engine::GameObject>> AllPrefab;
    std::vector<bool> AllPrefabState;  // true: idle
    std::vector<engine::Ref<engine::GameObject>> Prefabs;

    void Fields(engine::FieldVisitor& v) override;

    void Init() {}
    engine::GameObject* GetPrefab(const std::string& name, engine::Transform* parent);
    void RecoveryPrefab(engine::GameObject* go);
};
