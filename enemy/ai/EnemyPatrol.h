#pragma once
#include <optional>
#include <vector>

#include "enemy/EnemyBehavior.h"
#include "engine/core/Ref.h"

// The standing patrol: walks the enemy's way points in a ring, pausing a random while at each;
// ends when stopped or when the enemy has no way points.
class EnemyPatrol : public EnemyBehavior {
public:
    float randomWaitMin = 1;
    float randomWaitMax = 2;
    float arriveDistance = 0.1f;
    float startTime = 0;
    bool isWait = false;
    bool isStop = false;
    float waitDuration = 0;
    int waypointIndex = 0;
    // Absent when the enemy has no patrol path.
    std::optional<std::vector<engine::Ref<engine::Transform>>> waypoints;

    // How long one walk to a way point may take, and how near counts as there.
    static constexpr float MoveTime = 10;
    static constexpr float MoveArriveDistance = 0.1f;

    EnemyPatrol(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, float _randomWaitMin,
                float _randomWaitMax, float _arriveDistance)
        : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
          randomWaitMin(_randomWaitMin),
          randomWaitMax(_randomWaitMax),
          arriveDistance(_arriveDistance) {}
    std::string ToString() const override;
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    void InitWayPoint();
    void StopPatrol() { isStop = true; }
};
