/*
 * Loads the "UI" string table once at start, then asks the currentMission hook for data on every
 * Update and rewrites the text from it.
 */
#include "ui/MissionPanel.h"

#include <cmath>

#include "engine/ui/Localization.h"

engine::Task<> MissionPanel::LoadTable() {
    std::shared_ptr<engine::StringTable> table = co_await engine::Localization::GetTableAsync("UI");
    if (table) stringTable = table;
}

std::string MissionPanel::Localised(const std::string& entry) const {
    std::string text;
    // The locale is read on each lookup, so a language change shows at the next Update.
    if (stringTable && stringTable->TryGet(entry, engine::Localization::locale(), text)) return text;
    return entry;
}

std::string MissionPanel::Compose(const MissionPanelInfo& m) const {
    // Seconds rounded half away from zero.
    long seconds = std::lround(m.currentCountDown);
    return Localised("任务") + ":" + Localised(m.content) + "(" + std::to_string(m.currentProgress) + "/" +
           std::to_string(m.targetCount) + "\n\r" + Localised("剩余时间") + ": " + std::to_string(seconds) +
           " s";
}

void MissionPanel::Update() {
    engine::Text* text = missionConetentText.get();
    // An unset hook counts as no mission, which blanks the text.
    std::optional<MissionPanelInfo> mission = currentMission ? currentMission() : std::nullopt;
    if (!mission) {
        if (text) text->set_text("");
        return;
    }
    // Until the table arrives the text stays as it is, instead of showing raw keys.
    if (!stringTable || !text) return;
    text->set_text(Compose(*mission));
}

void MissionPanel::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("missionConetentText", missionConetentText);
}
