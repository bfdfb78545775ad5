/*
 * Turns the fields an object reports through its visitor calls into a JSON tree, and fills such
 * fields back in from one. Both directions keep a stack whose top is the container being written
 * or read: a Begin call pushes a nested object, array or map, the matching End call pops it, and
 * values land in or come from the top. Writing goes through Put, reading through Next, which also
 * tracks paths and visited keys. The reader doesn't stop at a bad field; it appends a message to
 * errors, leaves the field as it was and goes on. Finish comes last, once the Begin and End calls
 * are balanced.
 */
#include "engine/core/JsonFields.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// ---------------------------------------------------------------- writer

JsonFieldWriter::JsonFieldWriter() : root_(std::make_unique<Json>(Json::object())) {
    // The root object stays at the bottom of the stack, so Put has a container to write into as
    // long as each End call matches a Begin.
    stack_.push_back(root_.get());
}

// Defined here because the header only forward-declares Json, and the unique_ptr needs the
// complete type to delete it.
JsonFieldWriter::~JsonFieldWriter() = default;

void JsonFieldWriter::Value(const char* name, bool& v) {
    Put(name, v);
}
void JsonFieldWriter::Value(const char* name, int& v) {
    Put(name, v);
}
void JsonFieldWriter::Value(const char* name, int64_t& v) {
    Put(name, v);
}
void JsonFieldWriter::Value(const char* name, std::string& v) {
    Put(name, v);
}
void JsonFieldWriter::Value(const char* name, Vector2& v) {
    Put(name, Json::array({v.x, v.y}));
}
void JsonFieldWriter::Value(const char* name, Vector3& v) {
    Put(name, Json::array({v.x, v.y, v.z}));
}
void JsonFieldWriter::Value(const char* name, Vector4& v) {
    Put(name, Json::array({v.x, v.y, v.z, v.w}));
}
// The component order x, y, z, w is the one the reader passes to the Quaternion constructor, so
// both must change together.
void JsonFieldWriter::Value(const char* name, Quaternion& v) {
    Put(name, Json::array({v.x, v.y, v.z, v.w}));
}
void JsonFieldWriter::Value(const char* name, Color& v) {
    Put(name, Json::array({v.r, v.g, v.b, v.a}));
}

// A null object, or one that is neither a GameObject nor a Component, gives JSON null, which the
// reader takes as an order to clear the field.
Json JsonFieldWriter::DefaultRef(Object* object) {
    if (!object) return Json();
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->transform()->Path();
    if (auto* c = dynamic_cast<Component*>(object)) return c->transform()->Path() + "#" + c->TypeName();
    return Json();
}

// Inside an array the name is ignored and the value appended; inside an object an earlier value
// under the same name is replaced. The returned reference is what the Begin methods push. It stays
// valid while that container is open, because only the innermost container grows and its parents
// can't reallocate beneath it.
Json& JsonFieldWriter::Put(const char* name, Json value) {
    Json& top = *stack_.back();
    if (top.is_array()) {
        top.push_back(std::move(value));
        return top.back();
    }
    Json& slot = top[name ? name : ""];
    slot = std::move(value);
    return slot;
}

