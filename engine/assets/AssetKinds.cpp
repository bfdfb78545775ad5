#include "engine/assets/AssetKinds.h"

#include <climits>
#include <mutex>
#include <unordered_map>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/DataAsset.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {

struct Registry {
    std::unordered_map<std::string, AssetFactory> byExtension;  // lower-case, with the dot
    std::unordered_map<std::string, AssetFactory> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

uint32_t BigEndian32(const std::string& b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::shared_ptr<Asset> PictureAsset(int width, int height, const AssetRequest& request) {
    auto texture = std::make_shared<Texture2D>();
    texture->width = width;
    texture->height = height;
    if (*request.type != typeid(Sprite)) return texture;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

std::shared_ptr<Asset> FromPng(const AssetFile& file, const Json*, const AssetRequest& request,
                               std::string& error) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    const std::string& b = file.bytes;
    if (b.size() < 24 || b.compare(0, 8, kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0) {
        error = "not a PNG image";
        return nullptr;
    }
    return PictureAsset(static_cast<int>(BigEndian32(b, 16)), static_cast<int>(BigEndian32(b, 20)), request);
}

std::shared_ptr<Asset> FromPictureJson(const AssetFile&, const Json* json, const AssetRequest& request,
                                       std::string& error) {
    const Json& j = *json;
    for (const char* key : {"width", "height"})
        if (!j.contains(key) || !j[key].is_number_integer() || j[key].get<int64_t>() < 0 ||
            j[key].get<int64_t>() > INT_MAX) {
            error = std::string("field '") + key + "': expected a non-negative integer";
            return nullptr;
        }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "width" && it.key() != "height") {
            error = "field '" + it.key() + "': unknown field";
            return nullptr;
        }
    return PictureAsset(j["width"].get<int>(), j["height"].get<int>(), request);
}

std::shared_ptr<Asset> FromTemplate(const AssetFile& file, const Json* json, const AssetRequest&,
                                    std::string& error) {
    if (!json) {
        Json parsed;
        if (!ParseJsonText(file.bytes, parsed, error)) {
            error = "malformed JSON: " + error;
            return nullptr;
        }
        if (!parsed.is_object()) {
            error = "a template must be a JSON object";
            return nullptr;
        }
        return std::make_shared<GameObjectTemplate>(std::move(parsed));
    }
    return std::make_shared<GameObjectTemplate>(*json);
}

std::shared_ptr<Asset> FromManifest(const AssetFile&, const Json* json, const AssetRequest&,
                                    std::string& error) {
    return AssetBundleManifest::FromJson(*json, error);
}

std::shared_ptr<Asset> AsText(const AssetFile& file) {
    auto text = std::make_shared<TextAsset>();
    text->text = file.bytes;
    return text;
}

const AssetFactory* ByExtension(const std::string& path) {
    Registry& r = TheRegistry();
    std::string name = AssetPath::ToLower(AssetPath::FileNameOf(path));
    // Longest match first, so ".scene.json" can win over ".json".
    for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
        auto it = r.byExtension.find(name.substr(dot));
        if (it != r.byExtension.end()) return &it->second;
    }
    return nullptr;
}

bool LooksLikeJsonObject(const std::string& bytes) {
    for (char c : bytes) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        return c == '{';
    }
    return false;
}

}  // namespace

AssetRequest AssetRequest::Of(const std::type_info& type) {
    AssetRequest r;
    r.type = &type;
    const std::type_info* t = &type;
    r.accepts = [t](const Asset& a) {
        if (*t == typeid(Sprite) || *t == typeid(Texture2D) || *t == typeid(TextAsset))
            return typeid(a) == *t;
        return true;
    };
    return r;
}

void AssetKinds::EnsureBuiltIns() {
    static std::once_flag once;
    std::call_once(once, [] {
        Registry& r = TheRegistry();
        r.byExtension.emplace(".prefab", FromTemplate);
        r.byExtension.emplace(".png", FromPng);
        r.byType.emplace("Texture2D", FromPictureJson);
        r.byType.emplace("Sprite", FromPictureJson);
        r.byType.emplace(AssetPath::kManifestAsset, FromManifest);
    });
}

void AssetKinds::Register(const std::string& key, AssetFactory factory) {
    EnsureBuiltIns();
    Registry& r = TheRegistry();
    if (!key.empty() && key[0] == '.')
        r.byExtension[AssetPath::ToLower(key)] = std::move(factory);
    else
        r.byType[key] = std::move(factory);
}

bool AssetKinds::Has(const std::string& key) {
    EnsureBuiltIns();
    Registry& r = TheRegistry();
    return !key.empty() && key[0] == '.' ? r.byExtension.count(AssetPath::ToLower(key)) != 0
                                         : r.byType.count(key) != 0;
}

bool AssetKinds::ReadFields(const AssetFile& /*file*/, const Json& json,
                            const std::function<void(FieldVisitor&)>& fields, std::string& error) {
    Json body = json;
    if (body.is_object()) body.erase("type");
    JsonFieldReader reader(body);
    reader.strict = true;
    reader.assetResolver = AssetReferences::Resolver();
    fields(reader);
    reader.Finish();
    if (reader.errors.empty()) return true;
    error.clear();
    for (const std::string& e : reader.errors) error += (error.empty() ? "" : "; ") + e;
    return false;
}

std::shared_ptr<Asset> AssetKinds::Create(const AssetFile& file, const AssetRequest& request,
                                          std::string& error) {
    EnsureBuiltIns();
    std::shared_ptr<Asset> made;
    if (*request.type == typeid(TextAsset)) {
        made = AsText(file);
    } else if (const AssetFactory* f = ByExtension(file.path)) {
        made = (*f)(file, nullptr, request, error);
    } else if (LooksLikeJsonObject(file.bytes)) {
        Json json;
        std::string parseError;
        bool parsed = ParseJsonText(file.bytes, json, parseError);
        bool isAsset = AssetPath::EndsWithNoCase(file.path, ".asset");
        if (!parsed) {
            // Only a caller that takes any asset may get the file as plain text; one asking for a
            // kind (a string table, a definition) hears why the file is not one.
            if (isAsset || *request.type != typeid(Asset)) {
                error = "malformed JSON: " + parseError;
                return nullptr;
            }
            made = AsText(file);
        } else if (json.contains("type") && json["type"].is_string()) {
            std::string type = json["type"].get<std::string>();
            Registry& r = TheRegistry();
            auto it = r.byType.find(type);
            if (it != r.byType.end()) {
                made = it->second(file, &json, request, error);
            } else if (auto data = DataAssetRegistry::Instance().Create(type)) {
                if (!ReadFields(
                        file, json, [&](FieldVisitor& v) { data->Fields(v); }, error))
                    return nullptr;
                made = data;
            } else {
                error = "field 'type': unknown asset type '" + type + "'";
                return nullptr;
            }
        } else if (isAsset) {
            error = "field 'type': missing (a data asset names its class in \"type\")";
            return nullptr;
        } else {
            made = AsText(file);
        }
    } else {
        made = AsText(file);
    }
    if (!made) {
        if (error.empty()) error = "could not be loaded";
        return nullptr;
    }
    made->path = file.path;
    if (made->name.empty()) made->name = AssetPath::StemOf(file.path);
    return made;
}

}  // namespace engine
