/*
 * Holds the path lists of the bundle build and answers three yes-or-no questions about a path.
 * Each query walks one list and stops at the first match, comparing prefixes for resident bundles
 * and suffixes for the other two.
 */
#include "foundation/AssetBundleNotes.h"

namespace {

// A text shorter than the prefix compares unequal, so no length check is needed.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The length test comes first because the subtraction would otherwise wrap around and compare
    // would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

const std::vector<std::string> AssetBundleNotes::ignorePathsWhenBuildAB = {".xls", ".DS_Store"};
const std::vector<std::string> AssetBundleNotes::pathsLoadFromRes = {
    "Excels", "Shader", "Material", "Particle/", "GUI/Material", "GUI/BaseSystem"};
const std::vector<std::string> AssetBundleNotes::supportPlatforms = {"/Android", "/IOS"};
const std::vector<std::string> AssetBundleNotes::singleAssetsDir = {
    "Audio/Music/", "Stories/StoryBG/", "Stories/StoryBigPic/", "Stories/StorySmallPic/"};
const std::vector<std::string> AssetBundleNotes::ignoreFileInMd5 = {
    "version.txt", ".meta", ".manifest", "thisMd5.txt", "severAMD5.txt", "severVersion.txt"};
const std::vector<std::string> AssetBundleNotes::ResidentAssetBundle = {"gui/font"};
const std::vector<std::string> AssetBundleNotes::needExitStreamingAssets = {"version.txt", ".usm",
                                                                            ".usm.meta"};

// A prefix need not end at a folder, so "gui/fonts" matches "gui/font" too.
bool AssetBundleNotes::IsResidentAssetBundle(const std::string& path) {
    for (const std::string& entry : ResidentAssetBundle)
        if (StartsWith(path, entry)) return true;
    return false;
}

bool AssetBundleNotes::IsIgnoreFileInMd5(const std::string& path) {
    // Suffixes match inside a name as well: both "a/version.txt" and "myversion.txt" are ignored.
    for (const std::string& entry : ignoreFileInMd5)
        if (EndsWith(path, entry)) return true;
    return false;
}

bool AssetBundleNotes::NeedExitInStreamingAssets(const std::string& path) {
    for (const std::string& entry : needExitStreamingAssets)
        if (EndsWith(path, entry)) return true;
    return false;
}
