/*
 * Leaves path splitting, including the failure result, to engine::AssetPath.
 */
#include "foundation/AssetLoader.h"

bool AssetLoader::SplitPath(const std::string& path, std::string& abName, std::string& resName) {
    return engine::AssetPath::Split(path, abName, resName);
}