void JsonFieldWriter::Value(const char* name, float& v) {
    // JSON has no infinities or NaN; keep them readable.
    if (std::isfinite(v))
        Put(name, v);
    else
        Put(name, std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity"));
}

void JsonFieldWriter::Value(const char* name, double& v) {
    if (std::isfinite(v))
        Put(name, v);
    else
        Put(name, std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity"));
}

// A custom refWriter is called for null references too, so it has to cope with a null object.
void JsonFieldWriter::Reference(const char* name, RefSlot& slot) {
    Object* o = slot.Get();
    Put(name, refWriter ? refWriter(o) : DefaultRef(o));
}

void JsonFieldWriter::AssetReference(const char* name, AssetSlot& slot) {
    std::shared_ptr<Asset> a = slot.Get();
    if (assetWriter) {
        Put(name, assetWriter(a));
        return;
    }
    if (!a) {
        Put(name, Json());
        return;
    }
    // An asset without a path is written by its name instead.
    Put(name, a->path.empty() ? a->name : a->path);
}

bool JsonFieldWriter::BeginObject(const char* name) {
    stack_.push_back(&Put(name, Json::object()));
    return true;
}

// The size is ignored: the array starts empty and grows by one with each value the caller writes
// before EndArray.
bool JsonFieldWriter::BeginArray(const char* name, size_t&) {
    stack_.push_back(&Put(name, Json::array()));
    return true;
}

bool JsonFieldWriter::BeginMap(const char* name, std::vector<std::string>&) {
    stack_.push_back(&Put(name, Json::object()));
    return true;
}

// ---------------------------------------------------------------- reader

JsonFieldReader::JsonFieldReader(const Json& source, std::string context) : context_(std::move(context)) {
    stack_.push_back(Frame{&source, 0, {}, ""});
    if (!source.is_object()) Fail("", "expected an object");
}

// With context "a.json" and path "pos[1]" the message reads "a.json: field 'pos[1]': number out of
// range". An empty path drops the field part, as for an error about the whole document.
void JsonFieldReader::Fail(const std::string& path, const std::string& what) {
    std::string where = context_.empty() ? "" : context_ + ": ";
    errors.push_back(where + (path.empty() ? "" : "field '" + path + "': ") + what);
}

// Finds the next value to read and sets its path for error messages. Arrays ignore the name and
// advance by one element per call, so an element of the wrong type doesn't shift those after it.
// In an object within an array the paths join up: "items[2]" and "name" give "items[2].name". Null
// means the value is absent, which callers treat as "keep the current value".
const Json* JsonFieldReader::Next(const char* name, std::string& path) {
    Frame& top = stack_.back();
    const Json& node = *top.node;
    if (node.is_array()) {
        path = top.path + "[" + std::to_string(top.index) + "]";
        if (top.index >= node.size()) return nullptr;
        return &node[top.index++];
    }
    if (!node.is_object() || !name) return nullptr;
    path = top.path.empty() ? name : top.path + "." + name;
    // Marked before the lookup and whatever the value's type, so a known field with a bad value is
    // reported once and not again as unknown.
    top.visited.insert(name);
    auto it = node.find(name);
    return it == node.end() ? nullptr : &*it;
}

// Accepts JSON numbers and the three spellings the writer uses for non-finite values; other
// strings, even "1.5", are refused.
static bool ToNumber(const Json& j, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::nan("");
        else if (s == "Infinity")
            out = INFINITY;
        else if (s == "-Infinity")
            out = -INFINITY;
        else
            return false;
        return true;
    }
    return false;
}

// A number written in the file must stay finite as a float; "Infinity" and "NaN" spelt out (as the
// writer spells them) are taken as meant.
static bool FitsFloat(const Json& j, double d) {
    // For example 1e39 is a valid double but becomes infinite as a float, so it is refused, while
    // the string "Infinity" passes.
    return !j.is_number() || std::isfinite(static_cast<float>(d));
}

void JsonFieldReader::Value(const char* name, bool& v) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return;
    if (j->is_boolean())
        v = j->get<bool>();
    else if (j->is_number_integer())
        v = j->get<int64_t>() != 0;
    else
        Fail(path, "expected a boolean");
}

void JsonFieldReader::Value(const char* name, int& v) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return;
    // Checked before converting: a value beyond int would not convert to anything meaningful.
    const bool big = j->is_number_unsigned() && j->get<uint64_t>() > static_cast<uint64_t>(INT_MAX);
    // The unsigned check matters because 18446744073709551615 read as int64_t would turn into -1
    // and pass the range test. A float with no fraction is accepted, so 3.0 gives 3; 3000000000.0
    // gets the range message and 2.5 the plain one.
    if (j->is_number_integer() && !big && j->get<int64_t>() >= INT_MIN && j->get<int64_t>() <= INT_MAX)
        v = static_cast<int>(j->get<int64_t>());
    else if (j->is_number_float() && std::floor(j->get<double>()) == j->get<double>() &&
             j->get<double>() >= INT_MIN && j->get<double>() <= INT_MAX)
        v = static_cast<int>(j->get<double>());
    else if (j->is_number_integer() ||
             (j->is_number_float() && std::floor(j->get<double>()) == j->get<double>()))
        Fail(path, "expected an integer from -2147483648 to 2147483647");
    else
        Fail(path, "expected an integer");
}

