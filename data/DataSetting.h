#pragma once
#include <map>
#include <string>

#include "data/DataBase.h"
#include "engine/task/Task.h"
#include "foundation/Singleton.h"

// The game-setting table as text by name, with parsed numbers cached on first use.
class DataSetting : public DataBase, public Singleton<DataSetting> {
public:
    static constexpr const char* ConfigPath = "Assets/AB/Data/Config/ExcelGameSettingConfig.asset";

    std::map<std::string, int> cachaInt;
    std::map<std::string, float> cachaFloat;
    std::map<std::string, std::string> cacha;

    bool isInit() const override { return isInit_; }
    void set_isInit(bool value) override { isInit_ = value; }
    // Settings do not come from the definition overview.
    void Init(const GrimholdTest::OdinAllConfigOverview& data) override;
    void Clear() override {}

    // Fails when the table cannot be loaded or names a setting twice.
    engine::Task<> Init();
    // An absent key logs an error; a non-empty default is then stored under it. With an empty
    // default the result is the empty text and nothing is stored.
    std::string GetValue(const std::string& key, const std::string& defaultValue);
    // Parse the setting once and keep the number; a text that is not a number fails.
    int GetInt(const std::string& key, const std::string& defaultValue);
    float GetFloat(const std::string& key, const std::string& defaultValue);

private:
    bool isInit_ = false;
};
