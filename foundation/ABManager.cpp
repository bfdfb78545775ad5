/*
 * Turns a bundle name into a loaded bundle and takes assets out of it. The synchronous and the
 * frame-delayed requests both go through LoadABPackage, which reads the main bundle's manifest on
 * first need, then the dependencies, then the bundle itself, and keeps the outcome in abCache.
 * LoadTyped then tells a missing asset from one of another type by throwing for the latter.
 * LoadResource turns that exception into a logged null, while the coroutine lets it pass to its
 * task.
 */
#include "foundation/ABManager.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace {

// Bundle names are plain file names inside the bundle folder.
bool IsPlainFileName(const std::string& name) {
    // Both separators are refused whatever the platform, so "a/b" and "a\b" fail alike.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

void ABManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton<ABManager>::Fields(v);
    v("IsUseAb", IsUseAb);
}

std::string ABManager::basePath() const {
    return engine::Application::streamingAssetsPath();
}

// Dependency names come from the manifest rather than from the caller, so the check is made here
// as well as in LoadABPackage.
std::shared_ptr<engine::AssetBundle> ABManager::LoadBundleFile(const std::string& name) {
    if (!IsPlainFileName(name)) {
        engine::Log::Error("Refusing bundle name '{0}': not a file name inside the bundle folder", name);
        return nullptr;
    }
    return engine::AssetBundle::LoadFromFile(engine::FileUtil::Join(basePath(), name));
}

std::shared_ptr<engine::AssetBundle> ABManager::LoadABPackage(const std::string& abName) {
    if (!IsPlainFileName(abName)) {
        engine::Log::Error("Refusing bundle name '{0}': not a file name inside the bundle folder", abName);
        return nullptr;
    }
    // mainAB and mainManifest are set together, after both have loaded, so a non-null mainAB means
    // the dependency lookup below has a manifest to ask.
    if (!mainAB) {
        std::string mainPath = engine::FileUtil::Join(basePath(), mainABName());
        std::shared_ptr<engine::AssetBundle> main = engine::AssetBundle::LoadFromFile(mainPath);
        std::shared_ptr<engine::AssetBundleManifest> manifest =
            main ? main->LoadAsset<engine::AssetBundleManifest>(engine::AssetPath::kManifestAsset) : nullptr;
        if (!manifest) {
            // A main bundle without its manifest is as unusable as a missing one; try again next time.
            engine::Log::Error("加载" + mainPath + "包出错");
            return nullptr;
        }
        mainAB = main;
        mainManifest = manifest;
        engine::Log::Warning("加载了" + mainPath + "包");
    }
    // A failed load stays cached as an empty entry and is not tried again; only a bundle unloaded
    // behind the cache's back is read anew.
    auto cached = [this](const std::string& name) {
        auto it = abCache.find(name);
        return it != abCache.end() && (!it->second || !it->second->unloaded());
    };
    // A dependency that cannot be loaded leaves a null entry and does not stop the requested
    // bundle from loading.
    for (const std::string& dep : mainManifest->GetAllDependencies(abName)) {
        if (!cached(dep)) abCache[dep] = LoadBundleFile(dep);
    }
    if (!cached(abName)) abCache[abName] = LoadBundleFile(abName);
    // Null after a failed load, now or earlier; UnLoad(abName) or UnLoadAll erases the empty
    // entry, and the next request tries the file again.
    return abCache[abName];
}

// The template callers cast the result with static_pointer_cast, so `request` has to ask for the
// very type they cast to.
std::shared_ptr<engine::Asset> ABManager::LoadTyped(engine::AssetBundle& ab, const std::string& resName,
                                                    const engine::AssetRequest& request,
                                                    const std::type_info& type) {
    std::shared_ptr<engine::Asset> asset = ab.LoadAsset(resName, request);
    // Null with the name present is ambiguous. A second load as plain Asset settles it: success
    // means the type was wrong, another null means the asset cannot be loaded at all.
    if (asset || !ab.Contains(resName)) return asset;
    if (auto other = ab.LoadAsset(resName, engine::AssetRequest::Of<engine::Asset>()))
        throw std::runtime_error("asset '" + resName + "' of bundle '" + ab.name() + "' is not of type " +
                                 type.name());
    return nullptr;
}

engine::Task<std::shared_ptr<engine::Asset>> ABManager::LoadResourceAsync(std::string abName,
                                                                          std::string resName,
                                                                          AssetCallback callback) {
    return LoadResourceAsync<engine::Asset>(std::move(abName), std::move(resName), std::move(callback));
}

void ABManager::LoadResourceAsync(const std::string& abName, const std::string& resName,
                                  const engine::AssetRequest& type, AssetCallback callback) {
    LoadResourceRoutine(abName, resName, type, std::move(callback)).Forget();
}

// The strings, the request and the callback are taken by value because the coroutine goes on after
// the caller's references may have ended.
engine::Task<void> ABManager::LoadResourceRoutine(std::string abName, std::string resName,
                                                  engine::AssetRequest type, AssetCallback callback) {
    std::shared_ptr<engine::AssetBundle> ab = LoadABPackage(abName);
    if (!ab) co_return;
    // `ab` holds the bundle object over the wait, even if UnLoad drops the cache entry meanwhile.
    // An asset that is missing afterwards still reaches the callback, as null.
    co_await engine::NextFrame();
    std::shared_ptr<engine::Asset> asset = LoadTyped(*ab, resName, type, *type.type);
    if (callback) callback(asset);
}

std::shared_ptr<engine::Asset> ABManager::LoadResource(const std::string& abName,
                                                       const std::string& resName) {
    return LoadResource(abName, resName, engine::AssetRequest::Of<engine::Asset>());
}

std::shared_ptr<engine::Asset> ABManager::LoadResource(const std::string& abName, const std::string& resName,
                                                       const engine::AssetRequest& type) {
    std::shared_ptr<engine::AssetBundle> ab = LoadABPackage(abName);
    if (!ab) return nullptr;
    try {
        return LoadTyped(*ab, resName, type, *type.type);
    } catch (const std::exception& e) {
        // A synchronous caller gets null rather than an exception it does not expect.
        engine::Log::Error("{0}", e.what());
        return nullptr;
    }
}

void ABManager::UnLoad(const std::string& abName) {
    auto it = abCache.find(abName);
    if (it == abCache.end()) return;
    // An entry left by a failed load is null and has nothing to unload. The bundle's dependencies
    // stay cached, as others may use them.
    if (it->second) it->second->Unload(false);
    abCache.erase(it);
}

void ABManager::UnLoadAll() {
    engine::AssetBundle::UnloadAllAssetBundles(false);
    // Clearing also drops the empty entries, so bundles that failed before get a new try.
    abCache.clear();
    mainAB.reset();
    mainManifest.reset();
}
