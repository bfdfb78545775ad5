/*
 * Loads JSON bundles and makes their assets on demand. Reading a file hands its bytes to the
 * in-memory parser, which validates every entry before registering the bundle under its name.
 * LoadAsset then finds an entry, reuses an accepted cached asset or decodes the data and creates
 * one. A process-wide registry of weak pointers makes repeated loads share one bundle, and
 * unloading removes the bundle from it for good.
 */
#include "engine/assets/AssetBundle.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Base64.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {

namespace {
// The pointers are weak, so callers own the bundles; an entry may outlive its bundle and must be
// locked before use.
std::map<std::string, std::weak_ptr<AssetBundle>>& LoadedBundles() {
    static std::map<std::string, std::weak_ptr<AssetBundle>> bundles;
    return bundles;
}
int& FileReads() {
    static int reads = 0;
    return reads;
}
}  // namespace

int AssetBundle::fileReads() {
    return FileReads();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    // The registry is keyed by the bundle's "name" field, so this shortcut hits only when that
    // equals the file name. Otherwise the file is read, and LoadFromMemory finds the loaded bundle
    // by its real name.
    std::string fileName = AssetPath::FileNameOf(path);
    auto& loaded = LoadedBundles();
    auto it = loaded.find(fileName);
    if (it != loaded.end())
        if (auto existing = it->second.lock(); existing && !existing->unloaded_) return existing;
    std::string bytes, error;
    if (!FileUtil::ReadAll(path, FileUtil::kContentFileLimit, bytes, error)) {
        Log::ContentError("Unable to open asset bundle '{0}': {1}", path, error);
        return nullptr;
    }
    // Counted only after a successful read; a file whose content then proves malformed still
    // counts.
    ++FileReads();
    return LoadFromMemory(bytes, path);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::string& bytes,
                                                         const std::string& origin) {
    // Exceptions are turned off here, so bad syntax comes back as a discarded value, which must be
    // tested before any field is touched.
    Json json = Json::parse(bytes, nullptr, false);
    auto fail = [&](const std::string& what) {
        Log::ContentError("Asset bundle '{0}' is malformed: {1}", origin, what);
        return std::shared_ptr<AssetBundle>();
    };
    if (json.is_discarded()) return fail("not JSON (truncated?)");
    if (!json.is_object() || !json.contains("format") || json["format"] != 1)
        return fail("field 'format': expected 1");
    if (!json.contains("name") || !json["name"].is_string()) return fail("field 'name': expected a string");
    if (!json.contains("assets") || !json["assets"].is_array())
        return fail("field 'assets': expected an array");
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = json["name"].get<std::string>();
    bundle->origin_ = origin;
    if (json.contains("dependencies") && json["dependencies"].is_array())
        for (const Json& d : json["dependencies"])
            if (d.is_string()) bundle->dependencies_.push_back(d.get<std::string>());
    size_t index = 0;
    for (const Json& a : json["assets"]) {
        std::string where = "assets[" + std::to_string(index++) + "]";
        if (!a.is_object() || !a.contains("path") || !a["path"].is_string() || !a.contains("data") ||
            !a["data"].is_string())
            return fail("field '" + where + "': expected {\"path\", \"encoding\", \"data\"}");
        Entry e{a["path"].get<std::string>(), a.value("encoding", std::string("text")),
                a["data"].get<std::string>()};
        if (e.encoding != "text" && e.encoding != "base64")
            return fail("field '" + where + ".encoding': expected \"text\" or \"base64\"");
        bundle->entries_.push_back(std::move(e));
    }
    auto& loaded = LoadedBundles();
    // A live bundle of this name wins and the one just parsed is dropped, so assets already cached
    // stay shared.
    auto it = loaded.find(bundle->name_);
    if (it != loaded.end())
        if (auto existing = it->second.lock(); existing && !existing->unloaded_) return existing;
    // Reached when the name is new, or when its old entry has expired or been unloaded and is
    // replaced.
    loaded[bundle->name_] = bundle;
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& [name, weak] : LoadedBundles())
        if (auto b = weak.lock(); b && !b->unloaded_) out.push_back(b);
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Goes through a copied list because Unload erases from the registry, which would invalidate
    // an iterator over it.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
    LoadedBundles().clear();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.path);
    return out;
}

const AssetBundle::Entry* AssetBundle::Find(const std::string& name) const {
    // Passes run from strictest to loosest: full path, file name in exact case, file name in any
    // case, then the name without extension. Within a pass the first entry in bundle order wins,
    // so "commonitem" reaches "CommonItem.prefab" only in the last pass, after any entry with that
    // exact file name.
    std::string lower = AssetPath::ToLower(name);
    for (const Entry& e : entries_)
        if (AssetPath::ToLower(e.path) == lower) return &e;
    for (const Entry& e : entries_)
        if (AssetPath::FileNameOf(e.path) == name) return &e;
    for (const Entry& e : entries_)
        if (AssetPath::ToLower(AssetPath::FileNameOf(e.path)) == lower) return &e;
    for (const Entry& e : entries_)
        if (AssetPath::ToLower(AssetPath::StemOf(e.path)) == lower) return &e;
    return nullptr;
}

bool AssetBundle::Contains(const std::string& name) const {
    return Find(name) != nullptr;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name, const AssetRequest& request) {
    if (unloaded_) {
        Log::Error("Asset bundle '{0}' was unloaded; cannot load '{1}'", name_, name);
        return nullptr;
    }
    const Entry* e = Find(name);
    if (!e) return nullptr;
    // Keyed by the entry's path rather than the requested name, so different spellings share one
    // list. The list can hold several assets, since one entry may be loaded under requests that
    // accept different types.
    auto& cached = loaded_[e->path];
    for (auto& a : cached)
        if (request.accepts(*a)) return a;
    AssetFile file{e->path, {}};
    if (e->encoding == "base64") {
        if (!Base64::Decode(e->data, file.bytes)) {
            Log::ContentError("Cannot load '{0}' from bundle '{1}': its data is not valid base64", e->path,
                              name_);
            return nullptr;
        }
    } else {
        file.bytes = e->data;
    }
    std::string error;
    auto asset = AssetKinds::Create(file, request, error);
    if (!asset) {
        Log::ContentError("Cannot load '{0}' from bundle '{1}': {2}", e->path, name_, error);
        return nullptr;
    }
    // An asset the request does not accept is dropped before caching, and no error is logged.
    if (!request.accepts(*asset)) return nullptr;
    cached.push_back(asset);
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    // Permanent: later LoadAsset calls fail and the registry lookups pass this bundle over, even
    // while callers still hold it.
    unloaded_ = true;
    if (unloadAllLoadedObjects)
        for (auto& [path, list] : loaded_)
            for (auto& a : list)
                if (auto t = std::dynamic_pointer_cast<GameObjectTemplate>(a)) t->Release();
    // Drops only the bundle's own references; assets held elsewhere live on.
    loaded_.clear();
    auto& loaded = LoadedBundles();
    auto it = loaded.find(name_);
    // A newer bundle may have taken this name, so the entry goes only if it is expired or points
    // to this one.
    if (it != loaded.end() && (it->second.expired() || it->second.lock().get() == this)) loaded.erase(it);
}

}  // namespace engine