void JsonFieldReader::Value(const char* name, int64_t& v) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return;
    // Stricter than the int overload: a number written as a float, even 3.0, is refused.
    if (j->is_number_integer() && !(j->is_number_unsigned() && j->get<uint64_t>() > uint64_t(INT64_MAX)))
        v = j->get<int64_t>();
    else
        Fail(path, "expected an integer");
}

void JsonFieldReader::Value(const char* name, float& v) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return;
    double d;
    if (!ToNumber(*j, d))
        Fail(path, "expected a number");
    else if (!FitsFloat(*j, d))
        Fail(path, "number out of range");
    else
        v = static_cast<float>(d);
}

void JsonFieldReader::Value(const char* name, double& v) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return;
    double d;
    if (ToNumber(*j, d))
        v = d;
    else
        Fail(path, "expected a number");
}

// JSON null empties the string, whereas the numeric and boolean overloads report null as an error.
void JsonFieldReader::Value(const char* name, std::string& v) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return;
    if (j->is_string())
        v = j->get<std::string>();
    else if (j->is_null())
        v.clear();
    else
        Fail(path, "expected a string");
}

// All or nothing: the elements are gathered in tmp and copied only once every one has passed, so
// callers use their array only on true. The count may not exceed the four elements of tmp.
bool JsonFieldReader::Floats(const char* name, float* out, size_t count) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return false;
    if (!j->is_array() || j->size() != count) {
        Fail(path, "expected an array of " + std::to_string(count) + " numbers");
        return false;
    }
    float tmp[4];
    for (size_t i = 0; i < count; ++i) {
        double d;
        if (!ToNumber((*j)[i], d)) {
            Fail(path, "expected an array of " + std::to_string(count) + " numbers");
            return false;
        }
        if (!FitsFloat((*j)[i], d)) {
            Fail(path + "[" + std::to_string(i) + "]", "number out of range");
            return false;
        }
        tmp[i] = static_cast<float>(d);
    }
    for (size_t i = 0; i < count; ++i) out[i] = tmp[i];
    return true;
}

void JsonFieldReader::Value(const char* name, Vector2& v) {
    float f[2];
    if (Floats(name, f, 2)) v = Vector2(f[0], f[1]);
}
void JsonFieldReader::Value(const char* name, Vector3& v) {
    float f[3];
    if (Floats(name, f, 3)) v = Vector3(f[0], f[1], f[2]);
}
void JsonFieldReader::Value(const char* name, Vector4& v) {
    float f[4];
    if (Floats(name, f, 4)) v = Vector4(f[0], f[1], f[2], f[3]);
}
void JsonFieldReader::Value(const char* name, Quaternion& v) {
    float f[4];
    if (Floats(name, f, 4)) v = Quaternion(f[0], f[1], f[2], f[3]);
}
void JsonFieldReader::Value(const char* name, Color& v) {
    float f[4];
    if (Floats(name, f, 4)) v = Color(f[0], f[1], f[2], f[3]);
}

// A reference or an asset: null clears the field; otherwise the resolver finds the target and the
// slot checks its type.
template <class Resolve, class Assign>
void JsonFieldReader::ReadLink(const char* name, const char* kind, bool canResolve, Resolve resolve,
                               Assign assign) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return;
    // Null is handled before the resolver check, so a link can be cleared even where no resolver
    // is set.
    if (j->is_null()) {
        assign(nullptr);
        return;
    }
    if (!canResolve) {
        Fail(path, std::string(kind) + "s cannot be resolved here");
        return;
    }
    std::string error;
    auto target = resolve(*j, error);
    if (!target) {
        // The resolver's own message wins; the generic one, quoting the JSON value, is used when
        // it left none.
        Fail(path, error.empty() ? "unresolved " + std::string(kind) + " " + j->dump() : error);
        return;
    }
    if (!assign(target)) Fail(path, std::string(kind) + " " + j->dump() + " is of the wrong type");
}

