#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/task/Task.h"
#include "foundation/MonoSingleton.h"

// The UI's root, kept across scene loads: owns the four layer roots of the window manager, wires
// the bag, equipment and escape inputs to window switches, keeps the stored look sensitivity, and
// shows each scene's first window once it has loaded.
class UICanvas : public MonoSingleton<UICanvas> {
public:
    std::vector<engine::Ref<engine::GameObject>> levels;

    void AfterSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    void BackToCharSelect() {}
    void UISystemPanelAsyncSwitch() { SystemPanelSwitch().Forget(); }
    void UIEquipPanelAsyncSwitch() { EquipPanelSwitch().Forget(); }
    void UIBagPanelAsyncSwitch() { BagPanelSwitch().Forget(); }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnStart() override;

private:
    engine::Task<> SystemPanelSwitch();
    engine::Task<> EquipPanelSwitch();
    engine::Task<> BagPanelSwitch();
};
