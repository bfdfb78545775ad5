#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"

namespace engine {

// The project file, content/project.json:
//   {"scenes": ["MainMenu", "Ossery"],          scene names in build order, index 0 first
//    "layers": {"Default": 0, "Player": 9},     layer names and numbers (0-31)
//    "tags": ["Player", "Enemy"],               tag names
//    "physics": {"fixedDeltaTime": 0.02},       physics step in seconds
//    "input": {...},                            axes and buttons, read by the input layer
//    "nav": {...}}                              navigation mesh settings, read by the navigation layer
// Scene files are content/Scenes/<Name>.scene.json.
class ProjectSettings {
public:
    std::vector<std::string> scenes;
    std::map<std::string, int> layers;
    std::vector<std::string> tags;
    float fixedDeltaTime = 0.02f;
    // The physics steps a project may ask for: smaller ones cost too many steps a frame, larger
    // ones leave physics unstepped in most frames.
    static constexpr double kMinFixedDeltaTime = 0.001;
    static constexpr double kMaxFixedDeltaTime = 1.0;
    Json input = Json::object();
    // Navigation mesh settings, read by the navigation layer (null when absent).
    Json nav;

    // The settings last applied (by ContentSetup).
    static ProjectSettings& Current();
    // False, with one error per fault naming the file and field, when the file is missing or
    // malformed; valid parts are still read.
    static bool Load(const std::string& file, ProjectSettings& out);

    int NameToLayer(const std::string& name) const;  // -1 when unknown
    std::string LayerToName(int layer) const;        // empty when unnamed
    bool HasTag(const std::string& tag) const;
};

}  // namespace engine
