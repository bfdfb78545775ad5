#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "character/CharacterManger.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "player/SaveParms.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
namespace engine {
class Seeker;
}
namespace GrimholdTest {
class AIBehaviorManager;
class GrimholdTestBuildPath;
}  // namespace GrimholdTest
class AllEnemyManager;
class EnemyAttack;
class EnemyBehavior;
class EnemyAcceptAttack;
class EnemyAttacker;
class EnemyInventory;
class EnemyWeaponSlotManager;
class EnemyProperty;
class GrimholdTestCharacterController;
class PatrolPath;
class SaveEntity;

// One enemy: starts its parts in a fixed order, registers with the registry of all enemies, is
// driven by it every frame, and owns its death and its save record.
class SingleEnemyManager : public CharacterManger, public Saveable {
public:
    static constexpr int ComboBuffId = 6002;

    engine::Ref<GrimholdTestCharacterController> _GrimholdTestCharacterController;
    engine::Ref<EnemyProperty> enemyProperty;
    engine::Ref<PatrolPath> patrolPath;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Collider> _MycCollider;
    engine::Ref<EnemyAttacker> _EnemyAttacker;
    engine::Ref<EnemyAcceptAttack> _EnemyAcceptAttack;
    engine::Ref<EnemyWeaponSlotManager> _enemyWeaponSlotManager;
    engine::Ref<EnemyInventory> _EnemyInventory;
    engine::Ref<SaveEntity> _SaveEntity;
    engine::Ref<GrimholdTest::AIBehaviorManager> _AIBehaviorManager;
    engine::Ref<GrimholdTestCharacterController> _Controller;
    bool isInit = false;
    engine::Ref<engine::Transform> CurrTarget;
    engine::Ref<engine::Transform> objectInSight;
    float fieldOfViewAngle = 120;
    float viewDistance = 1000;
    float disappearTimeMax = 0;
    bool isBattle = false;
    bool isCaution = false;
    engine::Vector3 MoveVector;
    engine::Vector3 LookVector;
    engine::Ref<GrimholdTest::GrimholdTestBuildPath> grimholdTestBuildPath;
    // The follower keeps its own reference to the requester; nothing reads this one.
    engine::Ref<engine::Seeker> _Seeker;
    // The death hand-offs seen, for the dump: exactly one per death.
    int dieCount = 0;

    bool canDoCombo() const;
    bool HasBuff(int id) const;

    void Start() override;
    void OnDestroy() override;
    void OnUpdate();
    void UpdateState(float deltime);
    void UpdateAI(float deltime);
    void ChangeCurrentHP(float count) override;
    float GetMaxHp() override;
    bool IsDie() override;
    void HandleBrith();
    void HandleDie();
    nlohmann::json PackageInfo() override;
    void ParseInfo(const nlohmann::json* obj) override;
    // The first attack of the attack list whose configuration has `id`; null when there is none.
    EnemyAttack* GetEnemyAttackById(int id);
    // Uses `count` of the carried item `id` (GameCommonEnemy::UseItem).
    void UseItem(int id, int count);
    // The debug dump of the node forest; logs nothing without a top list.
    std::string Test();
    // Appends every descendant of `behavior`, one line each, indented by its level.
    void HandleBehavior(const EnemyBehavior& behavior, std::string& sb);
    // Assembles the statistics lines of a debug view that shows nothing.
    void HandleShowInfo();

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> StartUp();
    engine::Task<> Init();
};
