#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/Asset.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/MonoSingleton.h"

// Loads the bundle manifest once, each bundle with its dependencies on first use, caches the bundles by
// name and loads assets from them. A bundle that failed to load is not cached, so the next request
// tries its file again.
class ABManager : public MonoSingleton<ABManager> {
public:
    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> abCache;
    std::shared_ptr<engine::AssetBundle> mainAB;
    std::shared_ptr<engine::AssetBundleManifest> mainManifest;
    // When false, every load through the asset loader yields null without touching a bundle.
    bool IsUseAb = false;

    void Fields(engine::FieldVisitor& v) override;

    // The folder the bundle files are read from.
    std::string basePath() const;
    static std::string mainABName() { return "StreamingAssets"; }

    // The bundle with its dependencies loaded; null when it (or the main bundle) cannot be read.
    std::shared_ptr<engine::AssetBundle> LoadABPackage(const std::string& abName);

    // Null when the bundle or the asset is missing; fails (throws std::runtime_error) when the asset
    // exists but is of another type. Completes on a later frame.
    template <class T>
    engine::Task<std::shared_ptr<T>> LoadResourceAsync(
        std::string abName, std::string resName, std::function<void(std::shared_ptr<T>)> callback = {}) {
        std::shared_ptr<engine::AssetBundle> ab = LoadABPackage(abName);
        if (!ab) co_return nullptr;
        co_await engine::NextFrame();
        std::shared_ptr<T> result =
            std::static_pointer_cast<T>(LoadTyped(*ab, resName, engine::AssetRequest::Of<T>(), typeid(T)));
        if (callback) callback(result);
        co_return result;
    }
    // The same for any engine asset.
    engine::Task<std::shared_ptr<engine::Asset>> LoadResourceAsync(std::string abName, std::string resName,
                                                                   AssetCallback callback);
    // With the asset type given at run time: a routine that calls `callback` with the loaded asset
    // (not at all when the bundle is missing).
    void LoadResourceAsync(const std::string& abName, const std::string& resName,
                           const engine::AssetRequest& type, AssetCallback callback);

    // Synchronous; null (with an error logged) for an asset of another type.
    std::shared_ptr<engine::Asset> LoadResource(const std::string& abName, const std::string& resName);
    std::shared_ptr<engine::Asset> LoadResource(const std::string& abName, const std::string& resName,
                                                const engine::AssetRequest& type);
    template <class T>
    std::shared_ptr<T> LoadResource(const std::string& abName, const std::string& resName) {
        return std::static_pointer_cast<T>(LoadResource(abName, resName, engine::AssetRequest::Of<T>()));
    }

    // Forgets the bundle; assets already taken from it stay usable.
    void UnLoad(const std::string& abName);
    // Unloads every bundle (keeping loaded assets) and forgets the manifest, which is read again on the
    // next load.
    void UnLoadAll();

private:
    // Null when absent; throws when present as another type than `type`.
    static std::shared_ptr<engine::Asset> LoadTyped(engine::AssetBundle& ab, const std::string& resName,
                                                    const engine::AssetRequest& request,
                                                    const std::type_info& type);
    engine::Task<void> LoadResourceRoutine(std::string abName, std::string resName, engine::AssetRequest type,
                                           AssetCallback callback);
    std::shared_ptr<engine::AssetBundle> LoadBundleFile(const std::string& name);
};
