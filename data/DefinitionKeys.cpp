/*
 * Finds a definition's integer key without knowing its class, and words the load errors that name
 * a file and field. KeyOf asks ReadInt, which runs an IntProbe over the asset's own Fields
 * declaration and picks out the matching name; a missing field becomes a DataLoadError with text
 * from Where.
 */
#include "data/DefinitionKeys.h"

#include <cstring>

#include "engine/core/FieldVisitor.h"

namespace {

// Reads one top-level int field by name through the asset's field declaration.
class IntProbe final : public engine::FieldVisitor {
public:
    explicit IntProbe(const char* name) : name_(name) {}
    std::optional<int> found;

    // Answers false because the probe only looks: no override here writes to the value it is
    // given.
    bool Loading() const override { return false; }
    void Value(const char* name, int& v) override {
        // Only depth 0 counts and the first match wins, so an Id inside a nested record or list
        // element is passed over.
        if (depth_ == 0 && name && std::strcmp(name, name_) == 0 && !found) found = v;
    }
    void Value(const char*, bool&) override {}
    void Value(const char*, int64_t&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, double&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, engine::Vector2&) override {}
    void Value(const char*, engine::Vector3&) override {}
    void Value(const char*, engine::Vector4&) override {}
    void Value(const char*, engine::Quaternion&) override {}
    void Value(const char*, engine::Color&) override {}
    void Reference(const char*, engine::RefSlot&) override {}
    void AssetReference(const char*, engine::AssetSlot&) override {}
    bool BeginObject(const char*) override { return Enter(); }
    void EndObject() override { --depth_; }
    bool BeginArray(const char*, size_t&) override { return Enter(); }
    void EndArray() override { --depth_; }
    bool BeginMap(const char*, std::vector<std::string>&) override { return Enter(); }
    void EndMap() override { --depth_; }

private:
    // Each Begin call must be matched by its End, or depth_ stays above 0 and later top-level
    // fields are missed.
    bool Enter() {
        ++depth_;
        return true;
    }
    const char* name_;
    int depth_ = 0;
};

}  // namespace

std::string DefinitionKeys::Where(const engine::DataAsset& overview, const std::string& field,
                                  const engine::DataAsset* entry) {
    std::string text = "definition file " + overview.path + ": field '" + field + "'";
    // An entry without a path, such as an inline one, has no file to name, and one from the
    // overview's own file would only repeat it.
    if (entry && !entry->path.empty() && entry->path != overview.path) text += " (from " + entry->path + ")";
    return text;
}

std::optional<int> DefinitionKeys::ReadInt(engine::DataAsset& asset, const char* name) {
    IntProbe probe(name);
    asset.Fields(probe);
    return probe.found;
}

int DefinitionKeys::KeyOf(const engine::DataAsset& overview, const std::string& field,
                          engine::DataAsset& entry, const char* keyName) {
    std::optional<int> key = ReadInt(entry, keyName);
    if (!key)
        throw DataLoadError(Where(overview, field, &entry) + ": a " + entry.ClassName() +
                            " has no int field '" + keyName + "'");
    return *key;
}
