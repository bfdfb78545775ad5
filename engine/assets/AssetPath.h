#pragma once
#include <string>

namespace engine {

// Asset identifiers: "Assets/AB/<Folder>/.../<File.ext>" is served from the bundle named after the
// first folder in lower case plus the bundle extension, as the asset named by the file name.
class AssetPath {
public:
    static constexpr const char* kPrefix = "Assets/AB/";
    static constexpr const char* kBundleExtension = ".ab";
    static constexpr const char* kMainBundle = "StreamingAssets";
    static constexpr const char* kManifestAsset = "AssetBundleManifest";

    // Splits `path` (text after the first "Assets/AB/"). False when there is no prefix, no folder,
    // or no file name after the folder.
    static bool Split(const std::string& path, std::string& bundle, std::string& asset);
    static std::string BundleName(const std::string& folder);
    static std::string ToLower(std::string text);
    // "Dir/Name.prefab" -> "Name.prefab"; "Name.prefab" -> "Name" for StemOf.
    static std::string FileNameOf(const std::string& path);
    static std::string StemOf(const std::string& path);
    static bool EndsWithNoCase(const std::string& text, const std::string& suffix);
};

}  // namespace engine
