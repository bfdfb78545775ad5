#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Asset.h"
#include "engine/core/JsonFields.h"

namespace engine {

// One content file handed to an asset-kind factory.
struct AssetFile {
    std::string path;   // "Assets/AB/UI/CommonItem.prefab" or the resource file's path
    std::string bytes;  // the file's content
};

// What a load asks for: the static type and a test that a made asset is of it.
struct AssetRequest {
    const std::type_info* type = &typeid(Asset);
    std::function<bool(const Asset&)> accepts;

    template <class T>
    static AssetRequest Of() {
        return {&typeid(T), [](const Asset& a) {
                    if constexpr (std::is_same_v<T, Asset>)
                        return true;
                    else
                        return dynamic_cast<const T*>(&a) != nullptr;
                }};
    }
    // For callers that know only the type_info (asset fields): exact type, or anything for the
    // general kinds.
    static AssetRequest Of(const std::type_info& type);
};

// Makes an asset from a file; `json` is the parsed content when the file is a JSON object, else
// null. Returns null and sets `error` when the file is unusable.
using AssetFactory = std::function<std::shared_ptr<Asset>(const AssetFile& file, const Json* json,
                                                          const AssetRequest& request, std::string& error)>;

// Asset kinds by file extension (key ".prefab", ".png") or by the "type" field of a JSON asset
// (key "Sprite", "AudioClip"). Other libraries plug their kinds in here; JSON assets whose type is
// a registered data-asset class become data assets; anything else reads as a TextAsset.
class AssetKinds {
public:
    static void Register(const std::string& key, AssetFactory factory);
    // A JSON asset of `typeName` whose other keys are the fields of T (read strictly).
    template <class T>
    static void RegisterFields(const std::string& typeName) {
        Register(typeName,
                 [](const AssetFile& file, const Json* json, const AssetRequest&, std::string& error) {
                     auto asset = std::make_shared<T>();
                     if (!ReadFields(
                             file, *json, [&](FieldVisitor& v) { asset->Fields(v); }, error))
                         return std::shared_ptr<Asset>();
                     return std::static_pointer_cast<Asset>(asset);
                 });
    }
    static bool Has(const std::string& key);

    // Makes the asset, naming it after the file (without extension) and recording its path.
    static std::shared_ptr<Asset> Create(const AssetFile& file, const AssetRequest& request,
                                         std::string& error);

    // Reads `json` (without its "type" key) into fields, strictly, with asset references resolved
    // by path. Every problem is collected into `error`, naming the file and the field.
    static bool ReadFields(const AssetFile& file, const Json& json,
                           const std::function<void(FieldVisitor&)>& fields, std::string& error);
    static void EnsureBuiltIns();
};

}  // namespace engine
