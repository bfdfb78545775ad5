#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A door that slides up once when the player walks into its trigger volume.
class BSDoor : public engine::Behaviour {
public:
    float targetYLocalPos = 0;
    float YMovementSharpness = 10;
    float moveDuration = 100;
    engine::Ref<engine::AudioSource> oepnAS;
    engine::Ref<engine::Transform> mytransform;
    bool isOpening = false;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Fields(engine::FieldVisitor& v) override;
};
