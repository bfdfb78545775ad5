/*
 * Measures how a hit volume moves between sweeps and tells listeners when it is switched on or
 * off. Awake prepares the config, registers the volume if the config asks for it and leaves it
 * disabled. While it is on, SetConfig works out the velocity from lastFramePos, which OnEnable
 * resets to the current position.
 */
#include "character/SetRangeDetection.h"

#include "character/CharacterManger.h"
#include "character/RangeDetection.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void SetRangeDetection::Register() {
    auto* rd = GetComponentInParent<RangeDetection>();
    if (!rd) return;
    rd->RegisterDamageCollider(currConfig.dmkey, this);
}

void SetRangeDetection::SetConfig(float deltaTime) {
    const engine::Vector3 position = transform()->position();
    // Moving 0.5 units in a frame of 0.02 seconds gives 25 units per second.
    currentVelocity = deltaTime > 0 ? (position - lastFramePos) / deltaTime : engine::Vector3::zero();
    currConfig.currentVelocity = currentVelocity;
    lastFramePos = position;
    currConfig.startPosDebugCapsle = startPosDebugCapsle;
    currConfig.startPosDebugSpere = startPosDebugSpere;
    currConfig._mytransform = transform();
}

void SetRangeDetection::Awake() {
    _Rigidbody = GetComponent<engine::Rigidbody>();
    _mytransform = transform();
    currConfig._mytransform = transform();
    lastFramePos = transform()->position();
    int layer = engine::ProjectSettings::Current().NameToLayer("DamageCollider");
    // A negative index leaves the object on the layer it already has.
    if (layer >= 0) gameObject()->set_layer(layer);
    if (currConfig.isNeedRegister) Register();
    set_enabled(false);
    // Set last, so that an OnDisable caused by the line above still finds created_ false and
    // raises no OnDisEnableDC.
    created_ = true;
}

void SetRangeDetection::OnEnable() {
    // A volume switched on starts from where it is: the last sweep may be long ago and far away.
    lastFramePos = transform()->position();
    startPosDebugCapsle->clear();
    startPosDebugSpere->clear();
    if (created_) OnEnableDC.Raise();
}

void SetRangeDetection::OnDisable() {
    if (!created_) return;
    OnDisEnableDC.Raise();
    startPosDebugCapsle->clear();
    startPosDebugSpere->clear();
}

void SetRangeDetection::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("currConfig", currConfig);
    v("DetectionUser", DetectionUser);
    v("lastFramePos", lastFramePos);
    v("currentVelocity", currentVelocity);
    v("细分系数", 细分系数);
}
