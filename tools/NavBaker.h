#pragma once
#include <string>
#include <vector>

namespace grimhold::tools {

// Bakes the navigation mesh of each scene (the build order and the test scenes) into
// <assetsDir>/<Scene>.navmesh, the file the navigation layer loads with the scene. A scene is built
// in a world of its own without waking its components, so only what the scene file and its
// templates say is baked. A scene without walkable geometry gets no file (an old one is removed).
// Component types must be registered first.
class NavBaker {
public:
    struct Result {
        std::vector<std::string> baked;     // scene names written
        std::vector<std::string> skipped;   // scenes without walkable geometry
        std::vector<std::string> warnings;  // settings faults, content errors
    };
    static bool Bake(const std::string& contentDir, const std::string& assetsDir, Result& result,
                     std::string& error);
    // One scene; false with `error` for a scene that cannot be read or whose mesh cannot be built.
    static bool BakeScene(const std::string& contentDir, const std::string& assetsDir,
                          const std::string& scene, Result& result, std::string& error);
};

}  // namespace grimhold::tools
