#pragma once
#include <string>

namespace engine {

// Stored settings: float, int and string values by key, kept in a JSON file in the persistent data
// folder. Every change is written through at once (atomically), so settings survive a run that
// never calls Save. A corrupt or unreadable file is logged and read as empty (malformed entries
// are dropped), and before the first write it is kept beside under the name
// "playerprefs.json.unreadable" (then "-2", "-3", ...), which is logged. A value out of its type's
// range (a float beyond float range, an int beyond 32 bits) is kept in the file but reads as
// absent, with a warning when the file is read. The file is read again whenever the persistent
// data folder changes.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "playerprefs.json";
    // A settings file larger than this is unreadable (it holds a few short values).
    static constexpr size_t kMaxFileBytes = 1u << 20;

    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    // A value stored under another type reads as the default.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Forgets the in-memory copy; the next access reads the file again.
    static void Reload();
    static std::string FilePath();
};

}  // namespace engine
