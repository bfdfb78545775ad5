#pragma once
#include <map>
#include <memory>

#include "data/DataBase.h"
#include "data/ExcelSkillConfig.h"
#include "engine/task/Task.h"
#include "foundation/Singleton.h"

// Skill table rows by id.
class DataSkill : public DataBase, public Singleton<DataSkill> {
public:
    static constexpr const char* ConfigPath = "Assets/AB/Data/Config/ExcelSkillConfig.asset";

    // Made by the first load.
    std::unique_ptr<std::map<int, Data::ExcelSkillConfig>> AllSkillConfigDic;

    bool isInit() const override { return isInit_; }
    void set_isInit(bool value) override { isInit_ = value; }
    // Skills do not come from the definition overview.
    void Init(const GrimholdTest::OdinAllConfigOverview& data) override;
    void Clear() override {}

    // Fails when the table cannot be loaded or repeats an id.
    engine::Task<> Init();
    const Data::ExcelSkillConfig* GetSkillByID(int id) const;

private:
    bool isInit_ = false;
};
