#include "engine/assets/AssetReferences.h"

#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AssetBundle>>& Bundles() {
    static std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
    return bundles;
}
}  // namespace

std::shared_ptr<Asset> AssetReferences::Load(const std::string& path, const AssetRequest& request,
                                             std::string& error) {
    std::string bundleName, assetName;
    if (path.find(AssetPath::kPrefix) == std::string::npos) {
        auto asset = Resources::Load(path, request);
        if (!asset) error = "no resource '" + path + "'";
        return asset;
    }
    if (!AssetPath::Split(path, bundleName, assetName)) {
        error = "malformed asset path '" + path + "'";
        return nullptr;
    }
    auto& bundles = Bundles();
    auto it = bundles.find(bundleName);
    std::shared_ptr<AssetBundle> bundle;
    if (it != bundles.end() && !it->second->unloaded()) {
        bundle = it->second;
    } else {
        bundle = AssetBundle::LoadFromFile(FileUtil::Join(Application::streamingAssetsPath(), bundleName));
        if (!bundle) {
            error = "bundle '" + bundleName + "' of '" + path + "' could not be loaded";
            return nullptr;
        }
        bundles[bundleName] = bundle;
    }
    // By full path first, so files of the same name in different folders stay apart.
    std::string key = path.substr(path.find(AssetPath::kPrefix));
    auto asset = bundle->LoadAsset(bundle->Contains(key) ? key : assetName, request);
    if (!asset) error = "no asset '" + path + "' of the requested type in bundle '" + bundleName + "'";
    return asset;
}

std::function<std::shared_ptr<Asset>(const Json&, const std::type_info&, std::string&)>
AssetReferences::Resolver() {
    return [](const Json& j, const std::type_info& type, std::string& error) -> std::shared_ptr<Asset> {
        if (!j.is_string()) {
            error = "expected an asset path, got " + j.dump();
            return nullptr;
        }
        return Load(j.get<std::string>(), AssetRequest::Of(type), error);
    };
}

void AssetReferences::Clear() {
    Bundles().clear();
}

}  // namespace engine
