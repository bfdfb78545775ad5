#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// An asset holding authored data (definitions, tables): its fields are declared once and loaded
// from content. Types register by class name so content can name them.
class DataAsset : public Asset {
public:
    virtual void Fields(FieldVisitor& /*visitor*/) {}
    // The registered class name ("GrimholdTest.OdinDataCharacter").
    virtual std::string ClassName() const;
};

class DataAssetRegistry {
public:
    static DataAssetRegistry& Instance();
    template <class T>
    void Register(const std::string& className) {
        factories_[className] = [] { return std::make_shared<T>(); };
        names_[typeid(T).name()] = className;
    }
    std::shared_ptr<DataAsset> Create(const std::string& className) const;
    bool Has(const std::string& className) const { return factories_.count(className) != 0; }
    std::string NameOf(const DataAsset& asset) const;

private:
    std::unordered_map<std::string, std::function<std::shared_ptr<DataAsset>()>> factories_;
    std::unordered_map<std::string, std::string> names_;
};

}  // namespace engine
