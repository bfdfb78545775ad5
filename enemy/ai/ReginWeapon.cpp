/*
 * Hides the enemy's thrown weapon, removes its pool entry and lowers isThrowWeapon on start,
 * provided that flag is up.
 */
#include "enemy/ai/ReginWeapon.h"

#include "character/SetRangeDetection.h"
#include "character/ThrowWeaponPool.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"

void ReginWeapon::OnStart() {
    EnemyBehavior::OnStart();
    SingleEnemyManager* enemy = _SingleEnemyManager();
    if (!enemy || !enemy->isThrowWeapon) return;
    if (auto* pool = ThrowWeaponPool::Instance()) {
        auto it = pool->ThrowWeapons.find(enemy->gameObject()->GetInstanceID());
        if (it != pool->ThrowWeapons.end()) {
            // The entry is read before RemoveByGo, because removing it can invalidate the
            // iterator.
            if (auto* weapon = it->second.second.get()) weapon->gameObject()->SetActive(false);
            pool->RemoveByGo(enemy->gameObject());
        }
    }
    enemy->isThrowWeapon = false;
}
