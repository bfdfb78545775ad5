#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One saveable component's record: typed lists that the saveable fills and reads by position.
// An absent list is written as null.
struct SaveParms {
    std::optional<std::vector<nlohmann::json>> objparms;
    std::optional<std::vector<float>> floatparms;
    std::optional<std::vector<std::string>> stringparms;
    std::optional<std::vector<int>> intparms;
    std::optional<std::vector<bool>> boolparms;

    // Records come from files: however they arrive, they nest at most this deep, so that reading,
    // copying or writing one (all recursive) cannot run out of stack.
    static constexpr int MaxDepth = 64;

    nlohmann::json ToJson() const;
    // False (and `error` says why) when `json` is not a record object, nests deeper than MaxDepth or
    // a list has the wrong kind.
    static bool FromJson(const nlohmann::json& json, SaveParms& out, std::string& error);
    // Parses a record's JSON text: false for malformed text or nesting deeper than MaxDepth (checked
    // before anything is built).
    static bool ParseText(const std::string& text, nlohmann::json& out, std::string& error);
    // Whether `json` nests at most `maxDepth` arrays and objects; walked without recursion.
    static bool WithinDepth(const nlohmann::json& json, int maxDepth = MaxDepth);
};

// A component whose state goes into the save archive.
class Saveable {
public:
    virtual ~Saveable() = default;
    virtual nlohmann::json PackageInfo() = 0;
    virtual void ParseInfo(const nlohmann::json* obj) = 0;
    // The restore of a revive, which brings the player back: by default the same as any restore.
    virtual void ParseInfoOnRevive(const nlohmann::json* obj) { ParseInfo(obj); }
};
