#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

// Builds the document from the parser's events and looks each key up in the object being built,
// so the duplicate check costs a map look-up a key and reading stays linear in the text. (The
// library's callback parser rescans an object's members at every closing brace.)
class DocumentBuilder {
public:
    using Sax = nlohmann::json_sax<Json>;

    explicit DocumentBuilder(Json& root) : root_(root) {}

    const std::string& duplicate() const { return duplicate_; }
    const std::string& error() const { return error_; }

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Sax::number_integer_t v) { return Put(v); }
    bool number_unsigned(Sax::number_unsigned_t v) { return Put(v); }
    bool number_float(Sax::number_float_t v, const Sax::string_t&) { return Put(v); }
    bool string(Sax::string_t& v) { return Put(std::move(v)); }
    bool binary(Sax::binary_t& v) { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Sax::string_t& k) {
        Level& top = levels_.back();
        if (duplicate_.empty() && top.node->contains(k)) duplicate_ = PathTo(k);
        top.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

private:
    // An open object or array and, for an object, the key of the value that comes next.
    struct Level {
        Json* node;
        std::string key;
    };

    // Places `value` where the parser is; the containers on the stack stay put meanwhile, because
    // only the innermost open one grows.
    Json* Place(Json&& value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& top = levels_.back();
        if (top.node->is_array()) {
            top.node->push_back(std::move(value));
            return &top.node->back();
        }
        Json& slot = (*top.node)[top.key];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        levels_.push_back(Level{Place(std::move(container)), {}});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return true;
    }

    // "a.b[2].key": the way from the document's root to `key` of the innermost object.
    std::string PathTo(const std::string& key) const {
        std::string path;
        for (size_t i = 0; i + 1 < levels_.size(); ++i) {
            const Level& l = levels_[i];
            if (l.node->is_object()) {
                if (!path.empty()) path += '.';
                path += l.key;
            } else {
                path += '[';
                path += std::to_string(l.node->size() - 1);
                path += ']';
            }
        }
        if (!path.empty()) path += '.';
        return path + key;
    }

    Json& root_;
    std::vector<Level> levels_;
    std::string duplicate_;
    std::string error_;
};

}  // namespace

bool ParseJsonText(const std::string& text, Json& out, std::string& error) {
    Json parsed;
    DocumentBuilder builder(parsed);
    if (!Json::sax_parse(text, &builder)) {
        // Syntax errors, and numbers beyond a double's range ("1e400"), which the library reports
        // as out of range rather than as a parse error.
        const std::string& what = builder.error();
        // The library's own prefix ("[json.exception.parse_error.101] ") says nothing to an author.
        size_t bracket = what.find("] ");
        error = bracket == std::string::npos ? what : what.substr(bracket + 2);
        return false;
    }
    if (!builder.duplicate().empty()) {
        error = "duplicate key '" + builder.duplicate() + "'";
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace engine
