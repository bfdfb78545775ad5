#include "engine/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {

using Json = nlohmann::json;

struct Store {
    bool loaded = false;
    std::string folder;
    Json values = Json::object();  // key -> {"float": v} | {"int": v} | {"string": v}
};

Store& TheStore() {
    static Store store;
    return store;
}

Store& Loaded() {
    Store& s = TheStore();
    if (s.loaded && s.folder == Application::persistentDataPath()) return s;
    s.loaded = true;
    s.folder = Application::persistentDataPath();
    s.values = Json::object();
    std::string path = PlayerPrefs::FilePath();
    if (!FileUtil::Exists(path)) return s;
    std::string text, error;
    if (!FileUtil::ReadAll(path, text, &error)) {
        Log::Error("Stored settings could not be read ({0}); starting empty", error);
        return s;
    }
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Stored settings file '{0}' is corrupt; starting empty", path);
        return s;
    }
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        const Json& v = it.value();
        bool valid = v.is_object() && v.size() == 1 &&
                     ((v.contains("float") && v["float"].is_number()) ||
                      (v.contains("int") && v["int"].is_number_integer()) ||
                      (v.contains("string") && v["string"].is_string()));
        if (valid)
            s.values[it.key()] = v;
        else
            Log::Error("Stored settings file '{0}': entry '{1}' is malformed and was dropped", path,
                       it.key());
    }
    return s;
}

void Put(const std::string& key, const char* kind, Json value) {
    Store& s = Loaded();
    s.values[key] = Json{{kind, std::move(value)}};
    PlayerPrefs::Save();
}

const Json* Get(const std::string& key, const char* kind) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    auto v = it->find(kind);
    return v == it->end() ? nullptr : &*v;
}

}  // namespace

std::string PlayerPrefs::FilePath() {
    return FileUtil::Join(Application::persistentDataPath(), kFileName);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Put(key, "float", value);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, "int", value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, "string", value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Get(key, "float");
    return v ? v->get<float>() : defaultValue;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Get(key, "int");
    return v ? v->get<int>() : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* v = Get(key, "string");
    return v ? v->get<std::string>() : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    if (s.values.erase(key)) Save();
}

void PlayerPrefs::DeleteAll() {
    Loaded().values = Json::object();
    Save();
}

void PlayerPrefs::Save() {
    Store& s = Loaded();
    std::string error;
    if (!FileUtil::WriteAllAtomic(FilePath(), s.values.dump(2), &error))
        Log::Error("Stored settings could not be saved: {0}", error);
}

void PlayerPrefs::Reload() {
    TheStore().loaded = false;
}

}  // namespace engine
