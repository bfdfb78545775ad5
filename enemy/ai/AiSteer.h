#pragma once
#include "engine/math/Vector3.h"

class EnemyBehavior;

// How nodes steer an enemy: only through its path follower's destination, look vector and sprint
// flag; the follower feeds the movement controller.
class AiSteer {
public:
    static bool HasFollower(const EnemyBehavior& node);
    static void SetDestination(const EnemyBehavior& node, const engine::Vector3& destination);
    static void SetLook(const EnemyBehavior& node, const engine::Vector3& look);
    static void SetSprint(const EnemyBehavior& node, bool sprint);
    static void ClearPath(const EnemyBehavior& node);
    // The follower's arrival tolerance (0 without a follower).
    static float EndReachedDistance(const EnemyBehavior& node);
    // The radius of the motor's capsule (0 without one).
    static float CapsuleRadius(const EnemyBehavior& node);
    // Where the motor will stand after the current physics step (the transform's position without one).
    static engine::Vector3 TransientPosition(const EnemyBehavior& node);
    static engine::Vector3 Position(const EnemyBehavior& node);
    static engine::Vector3 Forward(const EnemyBehavior& node);
    // Whether the enemy plays an action that blocks others, or is dead.
    static bool IsInteracting(const EnemyBehavior& node);
    static bool IsDead(const EnemyBehavior& node);
};
