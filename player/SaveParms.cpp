/*
 * Converts a record to JSON and back, refusing input that nests too deep or holds the wrong kinds.
 * ParseText measures the nesting on the raw characters before the parser builds a value. FromJson
 * measures the built value again, since it may not have come through ParseText, and then reads the
 * lists one after another. Failures return false with the reason in `error`.
 */
#include "player/SaveParms.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

template <class T>
T ReadValue(const nlohmann::json& e) {
    return e.template get<T>();
}

// A number beyond float's range reads as an infinity (the conversion itself would be undefined), so
// the record check can refuse it.
template <>
float ReadValue<float>(const nlohmann::json& e) {
    double d = e.get<double>();
    // For example 1e39 fits a double but exceeds float's limit of about 3.4e38, so it becomes
    // infinity.
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

template <class T>
nlohmann::json ListToJson(const std::optional<std::vector<T>>& list) {
    // Null means an absent list and [] an empty one; ListFromJson keeps the two apart when
    // reading.
    if (!list) return nullptr;
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : *list) out.push_back(v);
    return out;
}

template <class T, class Check>
bool ListFromJson(const nlohmann::json& json, const char* name, std::optional<std::vector<T>>& out,
                  Check isKind, std::string& error) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_array()) {
        error = std::string(name) + " is not a list";
        return false;
    }
    // Elements collect in a local list, so a bad one leaves `out` as it was. The error gives the
    // position, as in "intparms[2] has the wrong kind".
    std::vector<T> values;
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& e = (*it)[i];
        if (!isKind(e)) {
            error = std::string(name) + "[" + std::to_string(i) + "] has the wrong kind";
            return false;
        }
        values.push_back(ReadValue<T>(e));
    }
    out = std::move(values);
    return true;
}

// How deep `text` nests arrays and objects, strings skipped. For text that parses as JSON this is
// the depth of what it builds.
int NestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // {"a":[1]} gives 2: the object raises the depth to 1 and the array to 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool SaveParms::ParseText(const std::string& text, nlohmann::json& out, std::string& error) {
    if (NestingDepth(text) > MaxDepth) {
        error = "the record nests deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // `out` is overwritten even then.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = "the record is not JSON";
        return false;
    }
    return true;
}

bool SaveParms::WithinDepth(const nlohmann::json& json, int maxDepth) {
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&json, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        // `depth` counts the containers around this value. With a limit of 64, the 64th nested
        // array has depth 63 and passes, and a 65th fails. An empty array counts as a level too.
        if (depth + 1 > maxDepth) return false;
        for (const nlohmann::json& child : *value) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

nlohmann::json SaveParms::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    j["objparms"] = ListToJson(objparms);
    j["floatparms"] = ListToJson(floatparms);
    j["stringparms"] = ListToJson(stringparms);
    j["intparms"] = ListToJson(intparms);
    j["boolparms"] = ListToJson(boolparms);
    return j;
}

bool SaveParms::FromJson(const nlohmann::json& json, SaveParms& out, std::string& error) {
    if (!json.is_object()) {
        error = "the record is not an object";
        return false;
    }
    if (!WithinDepth(json)) {
        error = "the record nests deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    // The lists fill a local record and && stops at the first failure, so `out` changes only when
    // all five are accepted and `error` describes the first bad one.
    SaveParms r;
    bool ok =
        ListFromJson(
            json, "objparms", r.objparms, [](const nlohmann::json&) { return true; }, error) &&
        ListFromJson(
            json, "floatparms", r.floatparms, [](const nlohmann::json& e) { return e.is_number(); }, error) &&
        ListFromJson(
            json, "stringparms", r.stringparms, [](const nlohmann::json& e) { return e.is_string(); },
            error) &&
        ListFromJson(
            json, "intparms", r.intparms, [](const nlohmann::json& e) { return e.is_number_integer(); },
            error) &&
        ListFromJson(
            json, "boolparms", r.boolparms, [](const nlohmann::json& e) { return e.is_boolean(); }, error);
    if (ok) out = std::move(r);
    return ok;
}
