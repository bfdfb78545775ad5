#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetKinds.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

// The built-in resource folder, <content>/Resources/: assets by path without extension
// ("Data/OdinAllConfigOverview"), typed. A loaded asset is kept, so loading again gives the same one.
class Resources {
public:
    // Null when no file there makes an asset of the type; an unusable file is logged naming it.
    static std::shared_ptr<Asset> Load(const std::string& path, const AssetRequest& request);
    template <class T = Asset>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, AssetRequest::Of<T>()));
    }
    // Completes on the next frame.
    template <class T = Asset>
    static Task<std::shared_ptr<T>> LoadAsync(std::string path) {
        co_await NextFrame();
        co_return Load<T>(path);
    }
    static std::string Folder();
    // Forgets the kept assets (those still held elsewhere stay usable).
    static void UnloadUnusedAssets();
};

}  // namespace engine
