/*
 * Reads navigation mesh settings from project JSON in levels: built-in defaults, then the project
 * section, then the scene's entry, each starting from the result of the one before. Fields lists
 * the members once, for the JSON reader and for the writer behind Canonical, while kLimits holds
 * the ranges for both reading and CheckRanges. Faults are collected as text and reading goes on
 * with the values it has.
 */
#include "engine/nav/NavMeshSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/ProjectSettings.h"
#include "engine/core/JsonFields.h"

namespace engine {

// The keys are both the JSON names and part of the canonical text, so renaming or adding a field
// makes existing baked meshes stale.
void NavMeshSettings::Fields(FieldVisitor& v) {
    v("agentRadius", agentRadius);
    v("agentHeight", agentHeight);
    v("agentClimb", agentClimb);
    v("agentSlope", agentSlope);
    v("cellSize", cellSize);
    v("cellHeight", cellHeight);
    v("excludedLayers", excludedLayers);
}

namespace {

struct Limit {
    const char* name;
    float NavMeshSettings::*field;
    float lo, hi;
};
constexpr Limit kLimits[] = {
    {"agentRadius", &NavMeshSettings::agentRadius, 0.0f, 10.0f},
    {"agentHeight", &NavMeshSettings::agentHeight, 0.05f, 20.0f},
    {"agentClimb", &NavMeshSettings::agentClimb, 0.0f, 10.0f},
    {"agentSlope", &NavMeshSettings::agentSlope, 0.0f, 89.0f},
    {"cellSize", &NavMeshSettings::cellSize, 0.02f, 2.0f},
    {"cellHeight", &NavMeshSettings::cellHeight, 0.01f, 2.0f},
};

bool InRange(const NavMeshSettings& s, const Limit& limit) {
    float v = s.*limit.field;
    return std::isfinite(v) && v >= limit.lo && v <= limit.hi;
}

std::string RangeError(const std::string& where, const Limit& limit) {
    return where + "." + limit.name + ": expected a number from " + std::to_string(limit.lo) + " to " +
           std::to_string(limit.hi);
}

// Reads one level of settings; a value out of its range is refused and the old one kept.
void ReadLevel(const Json& json, const std::string& where, NavMeshSettings& s,
               std::vector<std::string>& errors) {
    if (!json.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    // The copy leaves out the nested scenes object, which is not a field and is read by
    // FromProject.
    Json own = Json::object();
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "scenes") own[it.key()] = it.value();
    // Starting from the inherited values leaves fields absent from this level unchanged. With
    // agentRadius 0.4 from the project, a scene value of 0.5 wins, while 12 exceeds the limit of
    // 10 and leaves 0.4.
    NavMeshSettings read = s;
    JsonFieldReader reader(own, where);
    reader.strict = true;
    read.Fields(reader);
    reader.Finish();
    for (const std::string& e : reader.errors) errors.push_back(e);
    for (const Limit& limit : kLimits) {
        if (InRange(read, limit))
            s.*limit.field = read.*limit.field;
        else
            errors.push_back(RangeError(where, limit));
    }
    // A misspelt layer would silently stay in the mesh: names the project does not know are refused.
    const auto& layers = ProjectSettings::Current().layers;
    // A level that names layers replaces the inherited list rather than adding to it. Unknown
    // names are dropped one by one, and the check is skipped when the project lists no layers.
    s.excludedLayers.clear();
    for (const std::string& name : read.excludedLayers) {
        if (!layers.empty() && !layers.count(name))
            errors.push_back(where + ".excludedLayers: unknown layer '" + name + "'");
        else
            s.excludedLayers.push_back(name);
    }
}

}  // namespace

void NavMeshSettings::CheckRanges(const std::string& where, std::vector<std::string>& errors) const {
    for (const Limit& limit : kLimits)
        if (!InRange(*this, limit)) errors.push_back(RangeError(where, limit));
}

NavMeshSettings NavMeshSettings::FromProject(const Json& navSection, const std::string& scene,
                                             std::vector<std::string>& errors) {
    NavMeshSettings s;
    if (navSection.is_null()) return s;
    ReadLevel(navSection, "nav", s, errors);
    // The contains test comes first because indexing a const JSON object with a missing key is
    // undefined.
    if (!navSection.is_object() || !navSection.contains("scenes")) return s;
    const Json& scenes = navSection["scenes"];
    if (!scenes.is_object()) {
        errors.push_back("nav.scenes: expected an object of scene name to settings");
        return s;
    }
    if (scenes.contains(scene)) ReadLevel(scenes[scene], "nav.scenes." + scene, s, errors);
    return s;
}

unsigned int NavMeshSettings::IncludedLayerMask() const {
    unsigned int mask = 0xffffffffu;
    const ProjectSettings& project = ProjectSettings::Current();
    for (const std::string& name : excludedLayers) {
        int layer = project.NameToLayer(name);
        // Layer 3 clears bit 3, turning a full mask into 0xfffffff7. Indices outside 0 to 31 are
        // skipped, which also keeps the shift within the width of the mask.
        if (layer >= 0 && layer < 32) mask &= ~(1u << layer);
    }
    return mask;
}

std::string NavMeshSettings::Canonical() const {
    JsonFieldWriter writer;
    // Fields is not const, so a copy is visited.
    NavMeshSettings copy = *this;
    copy.Fields(writer);
    return writer.result().dump();
}

}  // namespace engine
