/*
 * Prepares the starting state of a ballistic throw: who throws, from where, when and at what
 * velocity. Nothing is moved along the path here; SetInit only aims the object and records the
 * launch values.
 */
#include "character/WeaponOtherConfig.h"

#include <limits>

#include "character/CharacterManger.h"
#include "character/SetRangeDetection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void WeaponOtherConfig::SetInit(CharacterManger* user, ::SetRangeDetection* setRangeDetection,
                                engine::Transform* ik, float _power, float _angle) {
    // Returning before the first assignment keeps the values of an earlier throw intact.
    if (!setRangeDetection) {
        engine::Log::Error("WeaponOtherConfig {0}: a throw without a hit volume is not prepared", weaponId);
        return;
    }
    SetRangeDetection = setRangeDetection;
    setRangeDetection->DetectionUser = user;
    Power = 3 * _power;
    Angle = _angle;
    engine::Transform* tf = setRangeDetection->transform();
    mytranTransform = tf;
    Gravity = 9.81f;
    GritySpeed = engine::Vector3::zero();
    StayTime = std::numeric_limits<float>::max();
    IsStop = false;
    // Has to precede the velocity calculation, which reads the right and forward axes after the
    // turn. Without ik the current facing is used.
    if (ik) tf->LookAt(ik->position());
    setRangeDetection->set_enabled(true);
    startTime = engine::Time::time();
    startPosition = tf->position();
    // The rotation changes only the direction, so the speed equals Power: a _power of 5 launches
    // at 15.
    startVelocity = (engine::Quaternion::AngleAxis(_angle, tf->right()) * tf->forward()) * Power;
}

void WeaponOtherConfig::Fields(engine::FieldVisitor& v) {
    WeaponItem::Fields(v);
    v("startTime", startTime);
    v("startPosition", startPosition);
    v("startVelocity", startVelocity);
    v("TrailsMat", TrailsMat);
    v("Power", Power);
    v("Angle", Angle);
    v("Gravity", Gravity);
    v("MoveSpeed", MoveSpeed);
    v("GritySpeed", GritySpeed);
    v("CombineSpeed", CombineSpeed);
    v("StayTime", StayTime);
    v("IsStop", IsStop);
    v("currStayTime", currStayTime);
}
