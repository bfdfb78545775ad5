#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKinds.h"
#include "engine/core/Asset.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

// A packed bundle: a JSON file {"format": 1, "name": "ui.ab", "dependencies": [...], "assets":
// [{"path": "Assets/AB/UI/CommonItem.prefab", "encoding": "text"|"base64", "data": "..."}]}.
// Assets are made on first load and kept by the bundle until it is unloaded.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Null, with an error in the log, when the file is missing or malformed. A bundle of that name
    // that is still loaded is returned as it is (its file is not read again).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::string& bytes, const std::string& origin);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    // Bundle files read so far (a check that shared bundles are read once).
    static int fileReads();

    const std::string& name() const { return name_; }
    const std::vector<std::string>& dependencies() const { return dependencies_; }
    bool unloaded() const { return unloaded_; }
    // The full paths of the assets inside.
    std::vector<std::string> GetAllAssetNames() const;
    // By full path, file name (with or without extension), any letter case.
    bool Contains(const std::string& name) const;

    // Null when absent or of another type; an unusable file is logged as an error naming it.
    std::shared_ptr<Asset> LoadAsset(const std::string& name, const AssetRequest& request);
    template <class T = Asset>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, AssetRequest::Of<T>()));
    }
    // Completes on the next frame.
    template <class T = Asset>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string name) {
        return LoadAsync<T>(shared_from_this(), std::move(name));
    }

    // Forgets the bundle. Assets already taken stay usable; with unloadAllLoadedObjects the
    // templates it made also drop their built hierarchies.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Entry {
        std::string path;
        std::string encoding;
        std::string data;
    };
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::shared_ptr<AssetBundle> self, std::string name) {
        co_await NextFrame();
        co_return self->LoadAsset<T>(name);
    }
    const Entry* Find(const std::string& name) const;

    std::string name_;
    std::string origin_;
    std::vector<std::string> dependencies_;
    std::vector<Entry> entries_;
    std::map<std::string, std::vector<std::shared_ptr<Asset>>> loaded_;
    bool unloaded_ = false;
};

}  // namespace engine
