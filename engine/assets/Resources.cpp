/*
 * Finds a resource by its extensionless path, makes an asset of the requested type from it and
 * keeps that asset for later calls. Kept assets are grouped by file, as one file may yield several
 * types.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {
std::map<std::string, std::vector<std::shared_ptr<Asset>>>& Cache() {
    static std::map<std::string, std::vector<std::shared_ptr<Asset>>> cache;
    return cache;
}
}  // namespace

std::string Resources::Folder() {
    return FileUtil::Join(Application::contentPath(), "Resources");
}

void Resources::UnloadUnusedAssets() {
    Cache().clear();
}

std::shared_ptr<Asset> Resources::Load(const std::string& path, const AssetRequest& request) {
    // Any ".." is refused, even inside a name, so a path cannot climb out of the folder.
    if (path.empty() || path.find("..") != std::string::npos) return nullptr;
    std::string dir = Folder();
    std::string stem = path;
    if (size_t slash = path.find_last_of('/'); slash != std::string::npos) {
        dir = FileUtil::Join(dir, path.substr(0, slash));
        stem = path.substr(slash + 1);
    }
    for (const std::string& file : FileUtil::ListFiles(dir, "")) {
        std::string name = AssetPath::FileNameOf(file);
        // Stem "Odin" matches "Odin" and "Odin.json" but not "OdinAll.json".
        if (name != stem && name.rfind(stem + ".", 0) != 0) continue;
        if (AssetPath::EndsWithNoCase(name, ".meta")) continue;
        auto& cached = Cache()[file];
        for (auto& a : cached)
            if (request.accepts(*a)) return a;
        // Puts the file's own extension back: "Data/Odin" found as "Odin.json" becomes
        // "Resources/Data/Odin.json".
        AssetFile asset{"Resources/" + path + name.substr(stem.size()), {}};
        std::string error;
        if (!FileUtil::ReadAll(file, FileUtil::kContentFileLimit, asset.bytes, error)) {
            Log::ContentError("Cannot read resource '{0}': {1}", file, error);
            continue;
        }
        auto made = AssetKinds::Create(asset, request, error);
        if (!made) {
            Log::ContentError("Cannot load resource '{0}': {1}", file, error);
            continue;
        }
        // An asset of another type is dropped unkept, and the next matching file gets its turn.
        if (!request.accepts(*made)) continue;
        cached.push_back(made);
        return made;
    }
    return nullptr;
}

}  // namespace engine
