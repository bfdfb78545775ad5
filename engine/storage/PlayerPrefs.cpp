/*
 * Keeps typed settings in one in-memory JSON object that mirrors a file in the persistent data
 * folder. Every access goes through Loaded(), which reads the file on first use, after Reload, or
 * when the folder has changed. Setters replace an entry and save the whole object at once; getters
 * look up an entry by key and type and fall back to the default. A flag set while loading makes
 * the next save move the damaged file aside before a new one is written.
 */
#include "engine/storage/PlayerPrefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The values are valid only for the folder they were read from, so the folder is stored with them
// and compared on each access.
struct Store {
    bool loaded = false;
    std::string folder;
    Json values = Json::object();  // key -> {"float": v} | {"int": v} | {"string": v}
    // The file as found could not be read whole: it is moved aside before the first write, so
    // the settings it held are not lost.
    bool keepAside = false;
};

// Whether a well-formed entry's value fits its type; one that does not reads as absent.
bool InRange(const Json& entry) {
    // The bound is checked on the double, before any narrowing: 1e39 is a fine double but lies
    // above FLT_MAX (about 3.4e38).
    if (auto f = entry.find("float"); f != entry.end()) {
        const double d = f->get<double>();
        return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
    }
    if (auto i = entry.find("int"); i != entry.end()) {
        // Unsigned values are compared as unsigned, because a conversion to int64_t could wrap:
        // 18446744073709551615 would become -1 and pass as an int.
        if (i->is_number_unsigned()) return i->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
        const int64_t n = i->get<int64_t>();
        return n >= INT_MIN && n <= INT_MAX;
    }
    return true;
}

// Renames the unreadable file to the first free "<file>.unreadable[-N]" beside it.
bool MoveAside(const std::string& path) {
    std::string target = path + ".unreadable";
    // The plain name is tried first, then "-2", "-3" and so on, so an earlier kept copy is not
    // overwritten.
    for (int n = 2; FileUtil::Exists(target); ++n) target = path + ".unreadable-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        Log::Error("Stored settings file '{0}' could not be kept aside as '{1}': {2}", path, target,
                   ec.message());
        return false;
    }
    Log::Warning("Stored settings file '{0}' could not be read; kept as '{1}'", path, target);
    return true;
}

// Temporary files of writes that never finished (the game was killed mid-write); the settings file
// itself is whole either way.
void RemoveUnfinishedWrites(const std::string& folder) {
    const std::string prefix = std::string(PlayerPrefs::kFileName) + ".tmp";
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The settings file itself lacks the ".tmp" part and is left alone.
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        Log::Warning("Stored settings: removing the unfinished write {0}", entry.path().string());
        std::filesystem::remove(entry.path(), ec);
    }
}

Store& TheStore() {
    static Store store;
    return store;
}

Store& Loaded() {
    Store& s = TheStore();
    if (s.loaded && s.folder == Application::persistentDataPath()) return s;
    // The store is marked loaded and emptied before any reading, so each early return below leaves
    // a usable empty store and a bad file is not read and logged again on every access.
    s.loaded = true;
    s.folder = Application::persistentDataPath();
    s.values = Json::object();
    s.keepAside = false;
    RemoveUnfinishedWrites(s.folder);
    std::string path = PlayerPrefs::FilePath();
    if (!FileUtil::Exists(path)) return s;
    std::string text, error;
    if (!FileUtil::ReadAll(path, PlayerPrefs::kMaxFileBytes, text, error)) {
        Log::Error("Stored settings could not be read ({0}); starting empty", error);
        s.keepAside = true;
        return s;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Stored settings file '{0}' is corrupt; starting empty", path);
        s.keepAside = true;
        return s;
    }
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        const Json& v = it.value();
        // An entry must be an object with exactly one member. The contains() tests must come
        // first, since operator[] on a const object requires the key to exist. A "float" may be
        // written as a whole number, but an "int" may not have a fraction.
        bool valid = v.is_object() && v.size() == 1 &&
                     ((v.contains("float") && v["float"].is_number()) ||
                      (v.contains("int") && v["int"].is_number_integer()) ||
                      (v.contains("string") && v["string"].is_string()));
        if (!valid) {
            Log::Error("Stored settings file '{0}': entry '{1}' is malformed and was dropped", path,
                       it.key());
            // The good entries stay in use, but the next save would write the file without this
            // one, so the original is kept as well.
            s.keepAside = true;
            continue;
        }
        // Kept as it is, so that the next write does not lose it, but read as absent.
        if (!InRange(v))
            Log::Warning(
                "Stored settings file '{0}': entry '{1}' is out of range for its type and reads as absent",
                path, it.key());
        s.values[it.key()] = v;
    }
    return s;
}

void Put(const std::string& key, const char* kind, Json value) {
    Store& s = Loaded();
    // The whole entry is replaced, so a key holds one type at a time: after SetInt(key, 5) it is
    // {"int": 5}, and a later SetFloat leaves no "int" behind.
    s.values[key] = Json{{kind, std::move(value)}};
    PlayerPrefs::Save();
}

// Gives a pointer into the store, or null when the key is absent, out of range or of another type.
// It is good only until the store next changes, so callers copy the value at once.
const Json* Get(const std::string& key, const char* kind) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end() || !InRange(*it)) return nullptr;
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

// True for a value of whichever type, so a getter of another type can still return its default for
// this key.
bool PlayerPrefs::HasKey(const std::string& key) {
    const Json& values = Loaded().values;
    auto it = values.find(key);
    return it != values.end() && InRange(*it);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    // Erasing an unknown key writes nothing. An out-of-range entry, which HasKey denies, is still
    // removed.
    if (s.values.erase(key)) Save();
}

void PlayerPrefs::DeleteAll() {
    // Loading first lets a damaged file be noticed, so it is moved aside rather than overwritten
    // by the empty object.
    Loaded().values = Json::object();
    Save();
}

void PlayerPrefs::Save() {
    // Loading first also keeps a Save before any other access from writing an empty object over
    // existing settings.
    Store& s = Loaded();
    if (s.keepAside) {
        // Writing over the unreadable file would lose it for good: without a copy, nothing is written.
        if (FileUtil::Exists(FilePath()) && !MoveAside(FilePath())) {
            Log::Error("Stored settings were not saved");
            return;
        }
        // Cleared only once the old file is moved or gone; after a failed move the flag stays and
        // the next save tries again.
        s.keepAside = false;
    }
    std::string error;
    if (!FileUtil::WriteAllAtomic(FilePath(), s.values.dump(2), &error))
        Log::Error("Stored settings could not be saved: {0}", error);
}

void PlayerPrefs::Reload() {
    // The next Loaded() call resets the rest. Changes whose write failed are lost with it.
    TheStore().loaded = false;
}

}  // namespace engine
