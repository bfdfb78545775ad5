#include "enemy/AllEnemyManager.h"

#include <algorithm>
#include <exception>

#include "character/AICharacterInputs.h"
#include "character/GrimholdTestCharacterController.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void AllEnemyManager::RegisteredEnemy(engine::GameObject* go, SingleEnemyManager* enemyManager) {
    if (go) allEnemy[go] = enemyManager;
}

void AllEnemyManager::RemoveEnemy(engine::GameObject* go) {
    allEnemy.erase(go);
}

SingleEnemyManager* AllEnemyManager::GetManagerByObj(engine::GameObject* go) const {
    auto it = allEnemy.find(go);
    return it == allEnemy.end() ? nullptr : it->second.get();
}

void AllEnemyManager::OnClearScene() {
    // An enemy out of the registry is no longer driven; its controller would keep the last walk it
    // was handed and carry it on across the level, so each is left standing where it is.
    for (auto& [go, enemy] : allEnemy) {
        GrimholdTestCharacterController* controller =
            enemy ? enemy->_GrimholdTestCharacterController.get() : nullptr;
        if (!controller) continue;
        AICharacterInputs still;
        still.LookVector = enemy->transform()->forward();
        controller->SetInputs(still);
    }
    allEnemy.clear();
}

void AllEnemyManager::Update() {
    if (!UpdateSwitch) return;
    // The walk runs over a snapshot: an enemy that dies or leaves during it is removed from the
    // registry at once and skipped here; one that fails is logged and the others still run.
    std::vector<std::pair<engine::GameObject*, engine::Ref<SingleEnemyManager>>> walk(allEnemy.begin(),
                                                                                      allEnemy.end());
    // The registry is keyed by address, which differs from run to run; the enemies think (and draw
    // from the shared random stream) in the order they were made, so a run replays exactly.
    const auto made = [](const engine::Ref<SingleEnemyManager>& e) { return e ? e->GetInstanceID() : 0; };
    std::sort(walk.begin(), walk.end(),
              [&](const auto& a, const auto& b) { return made(a.second) < made(b.second); });
    for (auto& [go, enemy] : walk) {
        if (!enemy) {
            allEnemy.erase(go);
            continue;
        }
        auto it = allEnemy.find(go);
        if (it == allEnemy.end() || it->second.get() != enemy.get()) continue;
        try {
            enemy->OnUpdate();
        } catch (const std::exception& e) {
            engine::Log::Error("{0}: {1}", enemy->gameObject()->name(), e.what());
        }
    }
}

void AllEnemyManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton<AllEnemyManager>::Fields(v);
    v("UpdateSwitch", UpdateSwitch);
    if (!v.Loading()) {
        int count = Count();
        v("count", count);
    }
}
