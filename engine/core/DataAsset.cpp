/*
 * Maps class names to factories and runtime types back to names, through one shared registry that
 * is built on first use.
 */
#include "engine/core/DataAsset.h"

namespace engine {

std::string DataAsset::ClassName() const {
    return DataAssetRegistry::Instance().NameOf(*this);
}

DataAssetRegistry& DataAssetRegistry::Instance() {
    static DataAssetRegistry registry;
    return registry;
}

std::shared_ptr<DataAsset> DataAssetRegistry::Create(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

// typeid sees the dynamic type through the base reference; an unregistered type yields its
// implementation-defined type name.
std::string DataAssetRegistry::NameOf(const DataAsset& asset) const {
    auto it = names_.find(typeid(asset).name());
    return it == names_.end() ? typeid(asset).name() : it->second;
}

}  // namespace engine
