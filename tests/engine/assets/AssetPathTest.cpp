/*
 * Runs AssetPath::Split over a table of paths, good and malformed. The folder right after the
 * first "Assets/AB/" gives the bundle name, in lower case with ".ab" added, and the text after the
 * last slash gives the asset name; folders in between are dropped.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetPath.h"

using engine::AssetPath;

TEST(AssetPathTest, SplitsPathsIntoBundleAndAssetName) {
    struct Case {
        const char* path;
        bool ok;
        const char* bundle;
        const char* asset;
    };
    const Case cases[] = {
        {"Assets/AB/UI/CommonItem.prefab", true, "ui.ab", "CommonItem.prefab"},
        {"Assets/AB/Data/Config/ExcelSkillConfig.asset", true, "data.ab", "ExcelSkillConfig.asset"},
        {"Assets/AB/Data/Spell/7.asset", true, "data.ab", "7.asset"},
        {"Assets/AB/CommonPrefabs/Player/CameraHolder.prefab", true, "commonprefabs.ab",
         "CameraHolder.prefab"},
        {"x/Assets/AB/UI/a/b/Cell.prefab", true, "ui.ab", "Cell.prefab"},   // after the first occurrence
        {"Assets/AB/UI/Assets/AB/Data/x.asset", true, "ui.ab", "x.asset"},  // only the first counts
        {"Resources/UI/CommonItem.prefab", false, "", ""},                  // no "Assets/AB/"
        {"assets/ab/UI/CommonItem.prefab", false, "", ""},                  // the prefix is case-sensitive
        {"UI/CommonItem.prefab", false, "", ""},
        {"", false, "", ""},
        {"Assets/AB/", false, "", ""},
        {"Assets/AB/CommonItem.prefab", false, "", ""},  // a file but no folder
        {"Assets/AB//x.prefab", false, "", ""},          // empty folder name
        {"Assets/AB/UI/", false, "", ""},                // a folder but no file
    };
    for (const Case& c : cases) {
        // Preset to a value no row expects, so a successful Split that leaves an output unwritten
        // fails the comparison.
        std::string bundle = "unset", asset = "unset";
        EXPECT_EQ(AssetPath::Split(c.path, bundle, asset), c.ok) << c.path;
        // For a rejected path only the return value is checked; what the outputs then hold is left
        // open.
        if (!c.ok) continue;
        EXPECT_EQ(bundle, c.bundle) << c.path;
        EXPECT_EQ(asset, c.asset) << c.path;
    }
}
