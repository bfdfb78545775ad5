#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/OdinAllConfigOverview.h"
#include "engine/core/DataAsset.h"
#include "engine/task/Task.h"
#include "foundation/Singleton.h"

namespace Managers {

// Loads the all-config overview once and fills the definition stores (characters, equipment,
// items, buffs) from it.
//
// Where definitions come from is one seam, `DataAssetSource`: given a resource path without
// extension ("Data/OdinAllConfigOverview") it returns the loaded definition, null when there is no
// such resource, and throws (DataLoadError or any std::exception, naming the file and field) when
// the resource is malformed. The default reads JSON definition files from the content folder (see
// DefinitionReader for the format), nested "Assets/AB/..." references included.
class DataManager : public Singleton<DataManager> {
public:
    using DataAssetSource =
        std::function<std::shared_ptr<engine::DataAsset>(const std::string& resourcePath)>;

    // Idempotent: after one successful load, later calls return at once and keep every definition
    // and placeholder as it is. A missing or malformed overview logs one error naming the path, file
    // and field, and fails the task with DataLoadError; a later call tries again.
    engine::Task<> InitAsyncConfig();
    // The overview, or null when the resource is missing.
    engine::Task<std::shared_ptr<GrimholdTest::OdinAllConfigOverview>> LoadAllData();
    // Runs the player data's first-time set-up through `firstInitPlayerData` (set by the player
    // layer); does nothing while that is unset.
    engine::Task<> FristInitPlayerData();
    std::function<engine::Task<>()> firstInitPlayerData;

    // Null restores the default (definition files under engine::Application::contentPath()).
    void SetSource(DataAssetSource source);
    static std::shared_ptr<engine::DataAsset> ReadFromContent(const std::string& resourcePath);

    bool loaded() const { return overview_ != nullptr; }
    const std::shared_ptr<GrimholdTest::OdinAllConfigOverview>& overview() const { return overview_; }

    // Forgets the loaded definitions and empties every store (tests and tools; the game never
    // unloads definitions).
    void Reset();

private:
    engine::Task<> Load();

    DataAssetSource source_;
    std::shared_ptr<GrimholdTest::OdinAllConfigOverview> overview_;
    bool loading_ = false;
    // Why the last load failed: a retry that fails the same way is not reported again.
    std::string failure_;
};

}  // namespace Managers
