#pragma once
#include <string>
#include <vector>

// The rules of the bundle build, kept beside the loader so both sides read the same lists.
class AssetBundleNotes {
public:
    static constexpr const char* AB_CLASSFICATION = "abClassfication.ini";
    static constexpr const char* SPRITE_INFO_FILE_NAME = "spriteAtlasPathInfo.txt";
    static const std::vector<std::string> ignorePathsWhenBuildAB;
    static const std::vector<std::string> pathsLoadFromRes;
    static const std::vector<std::string> supportPlatforms;
    static const std::vector<std::string> singleAssetsDir;
    static const std::vector<std::string> ignoreFileInMd5;
    static const std::vector<std::string> ResidentAssetBundle;

    // Plain, case-sensitive text comparisons.
    static bool IsResidentAssetBundle(const std::string& path);
    static bool IsIgnoreFileInMd5(const std::string& path);
    static bool NeedExitInStreamingAssets(const std::string& path);

private:
    static const std::vector<std::string> needExitStreamingAssets;
};
