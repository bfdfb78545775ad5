#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonFwd.h"

namespace engine {

// Writes fields into JSON. References and assets are written by the given callbacks; by default a
// reference is its object's path ("Root/Child", with "#Type" for a component) and an asset its path.
class JsonFieldWriter final : public FieldVisitor {
public:
    std::function<Json(Object*)> refWriter;
    std::function<Json(const std::shared_ptr<Asset>&)> assetWriter;

    JsonFieldWriter();
    ~JsonFieldWriter() override;
    Json& result() { return *root_; }

    bool Loading() const override { return false; }
    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Quaternion& v) override;
    void Value(const char* name, Color& v) override;
    void Reference(const char* name, RefSlot& slot) override;
    void AssetReference(const char* name, AssetSlot& slot) override;
    bool BeginObject(const char* name) override;
    void EndObject() override { stack_.pop_back(); }
    bool BeginArray(const char* name, size_t& size) override;
    void EndArray() override { stack_.pop_back(); }
    bool BeginMap(const char* name, std::vector<std::string>& keys) override;
    void EndMap() override { stack_.pop_back(); }

    static Json DefaultRef(Object* object);

private:
    Json& Put(const char* name, Json value);
    std::unique_ptr<Json> root_;
    std::vector<Json*> stack_;
};

// Reads fields from JSON. A field absent from the JSON keeps its value; a field of the wrong type,
// an unresolvable reference and (when strict) a key that names no field are recorded as errors
// naming the field's path.
class JsonFieldReader final : public FieldVisitor {
public:
    // Resolve a reference or asset written in JSON; return null and set `error` on failure. A JSON
    // null is always a null reference.
    std::function<Object*(const Json&, std::string& error)> refResolver;
    std::function<std::shared_ptr<Asset>(const Json&, const std::type_info&, std::string& error)>
        assetResolver;
    bool strict = false;
    std::vector<std::string> errors;

    // The reader walks `source` in place: it must outlive the reader (a temporary is refused).
    explicit JsonFieldReader(const Json& source, std::string context = "");
    JsonFieldReader(Json&& source, std::string context = "") = delete;
    // Reports the unvisited keys of the top level (when strict); call after visiting.
    void Finish();

    bool Loading() const override { return true; }
    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Quaternion& v) override;
    void Value(const char* name, Color& v) override;
    void Reference(const char* name, RefSlot& slot) override;
    void AssetReference(const char* name, AssetSlot& slot) override;
    bool BeginObject(const char* name) override;
    void EndObject() override;
    bool BeginArray(const char* name, size_t& size) override;
    void EndArray() override;
    bool BeginMap(const char* name, std::vector<std::string>& keys) override;
    void EndMap() override;
    void Refuse(const char* name, const std::string& what) override;

private:
    struct Frame {
        const Json* node;
        size_t index = 0;
        std::set<std::string> visited;
        std::string path;
    };
    const Json* Next(const char* name, std::string& path);
    void Fail(const std::string& path, const std::string& what);
    bool Floats(const char* name, float* out, size_t count);
    void CheckUnknown(Frame& frame);
    template <class Resolve, class Assign>
    void ReadLink(const char* name, const char* kind, bool canResolve, Resolve resolve, Assign assign);

    std::vector<Frame> stack_;
    std::string context_;
};

}  // namespace engine
