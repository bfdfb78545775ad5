#include "enemy/EnemyInventory.h"

#include "enemy/SingleEnemyManager.h"

void EnemyInventory::Init(SingleEnemyManager* enemyManager) {
    if (hasInventory) _singleEnemyManager = enemyManager;
}

void EnemyInventory::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("hasInventory", hasInventory);
}
