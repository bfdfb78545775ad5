#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/DataAsset.h"

// Reads definition assets from JSON files under the content folder.
//
// A definition file (and every inline definition) is one object:
//   {"type": "GrimholdTest.OdinDataBuff", "name": "Stagger", "fields": {"Id": 6001, ...}}
// "type" is a class name registered with engine::DataAssetRegistry; "name" is optional (a file's
// definition defaults to its file name); "fields" holds the class's declared fields, read strictly:
// an unknown key, a value of the wrong type or a definition of the wrong class fails the load.
// Enums are their integer values; vectors are [x, y, z]; nested records are objects.
//
// A field that holds a definition, or a list of them, takes for each value either
//   - an inline definition object of the form above,
//   - a path string "Assets/AB/<Folder>/.../<File>" naming another definition file, read from
//     <content>/<path> (the same path read twice in one load gives the same object), or
//   - null.
// Other asset references (sprites, templates, materials, controllers) are path strings handed to
// `assetResolver`; without one they load as a stand-in engine::Asset carrying the path and name.
//
// Resource paths have no extension: LoadResource("Data/OdinAllConfigOverview") reads
// <content>/Resources/Data/OdinAllConfigOverview.json.
class DefinitionReader {
public:
    using Json = nlohmann::json;
    using AssetResolver = std::function<std::shared_ptr<engine::Asset>(
        const std::string& path, const std::type_info& type, std::string& error)>;

    explicit DefinitionReader(std::string contentRoot);

    // Null when the file does not exist, or when it is malformed: then errors() names the file and
    // the field. Nothing is logged here; the caller decides how to report.
    std::shared_ptr<engine::DataAsset> LoadResource(const std::string& resourcePath);
    // As LoadResource, for "Assets/AB/..." paths relative to the content folder.
    std::shared_ptr<engine::DataAsset> LoadAsset(const std::string& assetPath);

    // The errors of the last failed load, each naming its file and field.
    const std::vector<std::string>& errors() const { return errors_; }

    AssetResolver assetResolver;

    // Lets a reference field of type T refuse definitions of other classes with a clear message.
    template <class T>
    static void RegisterSlotType() {
        Casters()[typeid(T).name()] = [](const std::shared_ptr<engine::DataAsset>& a) {
            return std::dynamic_pointer_cast<T>(a) != nullptr;
        };
    }

private:
    using Caster = std::function<bool(const std::shared_ptr<engine::DataAsset>&)>;
    static std::map<std::string, Caster>& Casters();

    std::shared_ptr<engine::DataAsset> LoadTop(const std::string& file, const std::string& assetPath);
    // Reads a definition file; records errors and returns null on failure.
    std::shared_ptr<engine::DataAsset> ReadFile(const std::string& file, const std::string& assetPath,
                                                std::string& error);
    std::shared_ptr<engine::DataAsset> Build(const Json& j, const std::string& context, std::string& error);
    std::shared_ptr<engine::Asset> Resolve(const Json& j, const std::type_info& type, std::string& error);

    std::string root_;
    std::map<std::string, std::shared_ptr<engine::DataAsset>> cache_;
    std::set<std::string> reading_;
    std::vector<std::string> errors_;
};
