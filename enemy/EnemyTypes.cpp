/*
 * Registers the enemy components under text names and connects the player's parry hook to the
 * enemy scheduler. The player and path types are registered first, then the enemy's own, with a
 * base such as EnemyLogic ahead of the class derived from it.
 */
#include "enemy/EnemyTypes.h"

#include "enemy/AIBehaviorManager.h"
#include "enemy/AIFindPath.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/EnemyAnimatorHandler.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyInventory.h"
#include "enemy/EnemyLogic.h"
#include "enemy/EnemyLogic_Training.h"
#include "enemy/EnemyProperty.h"
#include "enemy/EnemyWeaponSlotManager.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/TrainingEnemyDrill.h"
#include "enemy/path/EnemyPathTypes.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "player/PlayerHooks.h"
#include "player/PlayerTypes.h"

void RegisterEnemyTypes() {
    RegisterPlayerTypes();
    RegisterEnemyPathTypes();
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<AllEnemyManager, engine::Behaviour>("AllEnemyManager");
    registry.Register<SingleEnemyManager, CharacterManger>("SingleEnemyManager");
    registry.Register<GrimholdTest::AIBehaviorManager, engine::Behaviour>("GrimholdTest.AIBehaviorManager");
    registry.Register<EnemyLogic, engine::Behaviour>("EnemyLogic");
    registry.Register<engine::AIMovementBase, engine::Behaviour>("AIMovementBase");
    registry.Register<AIFindPath, engine::AIMovementBase>("AIFindPath");
    // Set-up classes are chosen by name through the scheduler's LogicName, so this text must match
    // the name the enemy's data uses.
    registry.Register<EnemyLogic_Training, EnemyLogic>("EnemyLogic_Training");
    registry.Register<EnemyProperty, CharacterProperty>("EnemyProperty");
    registry.Register<EnemyAttacker, Attacker>("EnemyAttacker");
    registry.Register<EnemyAcceptAttack, AcceptAttack>("EnemyAcceptAttack");
    registry.Register<EnemyWeaponSlotManager, engine::Behaviour>("EnemyWeaponSlotManager");
    registry.Register<EnemyInventory, engine::Behaviour>("EnemyInventory");
    registry.Register<TrainingEnemyDrill, engine::Behaviour>("TrainingEnemyDrill");
    registry.Register<EnemyAnimatorHandler, AnimatorHandler>("EnemyAnimatorHandler")
        .Message("FireFlyProp", &EnemyAnimatorHandler::FireFlyPropEvent);
    // Assigning replaces any hook set earlier.
    PlayerHooks::EnemyParried = [](CharacterManger* parried) {
        // The cast gives null for a null argument or a character that is not an enemy, and the
        // hook then does nothing.
        auto* enemy = dynamic_cast<SingleEnemyManager*>(parried);
        if (enemy && enemy->_AIBehaviorManager)
            enemy->_AIBehaviorManager->SetBehaviorBreakState(GrimholdTest::AIBehaviorBreakType::BeParry,
                                                             true);
    };
}
