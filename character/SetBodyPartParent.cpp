/*
 * Puts this object under target, either during Awake when isHandleInAwake is set or when other
 * code calls SetParent.
 */
#include "character/SetBodyPartParent.h"

#include "engine/core/GameObject.h"
#include "foundation/GameCommon.h"

void SetBodyPartParent::Awake() {
    if (isHandleInAwake) SetParent();
}

void SetBodyPartParent::SetParent() {
    if (!target) return;
    transform()->SetParent(target.get(), true);
    // Done after the reparenting, because a local position is relative to the current parent.
    if (needResetPos) transform()->set_localPosition(GameCommon::ZeroVector3);
}

void SetBodyPartParent::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("target", target);
    v("HumanBodyBone", HumanBodyBone);
    v("needResetPos", needResetPos);
    v("isHandleInAwake", isHandleInAwake);
}
