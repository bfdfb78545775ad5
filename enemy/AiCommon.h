#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "enemy/AIBehaviorManager.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "foundation/Dir_Type.h"

namespace engine {
class Transform;
}
class SingleEnemyManager;

// A flat fan in the plane normal to up, for drawing a sight area.
struct FanMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vector3> normals;
    engine::Bounds bounds;
};

// Shared enemy-AI helpers (sight, hearing, fan areas, the weighted choice of a battle act, cool-down
// lookup, the turn check, run and walk distances) and the default interrupt handlers the set-up
// classes register.
class AiCommon {
public:
    using Parms = GrimholdTest::AIBehaviorManager::BreakParms;
    // A battle root's acts with their weights, in registration order.
    using ActTable = std::vector<std::pair<std::function<void()>, int>>;

    // Colliders the sphere overlap of the sight test collects at most.
    static constexpr int SightBufferSize = 20;

    // Builders of the combat reaction nodes; when unset the handlers build the standard nodes.
    static inline std::function<EnemyBehavior::Ptr(float lifeCycle, EnemyBehavior::SiblingInterrupt,
                                                   const std::string& aniName)>
        MakeBeParry;
    static inline std::function<EnemyBehavior::Ptr(const Parms& parms)> MakeGetDamaged;

    // Every collider on `objectLayerMask` within `viewDistance` that is seen, as successively better
    // candidates: the last entry is the one nearest the head's forward axis.
    static std::vector<engine::Transform*> WithinSight(const engine::Transform* head, float fieldOfViewAngle,
                                                       float viewDistance, int objectLayerMask);
    // The first entry of that list which `wanted` accepts, or null; it casts only the lines that
    // can decide which one that is.
    static engine::Transform* FirstWithinSight(const engine::Transform* head, float fieldOfViewAngle,
                                               float viewDistance, int objectLayerMask,
                                               const std::function<bool(engine::Transform*)>& wanted);
    // Whether that list holds `target`.
    static bool ListedWithinSight(const engine::Transform* head, float fieldOfViewAngle, float viewDistance,
                                  int objectLayerMask, engine::Transform* target);
    // The target when it is nearer than `viewDistance`, less than half the field of view off the
    // head's forward axis and not hidden; `angle` receives its angle off that axis.
    static engine::Transform* WithinSight(const engine::Transform* head, float fieldOfViewAngle,
                                          float viewDistance, engine::Transform* target, float& angle);
    static engine::Transform* WithinSight(const engine::Transform* head, float fieldOfViewAngle,
                                          float viewDistance, engine::Transform* target);
    // The target when the first character a line from `from` to the target's body (its position
    // raised by 0.5) meets is the target itself: other characters hide it, walls do not.
    static engine::Transform* LineOfSight(const engine::Transform* from, engine::Transform* target);
    // Null when the terrain lies between the two points raised by 0.5, else the target.
    static engine::Transform* RayOfSight(const engine::Transform* from, engine::Transform* target);
    // The loudest playing audio source on `layerMask` within `hearingRadius`.
    static engine::Transform* WithinHearingRange(const engine::Transform* from,
                                                 float linearAudibilityThreshold, float hearingRadius,
                                                 int layerMask);
    static engine::Transform* WithinHearingRange(const engine::Transform* from,
                                                 float linearAudibilityThreshold, engine::Transform* target,
                                                 float& audibility);
    static engine::Transform* WithinHearingRange(const engine::Transform* from,
                                                 float linearAudibilityThreshold, engine::Transform* target);
    static void DrawLineOfSight(const engine::Transform*, float, float) {}
    // The transform's rotation applied to the point, plus its position; the scale is ignored.
    static engine::Vector3 TransformPointIgnoreScale(const engine::Transform* t,
                                                     const engine::Vector3& point);
    // The vector form on the two positions about the target's up axis.
    static bool TargetIsInsideFanArea(const engine::Transform* from, const engine::Transform* target,
                                      Dir_Type dirType, float dic);
    // Whether `target` lies within `dic` of `from`, in the sector `dirType` of the angle between
    // `from` (as a direction from the origin) and the offset to the target, signed about `axis`.
    static bool TargetIsInsideFanArea(const engine::Vector3& from, const engine::Vector3& target,
                                      const engine::Vector3& axis, Dir_Type dirType, float dic);
    static FanMesh MeshFan(float angle, float maxRadio, float minRadio);
    // An act drawn over 0..sum of the weights: the first entry takes draws 0 to its weight, each
    // later one the next `weight` draws, so an all-zero table always gives the first; null for an
    // empty table or when no entry is reached (negative weights).
    static const std::function<void()>* GetActionFormActionList(const ActTable& EnemyAct);
    // The entry that draw `r` of that choice gives; -1 for none.
    static int ActIndexForDraw(const ActTable& EnemyAct, long long r);
    // The battle roots' table out of 100: weights of 0 or less are passed over; the index a draw r in
    // [1, 100] gives, -1 for none.
    static int ChooseByWeight(const std::vector<int>& weights, int r);
    // The remaining cool-down of the enemy's attack `id`; 0 (logged) when it has none.
    static float GetCoolTimeByActionID(SingleEnemyManager* enemy, int id);
    // When the target lies no more than `maxTurnAngle` off the enemy's facing (or on the enemy
    // itself), inserts a turn toward it as the first child of `node` and returns true; false
    // beyond that angle.
    static bool CheckHasNeedTurn(SingleEnemyManager* enemy, float maxTurnAngle,
                                 const EnemyBehavior::Ptr& node);
    static void PathPlanning(float dic, float& startRunDic, float& startWalkDic);

    static void DefaultFindAttackBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultUseItemBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultLookAtTargetBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultStopMoveBreakFun(GrimholdTest::AIBehaviorManager*, const Parms*) {}
    static void DefaultLostSightTargetBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms*);
    static void DefaultBeParryBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms*);
    static void DefaultYingZhiBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms* parms);
    static void DefaultInFallBreakFun(GrimholdTest::AIBehaviorManager* manager, const Parms*);
};
