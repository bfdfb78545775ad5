#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerManager;

// The touch layout's interaction probe: looks straight ahead from the camera, shows the interaction
// label or the aim mark, and interacts when the on-screen interact button is pressed.
class CheckInteractByCamera : public engine::Behaviour {
public:
    engine::Ref<PlayerManager> playerManager;
    // The label's object and its localisation entry (the touch HUD's label).
    engine::Ref<engine::GameObject> interTex;
    std::string interTexEntry;
    float maxDic = 4;
    float radius = 0.2f;
    engine::Ref<engine::Transform> mytransform;
    engine::Ref<engine::GameObject> aimImage;
    // How many times the label's text was refreshed (the view reads the entry again each time).
    int labelRefreshes = 0;

    void Awake() override { mytransform = transform(); }
    void Update() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    // Reads the label's entry again (the label is the HUD's localised-string binding).
    void RefreshLabel();
};
