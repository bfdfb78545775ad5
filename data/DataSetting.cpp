/*
 * Loads the game settings as text and parses numbers on demand. The asynchronous Init must run
 * first; GetInt and GetFloat then look in their own cache, fall back to GetValue for the text and
 * keep the parsed result.
 */
#include "data/DataSetting.h"

#include <charconv>
#include <stdexcept>

#include "data/ExcelGameSettingConfig.h"
#include "engine/core/Log.h"
#include "foundation/AssetLoader.h"

void DataSetting::Init(const GrimholdTest::OdinAllConfigOverview& /*data*/) {
    throw std::logic_error("not implemented");
}

engine::Task<> DataSetting::Init() {
    engine::Log::Warning("{0}:Init", "DataSetting");
    auto table = co_await AssetLoader::LoadAssetAsync<Data::ExcelGameSettingConfigManager>(ConfigPath);
    if (!table) throw std::runtime_error(std::string("game settings not loaded: ") + ConfigPath);
    // The number caches go together with the text, or GetInt and GetFloat would keep returning
    // values parsed from the previous table.
    cachaInt.clear();
    cachaFloat.clear();
    cacha.clear();
    for (const auto& row : table->ExcelGameSettingConfigArray) {
        if (!cacha.emplace(row.Name, row.Value).second)
            throw std::runtime_error("game setting '" + row.Name + "' is named twice");
    }
}

std::string DataSetting::GetValue(const std::string& key, const std::string& defaultValue) {
    auto it = cacha.find(key);
    if (it != cacha.end()) return it->second;
    engine::Log::Error("调用了未定义的游戏设置：" + key);
    if (defaultValue.empty()) return "";
    cacha[key] = defaultValue;
    return defaultValue;
}

namespace {

template <class T>
T ParseNumber(const std::string& key, const std::string& text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be consumed: for an int, "12" passes, while "1.5" stops at the point and
    // throws. Leading spaces, a plus sign and out-of-range values fail too.
    if (ec != std::errc() || end != last || first == last)
        throw std::invalid_argument("game setting '" + key + "' is not a number: '" + text + "'");
    return value;
}

}  // namespace

// The first successful parse wins: if a key is absent, default "5" stores and returns 5, and a
// later call with default "7" still returns 5.
int DataSetting::GetInt(const std::string& key, const std::string& defaultValue) {
    auto it = cachaInt.find(key);
    if (it != cachaInt.end()) return it->second;
    int value = ParseNumber<int>(key, GetValue(key, defaultValue));
    cachaInt[key] = value;
    return value;
}

float DataSetting::GetFloat(const std::string& key, const std::string& defaultValue) {
    auto it = cachaFloat.find(key);
    if (it != cachaFloat.end()) return it->second;
    float value = ParseNumber<float>(key, GetValue(key, defaultValue));
    cachaFloat[key] = value;
    return value;
}
