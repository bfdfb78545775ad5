#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetKinds.h"
#include "engine/core/JsonFields.h"

namespace engine {

// Content names assets by path: "Assets/AB/..." paths come from the packed bundles (read from
// Application::streamingAssetsPath(), each bundle once), other paths from the built-in resource
// folder. A bundle that failed to load is tried again on the next request.
class AssetReferences {
public:
    static std::shared_ptr<Asset> Load(const std::string& path, const AssetRequest& request,
                                       std::string& error);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::string error;
        return std::dynamic_pointer_cast<T>(Load(path, AssetRequest::Of<T>(), error));
    }
    // For JsonFieldReader::assetResolver: a JSON string path.
    static std::function<std::shared_ptr<Asset>(const Json&, const std::type_info&, std::string&)> Resolver();
    // Forgets the bundles read so far (tests, or after repacking).
    static void Clear();
};

}  // namespace engine
