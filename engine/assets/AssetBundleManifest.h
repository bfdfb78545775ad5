#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/JsonFields.h"

namespace engine {

// The main bundle's index: every bundle with the bundles it depends on (a dependency is a bundle
// whose asset paths one of its files names), directly and through others.
class AssetBundleManifest : public Asset {
public:
    struct Entry {
        std::vector<std::string> direct;
        std::vector<std::string> all;  // dependencies of dependencies come first
    };
    std::map<std::string, Entry> bundles;

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

    // Fills every entry's `all` from the direct lists (cycles are cut; a bundle never lists itself).
    void ComputeAll();
    Json ToJson() const;
    static std::shared_ptr<AssetBundleManifest> FromJson(const Json& json, std::string& error);
};

}  // namespace engine
