#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace engine {

namespace {

// Where the parser is, to name a duplicate key by its path.
struct Level {
    bool object = false;
    size_t index = 0;
    std::string key;
    std::set<std::string> keys;
};

std::string PathOf(const std::vector<Level>& levels, const std::string& last) {
    std::string path;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const Level& l = levels[i];
        if (l.object) {
            if (!path.empty()) path += '.';
            path += l.key;
        } else {
            path += '[';
            path += std::to_string(l.index);
            path += ']';
        }
    }
    if (!path.empty()) path += '.';
    path += last;
    return path;
}

}  // namespace

bool ParseJsonText(const std::string& text, Json& out, std::string& error) {
    std::vector<Level> levels;
    std::string duplicate;
    auto elementDone = [&levels] {
        if (!levels.empty() && !levels.back().object) ++levels.back().index;
    };
    Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                levels.push_back(Level{event == Json::parse_event_t::object_start, 0, {}, {}});
                break;
            case Json::parse_event_t::key: {
                Level& top = levels.back();
                std::string key = parsed.get<std::string>();
                if (!top.keys.insert(key).second && duplicate.empty()) duplicate = PathOf(levels, key);
                top.key = std::move(key);
                break;
            }
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                levels.pop_back();
                elementDone();
                break;
            case Json::parse_event_t::value:
                elementDone();
                break;
        }
        return true;
    };
    try {
        out = Json::parse(text, callback);
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers beyond a double's range ("1e400"), which the library reports
        // as out of range rather than as a parse error.
        std::string what = e.what();
        // The library's own prefix ("[json.exception.parse_error.101] ") says nothing to an author.
        size_t bracket = what.find("] ");
        error = bracket == std::string::npos ? what : what.substr(bracket + 2);
        return false;
    }
    if (!duplicate.empty()) {
        error = "duplicate key '" + duplicate + "'";
        return false;
    }
    return true;
}

}  // namespace engine
