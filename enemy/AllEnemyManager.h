#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"
#include "player/IClearScene.h"

namespace engine {
class GameObject;
}
class SingleEnemyManager;

// The registry of living enemies in the running scene, driving each once per frame; the scene
// reset empties it.
class AllEnemyManager : public MonoSingleton<AllEnemyManager>, public IClearScene {
public:
    std::map<engine::GameObject*, engine::Ref<SingleEnemyManager>> allEnemy;
    bool UpdateSwitch = true;

    void RegisteredEnemy(engine::GameObject* go, SingleEnemyManager* enemyManager);
    void RemoveEnemy(engine::GameObject* go);
    SingleEnemyManager* GetManagerByObj(engine::GameObject* go) const;
    void OnClearScene() override;
    int Count() const { return static_cast<int>(allEnemy.size()); }

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
