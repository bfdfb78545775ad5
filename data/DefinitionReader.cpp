/*
 * Turns definition JSON into asset objects, following references from one file to the next.
 * LoadTop resets the per-load state and calls ReadFile, which parses one file and passes it to
 * Build; Build creates the class named by "type" and lets its Fields pull values through a strict
 * JSON reader. That reader calls back into Resolve for asset references, which goes on to Build
 * for inline objects or ReadFile for paths. The cache and the set of files in progress are members
 * shared by this recursion, so one reader must not run two loads at once.
 */
#include "data/DefinitionReader.h"

#include <filesystem>

#include "engine/core/JsonFields.h"
#include "engine/storage/FileUtil.h"

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : "; ") + p;
    return text;
}

// Inline definitions come with an empty context, so their message starts at the field itself.
std::string Prefixed(const std::string& context, const std::string& what) {
    return context.empty() ? what : context + ": " + what;
}

}  // namespace

DefinitionReader::DefinitionReader(std::string contentRoot) : root_(std::move(contentRoot)) {}

// A function-local static is built on first use, so slot types can be registered before any reader
// exists, and all readers share the one table.
std::map<std::string, DefinitionReader::Caster>& DefinitionReader::Casters() {
    static std::map<std::string, Caster> casters;
    return casters;
}

std::shared_ptr<engine::DataAsset> DefinitionReader::LoadResource(const std::string& resourcePath) {
    return LoadTop(root_ + "/Resources/" + resourcePath + ".json", resourcePath);
}

std::shared_ptr<engine::DataAsset> DefinitionReader::LoadAsset(const std::string& assetPath) {
    return LoadTop(root_ + "/" + assetPath, assetPath);
}

std::shared_ptr<engine::DataAsset> DefinitionReader::LoadTop(const std::string& file,
                                                             const std::string& assetPath) {
    errors_.clear();
    cache_.clear();
    reading_.clear();
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // ReadFile instead of being taken for a missing file.
    std::error_code ec;
    // Only a missing file is passed over in silence: anything else at the path is read, and what
    // is no regular file is refused naming it.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return nullptr;
    std::string error;
    std::shared_ptr<engine::DataAsset> asset = ReadFile(file, assetPath, error);
    // A null result with empty errors() therefore means a missing file, and one with an entry
    // means a failed read.
    if (!asset) errors_.push_back(error);
    cache_.clear();
    return asset;
}

std::shared_ptr<engine::DataAsset> DefinitionReader::ReadFile(const std::string& file,
                                                              const std::string& assetPath,
                                                              std::string& error) {
    // The cache holds finished assets only. If A refers to B and B back to A, the second request
    // for A misses the cache, finds A in reading_ and fails instead of recursing forever.
    if (auto it = cache_.find(file); it != cache_.end()) return it->second;
    if (reading_.count(file)) {
        error = file + ": refers to itself";
        return nullptr;
    }
    std::string text;
    if (!engine::FileUtil::ReadAll(file, engine::FileUtil::kContentFileLimit, text, error)) return nullptr;
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {
        error = file + ": malformed JSON: " + e.what();
        return nullptr;
    }
    reading_.insert(file);
    std::shared_ptr<engine::DataAsset> asset = Build(j, file, error);
    reading_.erase(file);
    if (!asset) return nullptr;
    // Runs after Build so that a name given in the JSON wins; otherwise Buffs/Stagger.json becomes
    // "Stagger".
    if (asset->name.empty()) asset->name = std::filesystem::path(file).stem().string();
    asset->path = assetPath;
    cache_[file] = asset;
    return asset;
}

std::shared_ptr<engine::DataAsset> DefinitionReader::Build(const Json& j, const std::string& context,
                                                           std::string& error) {
    if (!j.is_object()) {
        error = Prefixed(context, "expected a definition object {\"type\": ..., \"fields\": {...}}");
        return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "type" && it.key() != "name" && it.key() != "fields") {
            error = Prefixed(context, "field '" + it.key() + "': unknown field");
            return nullptr;
        }
    }
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) {
        error = Prefixed(context, "field 'type': expected a class name");
        return nullptr;
    }
    const std::string className = type->get<std::string>();
    std::shared_ptr<engine::DataAsset> asset = engine::DataAssetRegistry::Instance().Create(className);
    if (!asset) {
        error = Prefixed(context, "field 'type': unknown definition type '" + className + "'");
        return nullptr;
    }
    if (auto name = j.find("name"); name != j.end()) {
        if (!name->is_string()) {
            error = Prefixed(context, "field 'name': expected a string");
            return nullptr;
        }
        asset->name = name->get<std::string>();
    }
    // Without "fields" the asset keeps its class defaults.
    if (auto fields = j.find("fields"); fields != j.end()) {
        if (!fields->is_object()) {
            error = Prefixed(context, "field 'fields': expected an object");
            return nullptr;
        }
        engine::JsonFieldReader reader(*fields, context);
        reader.strict = true;
        reader.assetResolver = [this](const Json& value, const std::type_info& slotType, std::string& err) {
            return Resolve(value, slotType, err);
        };
        // Nested references are resolved during this call, through the callback set above. Errors
        // gather in the reader and are checked only after Finish, so one message can list several.
        asset->Fields(reader);
        reader.Finish();
        if (!reader.errors.empty()) {
            error = Joined(reader.errors);
            return nullptr;
        }
    }
    return asset;
}

std::shared_ptr<engine::Asset> DefinitionReader::Resolve(const Json& j, const std::type_info& type,
                                                         std::string& error) {
    std::shared_ptr<engine::DataAsset> definition;
    if (j.is_object()) {
        definition = Build(j, "", error);
    } else if (j.is_string()) {
        const std::string path = j.get<std::string>();
        // Once set, the resolver answers for every path string, definition files included, and its
        // result skips the slot check below.
        if (assetResolver) return assetResolver(path, type, error);
        if (type == typeid(engine::Asset)) {
            // Engine assets come from the asset loader; until it is wired in, keep the path.
            auto stand_in = std::make_shared<engine::Asset>();
            stand_in->path = path;
            stand_in->name = std::filesystem::path(path).filename().string();
            return stand_in;
        }
        definition = ReadFile(root_ + "/" + path, path, error);
    } else {
        error = "expected a definition object or an asset path";
        return nullptr;
    }
    if (!definition) return nullptr;
    // A slot type with no registered caster accepts any definition here.
    auto caster = Casters().find(type.name());
    if (caster != Casters().end() && !caster->second(definition)) {
        error = "a " + definition->ClassName() + " cannot stand here";
        return nullptr;
    }
    return definition;
}
