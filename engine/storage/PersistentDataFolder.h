#pragma once
#include <string>

namespace engine {

// Chooses the folder saves and settings live in: the user's data folder unless the runner passes
// one (--data-dir).
class PersistentDataFolder {
public:
    // $XDG_DATA_HOME/grimhold, else $HOME/.local/share/grimhold, else ./grimhold-data.
    static std::string DefaultPath();
    // Creates the folder and makes it Application::persistentDataPath(); an empty `path` picks the
    // default. False (with an error in the log) when it cannot be created; the path is kept anyway
    // so later writes report their own errors.
    static bool Use(const std::string& path);
};

}  // namespace engine
