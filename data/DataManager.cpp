/*
 * Runs the one-time definition load: fetch the overview from the source, hand it to each store,
 * then remember it as the sign of success. InitAsyncConfig guards the load with overview_ and
 * loading_, so concurrent callers share one attempt and a failed attempt can be repeated. Reset
 * returns the manager and the stores to the unloaded state.
 */
#include "data/DataManager.h"

#include "data/DataAllCharacter.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataLoadError.h"
#include "data/DefinitionReader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

namespace Managers {

using GrimholdTest::OdinAllConfigOverview;

std::shared_ptr<engine::DataAsset> DataManager::ReadFromContent(const std::string& resourcePath) {
    DefinitionReader reader(engine::Application::contentPath());
    std::shared_ptr<engine::DataAsset> asset = reader.LoadResource(resourcePath);
    // A null asset with no reader errors means the resource does not exist and is passed on as
    // null; with errors it is malformed, and the first one is thrown.
    if (!asset && !reader.errors().empty()) throw DataLoadError(reader.errors().front());
    return asset;
}

void DataManager::SetSource(DataAssetSource source) {
    source_ = std::move(source);
}

engine::Task<std::shared_ptr<OdinAllConfigOverview>> DataManager::LoadAllData() {
    std::shared_ptr<engine::DataAsset> asset = source_ ? source_(OdinAllConfigOverview::ResourcePath)
                                                       : ReadFromContent(OdinAllConfigOverview::ResourcePath);
    auto overview = std::dynamic_pointer_cast<OdinAllConfigOverview>(asset);
    // The cast gives null both for a missing asset and for one of another class, so the asset is
    // tested too, to tell them apart.
    if (asset && !overview)
        throw DataLoadError(std::string("resource ") + OdinAllConfigOverview::ResourcePath + " holds a " +
                            asset->ClassName() + ", not an overview");
    if (overview && overview->path.empty()) overview->path = OdinAllConfigOverview::ResourcePath;
    co_return overview;
}

engine::Task<> DataManager::InitAsyncConfig() {
    if (overview_) co_return;
    if (loading_) {
        // A load is under way (a source that waits): share its outcome.
        co_await engine::WaitUntil([this] { return !loading_; });
        if (!overview_) throw DataLoadError("the definition load failed");
        co_return;
    }
    loading_ = true;
    try {
        co_await Load();
    } catch (const std::exception& e) {
        // Cleared before throwing, or the callers in WaitUntil would never wake and no later call
        // could start a new load.
        loading_ = false;
        // Every waiter of the definitions retries the load; the same failure is reported once.
        if (failure_ != e.what()) engine::Log::ContentError("{0}", e.what());
        failure_ = e.what();
        // Whatever std::exception came in, callers get a DataLoadError, the type that marks the
        // failure as already logged.
        throw DataLoadError(e.what());
    }
    loading_ = false;
}

engine::Task<> DataManager::Load() {
    engine::Log::Message("数据初始化1");
    std::shared_ptr<OdinAllConfigOverview> data = co_await LoadAllData();
    engine::Log::Message("data:{0}", data != nullptr);
    engine::Log::Message("数据初始化2");
    if (!data)
        throw DataLoadError(std::string("definition overview missing: no resource at ") +
                            OdinAllConfigOverview::ResourcePath);
    GrimholdTest::DataAllCharacter::Instance().Init(*data);
    DataEquip::Instance().Init(*data);
    DataItem::Instance().Init(*data);
    engine::Log::Message("数据初始化4");
    DataBuff::Instance().Init(*data);
    // Set only after every store has accepted the data. If an Init throws, loaded() stays false
    // and the next attempt runs them all again, each clearing its tables first.
    overview_ = data;
}

engine::Task<> DataManager::FristInitPlayerData() {
    if (firstInitPlayerData) co_await firstInitPlayerData();
}

// The source and the firstInitPlayerData hook are kept, so the next load reads from the same
// place.
void DataManager::Reset() {
    overview_.reset();
    loading_ = false;
    failure_.clear();
    GrimholdTest::DataAllCharacter::Instance().Reset();
    DataEquip::Instance().Reset();
    DataItem::Instance().Reset();
    DataBuff::Instance().Reset();
}

}  // namespace Managers
