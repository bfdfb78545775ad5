/*
 * Picks the folder for stored data from the environment or the caller's choice, registers it with
 * Application and creates it.
 */
#include "engine/storage/PersistentDataFolder.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

std::string PersistentDataFolder::DefaultPath() {
    // A variable that is set but empty counts as unset; otherwise the folder would lose its base.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return FileUtil::Join(xdg, "grimhold");
    if (const char* home = std::getenv("HOME"); home && *home)
        return FileUtil::Join(FileUtil::Join(home, ".local/share"), "grimhold");
    return "grimhold-data";
}

bool PersistentDataFolder::Use(const std::string& path) {
    std::string chosen = path.empty() ? DefaultPath() : path;
    // Set before the folder is created, so the path holds even when creation fails.
    Application::set_persistentDataPath(chosen);
    if (!FileUtil::CreateDirectories(chosen)) {
        Log::Error("Cannot create the data folder '{0}'", chosen);
        return false;
    }
    return true;
}

}  // namespace engine
