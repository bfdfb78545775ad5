#pragma once
#include <string>

namespace engine {

// Process-wide settings and the quit request.
struct Application {
    static void Quit();
    static bool isPlaying();
    // The folder for saves and settings (the runner's --data-dir).
    static const std::string& persistentDataPath();
    static void set_persistentDataPath(const std::string& path);
    // Where authored content and packed bundles are read from.
    static const std::string& contentPath();
    static void set_contentPath(const std::string& path);
    static const std::string& streamingAssetsPath();
    static void set_streamingAssetsPath(const std::string& path);
    static const char* platform() { return "Headless"; }
};

}  // namespace engine
