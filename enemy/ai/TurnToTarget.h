#pragma once
#include "enemy/EnemyBehavior.h"

// Faces the target: until aligned (turnSwitch 1) or for the time budget (turnSwitch 0), optionally
// playing the turning animation once.
class TurnToTarget : public EnemyBehavior {
public:
    static inline const std::string TurnAniName = "转身";
    // How close to the target's direction counts as aligned, in degrees.
    static constexpr float AlignedAngle = 0.1f;

    int turnSwitch = 0;
    bool isNeedPlayerAni = false;
    bool isPlayingTurnAni = false;

    TurnToTarget(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _turnSwitch,
                 bool _isNeedPlayerAni);
    std::string ToString() const override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
};