void JsonFieldReader::Reference(const char* name, RefSlot& slot) {
    ReadLink(
        name, "reference", static_cast<bool>(refResolver),
        [&](const Json& j, std::string& error) { return refResolver(j, error); },
        [&](Object* target) { return slot.Set(target); });
}

// The slot's type goes to the resolver so that it can look for the right kind of asset; Set still
// has the last word on whether the result fits.
void JsonFieldReader::AssetReference(const char* name, AssetSlot& slot) {
    ReadLink(
        name, "asset", static_cast<bool>(assetResolver),
        [&](const Json& j, std::string& error) { return assetResolver(j, slot.Type(), error); },
        [&](std::shared_ptr<Asset> asset) { return slot.Set(std::move(asset)); });
}

// On false no frame was pushed, so the caller must not call EndObject, which would pop the
// enclosing frame. The same holds for BeginArray and BeginMap.
bool JsonFieldReader::BeginObject(const char* name) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return false;
    if (!j->is_object()) {
        Fail(path, "expected an object");
        return false;
    }
    stack_.push_back(Frame{j, 0, {}, path});
    return true;
}

// Compares the object's keys with those Next was asked for, so it must run after all fields were
// visited and before the frame is popped.
void JsonFieldReader::CheckUnknown(Frame& frame) {
    if (!strict || !frame.node->is_object()) return;
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it)
        if (!frame.visited.count(it.key()))
            Fail(frame.path.empty() ? it.key() : frame.path + "." + it.key(), "unknown field");
}

void JsonFieldReader::EndObject() {
    CheckUnknown(stack_.back());
    stack_.pop_back();
}

bool JsonFieldReader::BeginArray(const char* name, size_t& size) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return false;
    if (!j->is_array()) {
        Fail(path, "expected an array");
        return false;
    }
    // Gives the caller the element count, so it can size its container before reading; on false
    // the size is left untouched.
    size = j->size();
    stack_.push_back(Frame{j, 0, {}, path});
    return true;
}

void JsonFieldReader::EndArray() {
    stack_.pop_back();
}

// Hands the caller the keys found in the file, replacing what the vector held; the caller then
// reads each value by its key.
bool JsonFieldReader::BeginMap(const char* name, std::vector<std::string>& keys) {
    std::string path;
    const Json* j = Next(name, path);
    if (!j) return false;
    if (!j->is_object()) {
        Fail(path, "expected an object");
        return false;
    }
    keys.clear();
    for (auto it = j->begin(); it != j->end(); ++it) keys.push_back(it.key());
    stack_.push_back(Frame{j, 0, {}, path});
    return true;
}

// No check for unknown keys, since a map's keys are data and not field names.
void JsonFieldReader::EndMap() {
    stack_.pop_back();
}

void JsonFieldReader::Refuse(const char* name, const std::string& what) {
    const Frame& top = stack_.back();
    std::string path;
    // Next has already moved past the element being refused, so the index is one too high: after
    // reading element 2 it is 3, and the path must say [2].
    if (top.node->is_array())
        path = top.path + "[" + std::to_string(top.index == 0 ? 0 : top.index - 1) + "]";
    else
        path = top.path.empty() ? (name ? name : "") : top.path + "." + (name ? name : "");
    Fail(path, what);
}

void JsonFieldReader::Finish() {
    // The root frame has no EndObject of its own, so its keys are checked here. Each call adds its
    // messages again, so call it once.
    if (!stack_.empty()) CheckUnknown(stack_.front());
}

}  // namespace engine
