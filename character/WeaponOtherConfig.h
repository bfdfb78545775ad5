#pragma once
#include <memory>
#include <vector>

#include "data/WeaponItem.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CharacterManger;
class SetRangeDetection;

// A weapon's further settings: the weapon form (animator, attacks, hand offsets and kind) and the
// values of a ballistic throw that SetInit prepares.
class WeaponOtherConfig : public WeaponItem {
public:
    float startTime = 0;
    engine::Vector3 startPosition, startVelocity;
    std::shared_ptr<engine::Asset> TrailsMat;
    float Power = 0, Angle = 0, Gravity = 0;
    engine::Vector3 MoveSpeed, GritySpeed, CombineSpeed;
    engine::Ref<engine::Transform> mytranTransform;
    engine::Ref<::SetRangeDetection> SetRangeDetection;
    float StayTime = 0;
    bool IsStop = false;
    float currStayTime = 0;
    engine::Ref<engine::Transform> launchTf;

    // Prepares a throw of setRangeDetection's object by user towards ik: three times _power along the
    // volume's forward, turned towards ik and raised by _angle degrees about its right axis. The volume
    // is switched on for user.
    void SetInit(CharacterManger* user, ::SetRangeDetection* setRangeDetection, engine::Transform* ik,
                 float _power, float _angle);
    void SetLaunchPos() {}

    void Fields(engine::FieldVisitor& v) override;
};
