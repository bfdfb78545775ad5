#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"

// What the panel shows of the current mission.
struct MissionPanelInfo {
    std::string content;  // the mission text's entry key in the "UI" table
    int currentProgress = 0;
    int targetCount = 0;
    float currentCountDown = 0;
};

// The current mission with its progress and remaining time, from the "UI" string table.
class MissionPanel : public engine::Behaviour {
public:
    // The current mission of the level's mission manager, installed by the game layer; empty (or
    // answering nothing) while there is no mission manager or no current mission.
    static inline std::function<std::optional<MissionPanelInfo>()> currentMission;
    static inline const bool currentMissionReset_ =
        engine::ProcessState::OnReset("MissionPanel.currentMission", [] { currentMission = nullptr; });

    engine::Ref<engine::Text> missionConetentText;
    std::shared_ptr<engine::StringTable> stringTable;

    void Start() override { LoadTable().Forget(); }
    void Update() override;
    // The panel's text for a mission; entries missing from the table show their key.
    std::string Compose(const MissionPanelInfo& mission) const;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> LoadTable();
    std::string Localised(const std::string& entry) const;
};
