/*
 * Reads the project's JSON file into a settings object and answers lookups between layer names,
 * layer numbers and tags. Load gathers values in a local object and hands it over at the end, so
 * an unreadable file, malformed JSON or a non-object root leaves the caller's settings as they
 * were. A fault inside a field is logged and makes the result false, yet the remaining values are
 * still delivered.
 */
#include "engine/assets/ProjectSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

// Built with the header's defaults on first use; Load writes only to the object passed as `out`.
ProjectSettings& ProjectSettings::Current() {
    static ProjectSettings settings;
    return settings;
}

bool ProjectSettings::Load(const std::string& file, ProjectSettings& out) {
    std::string text, error;
    if (!FileUtil::ReadAll(file, FileUtil::kContentFileLimit, text, error)) {
        Log::ContentError("Project settings: {0}", error);
        return false;
    }
    Json j;
    if (!ParseJsonText(text, j, error)) {
        Log::ContentError("{0}: malformed JSON: {1}", file, error);
        return false;
    }
    if (!j.is_object()) {
        Log::ContentError("{0}: malformed JSON (not an object)", file);
        return false;
    }
    bool ok = true;
    auto fail = [&](const std::string& field, const std::string& what) {
        Log::ContentError("{0}: field '{1}': {2}", file, field, what);
        ok = false;
    };
    // Starts from defaults, so a field absent from the file ends up at its default instead of
    // keeping what `out` held before.
    ProjectSettings s;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "scenes" || key == "tags") {
            auto& list = key == "scenes" ? s.scenes : s.tags;
            if (!v.is_array()) {
                fail(key, "expected an array of names");
                continue;
            }
            // A skipped entry leaves no gap: scenes ["A", 3, "B"] put B at index 1.
            for (size_t i = 0; i < v.size(); ++i) {
                if (v[i].is_string())
                    list.push_back(v[i].get<std::string>());
                else
                    fail(key + "[" + std::to_string(i) + "]", "expected a name");
            }
        } else if (key == "layers") {
            if (!v.is_object()) {
                fail(key, "expected an object of layer name to number");
                continue;
            }
            for (auto l = v.begin(); l != v.end(); ++l) {
                // The range is tested on the 64-bit value before narrowing to int, so a huge
                // number cannot wrap into 0-31. 31 passes; 32, -1 and 9.0 are refused.
                if (l->is_number_integer() && l->get<int64_t>() >= 0 && l->get<int64_t>() < 32)
                    s.layers[l.key()] = l->get<int>();
                else
                    fail("layers." + l.key(), "expected a layer number 0-31");
            }
        } else if (key == "physics") {
            if (!v.is_object()) {
                fail(key, "expected an object");
                continue;
            }
            for (auto p = v.begin(); p != v.end(); ++p) {
                if (p.key() != "fixedDeltaTime")
                    fail("physics." + p.key(), "unknown field");
                else if (!p->is_number() || !(p->get<double>() >= kMinFixedDeltaTime) ||
                         !(p->get<double>() <= kMaxFixedDeltaTime))
                    fail("physics.fixedDeltaTime", fmt::format("expected a step of {0} to {1} seconds",
                                                               kMinFixedDeltaTime, kMaxFixedDeltaTime));
                else
                    s.fixedDeltaTime = p->get<float>();
            }
        } else if (key == "input") {
            s.input = v;
        } else if (key == "nav") {
            s.nav = v;
        } else {
            fail(key, "unknown field");
        }
    }
    // Reached even when fields failed, so false alone doesn't mean `out` is unchanged.
    out = std::move(s);
    return ok;
}

int ProjectSettings::NameToLayer(const std::string& name) const {
    auto it = layers.find(name);
    return it == layers.end() ? -1 : it->second;
}

std::string ProjectSettings::LayerToName(int layer) const {
    // Names may share a number; the map is sorted, so the alphabetically first one is returned.
    for (const auto& [name, number] : layers)
        if (number == layer) return name;
    return {};
}

bool ProjectSettings::HasTag(const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
