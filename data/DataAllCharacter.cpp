/*
 * Copies the overview's character, enemy attack and hit reaction lists into maps keyed by id and
 * answers lookups from them. DataManager::Load calls Init with the overview. Each getter that
 * takes a single id first awaits EnsureLoaded, so an early lookup can start or join that load and
 * fail with its exception. An unknown id is logged and yields null.
 */
#include "data/DataAllCharacter.h"

#include "data/DataManager.h"
#include "data/DefinitionKeys.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/core/Log.h"

namespace GrimholdTest {

void DataAllCharacter::Init(const OdinAllConfigOverview& data) {
    engine::Log::Message("DataAllCharacter初始化1,{0}", data.AllCharacters.size());
    AllCharacterConfigDic.clear();
    for (size_t i = 0; i < data.AllCharacters.size(); ++i) {
        const std::string field = "AllCharacters[" + std::to_string(i) + "]";
        const auto& entry = data.AllCharacters[i];
        // The field text tells an error which entry is at fault: the third character is
        // "AllCharacters[2]", and its key is "AllCharacters[2].ID". NotNull has to run first,
        // because the key is read through the entry.
        DefinitionKeys::AddUnique(AllCharacterConfigDic, DefinitionKeys::NotNull(entry, data, field).ID,
                                  entry, data, field + ".ID");
    }
    engine::Log::Message("DataAllCharacter初始化2:{0}", data.AllEnemyAttackConfig.size());
    AllEnemyAttackConfigDic.clear();
    for (size_t i = 0; i < data.AllEnemyAttackConfig.size(); ++i) {
        const std::string field = "AllEnemyAttackConfig[" + std::to_string(i) + "]";
        const auto& entry = data.AllEnemyAttackConfig[i];
        DefinitionKeys::AddUnique(AllEnemyAttackConfigDic, DefinitionKeys::NotNull(entry, data, field).id,
                                  entry, data, field + ".id");
    }
    engine::Log::Message("DataAllCharacter初始化3:{0}", data.AllAcceptAttackConfig.size());
    allAcceptAttackConfigsDic.clear();
    for (size_t i = 0; i < data.AllAcceptAttackConfig.size(); ++i) {
        const std::string field = "AllAcceptAttackConfig[" + std::to_string(i) + "]";
        const auto& entry = data.AllAcceptAttackConfig[i];
        DefinitionKeys::AddUnique(allAcceptAttackConfigsDic, DefinitionKeys::NotNull(entry, data, field).Id,
                                  entry, data, field + ".Id");
    }
    // Set last, so an exception in one of the three loops above does not mark the store as filled
    // by this call.
    isInit_ = true;
}

engine::Task<> DataAllCharacter::EnsureLoaded() {
    if (!isInit_) co_await Managers::DataManager::Instance().InitAsyncConfig();
}

engine::Task<std::shared_ptr<OdinDataCharacter>> DataAllCharacter::GetCharacterConfigByID(int id) {
    co_await EnsureLoaded();
    auto it = AllCharacterConfigDic.find(id);
    if (it == AllCharacterConfigDic.end()) {
        engine::Log::Error("有配置ID：{0}，获取失败", id);
        co_return nullptr;
    }
    co_return it->second;
}

engine::Task<std::shared_ptr<AttackConfig>> DataAllCharacter::GetEnemyAttackConfigByID(int id) {
    co_await EnsureLoaded();
    auto it = AllEnemyAttackConfigDic.find(id);
    if (it == AllEnemyAttackConfigDic.end()) {
        engine::Log::Error("有配置ID：{0}，获取失败", id);
        co_return nullptr;
    }
    co_return it->second;
}

// The ids are taken by value because the coroutine can suspend in the first lookup, and its own
// copy outlives the caller's vector. Lookups run one after another, which keeps results in step
// with ids; a repeated id gives the same definition twice.
engine::Task<std::vector<std::shared_ptr<AttackConfig>>> DataAllCharacter::GetConfigByIdList(
    std::vector<int> ids) {
    std::vector<std::shared_ptr<AttackConfig>> result;
    for (int id : ids) result.push_back(co_await GetEnemyAttackConfigByID(id));
    co_return result;
}

engine::Task<std::shared_ptr<AcceptAttackConfig>> DataAllCharacter::GetAcceptAttackConfigByID(int id) {
    co_await EnsureLoaded();
    auto it = allAcceptAttackConfigsDic.find(id);
    if (it == allAcceptAttackConfigsDic.end()) {
        engine::Log::Error("受击配置获取失败ID：{0}，获取失败", id);
        co_return nullptr;
    }
    co_return it->second;
}

// Pair this with dropping the overview, as DataManager::Reset does: InitAsyncConfig returns at
// once while an overview is held and would not refill these maps.
void DataAllCharacter::Reset() {
    AllCharacterConfigDic.clear();
    AllEnemyAttackConfigDic.clear();
    allAcceptAttackConfigsDic.clear();
    isInit_ = false;
}

}  // namespace GrimholdTest
