/*
 * Answers which bundles a bundle needs, directly or through others, and converts that table to and
 * from JSON. Loading fills the direct lists and, where given, the full ones; if any full list is
 * absent, they are worked out from the direct lists. The queries then only read stored results and
 * give an empty list for an unknown bundle.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetPath.h"

namespace engine {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : bundles) out.push_back(name);
    return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    auto it = bundles.find(bundle);
    return it == bundles.end() ? std::vector<std::string>{} : it->second.direct;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    auto it = bundles.find(bundle);
    return it == bundles.end() ? std::vector<std::string>{} : it->second.all;
}

void AssetBundleManifest::ComputeAll() {
    for (auto& [name, entry] : bundles) {
        // Depth-first and post-order, so each dependency comes after those it needs itself, except
        // where a cycle makes that impossible. If A needs B and C, and B needs C, then A's list is
        // C, B.
        std::vector<std::string> order;
        // Seeding with the bundle itself keeps it out of its own list when dependencies form a
        // cycle.
        std::set<std::string> seen{name};
        std::function<void(const std::string&)> visit = [&](const std::string& b) {
            auto it = bundles.find(b);
            // A name without an entry has nothing to follow, but the caller still lists it.
            if (it == bundles.end()) return;
            for (const std::string& d : it->second.direct) {
                if (seen.count(d)) continue;
                // Marked before the visit, not after, or two bundles that need each other would
                // recurse without end.
                seen.insert(d);
                visit(d);
                order.push_back(d);
            }
        };
        visit(name);
        // The visit reads only direct lists, so filling this one does not affect the bundles still
        // to come.
        entry.all = std::move(order);
    }
}

Json AssetBundleManifest::ToJson() const {
    Json list = Json::object();
    for (const auto& [name, entry] : bundles)
        list[name] = Json{{"dependencies", entry.direct}, {"allDependencies", entry.all}};
    return Json{{"type", AssetPath::kManifestAsset}, {"bundles", list}};
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const Json& json, std::string& error) {
    auto manifest = std::make_shared<AssetBundleManifest>();
    if (!json.contains("bundles") || !json["bundles"].is_object()) {
        error = "field 'bundles': expected an object";
        return nullptr;
    }
    auto strings = [&](const Json& j, const std::string& where, std::vector<std::string>& out) {
        if (!j.is_array()) {
            error = "field '" + where + "': expected an array of bundle names";
            return false;
        }
        for (const Json& s : j) {
            if (!s.is_string()) {
                error = "field '" + where + "': expected an array of bundle names";
                return false;
            }
            out.push_back(s.get<std::string>());
        }
        return true;
    };
    bool complete = true;
    for (auto it = json["bundles"].begin(); it != json["bundles"].end(); ++it) {
        Entry entry;
        std::string where = "bundles." + it.key();
        if (!it->is_object()) {
            error = "field '" + where + "': expected an object";
            return nullptr;
        }
        // A missing "dependencies" field counts as an empty list; one of the wrong type fails the
        // whole load.
        if (!strings(it->value("dependencies", Json::array()), where + ".dependencies", entry.direct))
            return nullptr;
        if (it->contains("allDependencies")) {
            if (!strings((*it)["allDependencies"], where + ".allDependencies", entry.all)) return nullptr;
        } else {
            complete = false;  // hand-written manifests may give only the direct lists
        }
        manifest->bundles[it.key()] = std::move(entry);
    }
    // A single missing list causes a recompute for all bundles, replacing even the full lists the
    // JSON gave.
    if (!complete) manifest->ComputeAll();
    return manifest;
}

}  // namespace engine
