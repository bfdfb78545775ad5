// An enemy's stored record as JSON text, restored onto a living enemy the way a load does: a record
// that is not refused leaves its health within 0 and its maximum and its position finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "enemy/EnemyProperty.h"
#include "enemy/EnemyTypes.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing is kept of the log: a long run must not grow with it.
    engine::Log::SetStdoutEnabled(false);
    static engine::World* world = [] {
        RegisterEnemyTypes();
        return new engine::World();
    }();
    static engine::GameObject* go = world->CreateGameObject("Enemy");
    static SingleEnemyManager* enemy = go->AddComponent<SingleEnemyManager>();
    static EnemyProperty* prop = [] {
        auto* p = go->AddComponent<EnemyProperty>();
        enemy->enemyProperty = p;
        p->_SingleEnemyManager = enemy;
        return p;
    }();
    prop->InitHp(PropFloat(100, 0));
    go->transform()->set_position({0, 0, 0});
    nlohmann::json text = std::string(reinterpret_cast<const char*>(data), size);
    enemy->ParseInfo(&text);
    const float hp = prop->hp.current;
    const engine::Vector3 at = go->transform()->position();
    if (!(hp >= 0 && hp <= prop->hp.Max())) std::abort();
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) std::abort();
    return 0;
}
