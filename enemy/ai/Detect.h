#pragma once
#include "enemy/EnemyBehavior.h"
#include "engine/core/Ref.h"

// The standing eyes: every frame, the first character of another faction in sight becomes the
// object in sight, and the target when the enemy has none. Never ends and never gives a target up.
class Detect : public EnemyBehavior {
public:
    engine::Ref<engine::Transform> eyesTransform;
    float fieldOfViewAngle = 0;
    float viewDistance = 0;
    float disappearTimeMax = 0;
    int objectLayerMask = 0;
    float currentDisappearTime = 0;

    Detect(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, engine::Transform* _eyesTransform,
           float _fieldOfViewAngle, float _viewDistance, float _disappearTimeMax, int _objectLayerMask);
    std::string ToString() const override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    void DetectPlayer(float delta);
};
