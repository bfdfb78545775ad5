#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A component drawing immediate-mode GUI: its OnGUI runs once for each event of the frame's GUI
// pass while it is enabled on an active object. Overrides of OnEnable and OnDisable call these.
class GUIBehaviour : public Behaviour {
public:
    virtual void OnGUI() {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
