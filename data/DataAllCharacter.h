#pragma once
#include <map>
#include <memory>
#include <vector>

#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/DataBase.h"
#include "data/OdinDataCharacter.h"
#include "engine/core/DataAsset.h"
#include "engine/task/Task.h"
#include "foundation/Singleton.h"

namespace GrimholdTest {

// Characters, enemy attacks and hit reactions by id. Enemy attacks are held by their base type: the
// enemies cast to their own attack type.
// The getters may be asked before start-up; they then run the whole definition load first.
class DataAllCharacter : public DataBase, public Singleton<DataAllCharacter> {
public:
    std::map<int, std::shared_ptr<OdinDataCharacter>> AllCharacterConfigDic;
    std::map<int, std::shared_ptr<AttackConfig>> AllEnemyAttackConfigDic;
    std::map<int, std::shared_ptr<AcceptAttackConfig>> allAcceptAttackConfigsDic;

    bool isInit() const override { return isInit_; }
    void set_isInit(bool value) override { isInit_ = value; }
    void Init(const OdinAllConfigOverview& data) override;
    void Clear() override {}

    engine::Task<std::shared_ptr<OdinDataCharacter>> GetCharacterConfigByID(int id);
    engine::Task<std::shared_ptr<AttackConfig>> GetEnemyAttackConfigByID(int id);
    // One entry per id, in order; null where an id has no definition.
    engine::Task<std::vector<std::shared_ptr<AttackConfig>>> GetConfigByIdList(std::vector<int> ids);
    engine::Task<std::shared_ptr<AcceptAttackConfig>> GetAcceptAttackConfigByID(int id);

    // Empties the store (tests and tools; the game never unloads definitions).
    void Reset();

private:
    engine::Task<> EnsureLoaded();
    bool isInit_ = false;
};

}  // namespace GrimholdTest
