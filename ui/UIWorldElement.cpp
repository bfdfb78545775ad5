/*
 * Keeps a label above its owner and turned like the camera, which is looked up once in Start.
 */
#include "ui/UIWorldElement.h"

#include "engine/core/World.h"
#include "player/CameraHandler.h"

void UIWorldElement::Start() {
    m_transform = transform();
    // The camera of the game is the camera rig's camera.
    if (auto* rig = engine::FindObjectOfType<CameraHandler>()) cameraTf = rig->cameraTransform;
}

void UIWorldElement::Update() {
    engine::Transform* self = m_transform.get();
    if (!self) return;
    // An owner at y 2 with height 1.5 puts the label at y 3.5; without an owner it stays where it
    // is.
    if (engine::Transform* o = owner.get())
        self->set_position(o->position() + engine::Vector3::up() * height);
    // Takes the camera's direction rather than pointing at the camera, so all such labels stay
    // parallel.
    if (engine::Transform* cam = cameraTf.get())
        self->set_rotation(engine::Quaternion::LookRotation(cam->forward()));
}

void UIWorldElement::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("owner", owner);
    v("height", height);
}
