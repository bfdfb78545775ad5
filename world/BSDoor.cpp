/*
 * Slides a door to its open height when the player enters its trigger, with a sound for as long as
 * it moves.
 */
#include "world/BSDoor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

void BSDoor::Awake() {
    mytransform = transform();
}

void BSDoor::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player") || isOpening) return;
    if (oepnAS) {
        oepnAS->Stop();
        oepnAS->Play();
    }
    engine::Ref<engine::AudioSource> sound = oepnAS;
    // The target is an absolute local height, not an offset. The callback holds only the sound, so
    // it does not depend on the door.
    engine::Tween::LocalMoveY(transform(), targetYLocalPos, moveDuration)->OnComplete([sound] {
        if (sound) sound->Stop();
    });
    // Nothing here resets this, so later entries neither restart the move nor the sound.
    isOpening = true;
}

void BSDoor::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("targetYLocalPos", targetYLocalPos);
    v("YMovementSharpness", YMovementSharpness);
    v("moveDuration", moveDuration);
    v("oepnAS", oepnAS);
    v("mytransform", mytransform);
    v("isOpening", isOpening);
}
