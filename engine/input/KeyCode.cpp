/*
 * Translates key names to key codes and back, using one table built on first use. Parsing ignores
 * case and tries the spaced, numbered forms for joystick and mouse buttons before looking in the
 * table. The reverse lookup gives one preferred name per code, so the order in which names are
 * registered matters.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values,
// which non-ASCII bytes can be.
std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Names {
    std::unordered_map<std::string, KeyCode> byName;  // lower case
    std::unordered_map<int, std::string> byCode;

    // The two maps settle duplicates differently: a repeated name takes the latest code, while a
    // repeated code keeps its first name, which is the one KeyCodeName returns.
    void Add(const std::string& name, KeyCode code) {
        byName[Lower(name)] = code;
        byCode.emplace(static_cast<int>(code), name);
    }
    // Needs the enum values from `first` on to be consecutive: "Alpha" with a count of 10 maps
    // Alpha0 to Alpha9 by adding 0 to 9.
    void AddRange(const std::string& prefix, KeyCode first, int count) {
        for (int i = 0; i < count; ++i) {
            std::string name = prefix;
            name += std::to_string(i);
            Add(name, static_cast<KeyCode>(static_cast<int>(first) + i));
        }
    }

    Names() {
        const std::pair<const char*, KeyCode> fixed[] = {
            {"None", KeyCode::None},
            {"Backspace", KeyCode::Backspace},
            {"Tab", KeyCode::Tab},
            {"Return", KeyCode::Return},
            {"Pause", KeyCode::Pause},
            {"Escape", KeyCode::Escape},
            {"Space", KeyCode::Space},
            {"Quote", KeyCode::Quote},
            {"Comma", KeyCode::Comma},
            {"Minus", KeyCode::Minus},
            {"Period", KeyCode::Period},
            {"Slash", KeyCode::Slash},
            {"Semicolon", KeyCode::Semicolon},
            {"Equals", KeyCode::Equals},
            {"LeftBracket", KeyCode::LeftBracket},
            {"Backslash", KeyCode::Backslash},
            {"RightBracket", KeyCode::RightBracket},
            {"BackQuote", KeyCode::BackQuote},
            {"Delete", KeyCode::Delete},
            {"KeypadPlus", KeyCode::KeypadPlus},
            {"KeypadEnter", KeyCode::KeypadEnter},
            {"UpArrow", KeyCode::UpArrow},
            {"DownArrow", KeyCode::DownArrow},
            {"RightArrow", KeyCode::RightArrow},
            {"LeftArrow", KeyCode::LeftArrow},
            {"Insert", KeyCode::Insert},
            {"Home", KeyCode::Home},
            {"End", KeyCode::End},
            {"PageUp", KeyCode::PageUp},
            {"PageDown", KeyCode::PageDown},
            {"CapsLock", KeyCode::CapsLock},
            {"RightShift", KeyCode::RightShift},
            {"LeftShift", KeyCode::LeftShift},
            {"RightControl", KeyCode::RightControl},
            {"LeftControl", KeyCode::LeftControl},
            {"RightAlt", KeyCode::RightAlt},
            {"LeftAlt", KeyCode::LeftAlt},
        };
        for (const auto& [name, code] : fixed) Add(name, code);
        for (int i = 0; i < 26; ++i)
            Add(std::string(1, static_cast<char>('A' + i)),
                static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
        AddRange("Alpha", KeyCode::Alpha0, 10);
        AddRange("Keypad", KeyCode::Keypad0, 10);
        // Names start at F1 while offsets start at 0, so AddRange does not fit: i = 14 gives "F15"
        // at KeyCode::F1 + 14.
        for (int i = 0; i < 15; ++i) {
            std::string name = "F";
            name += std::to_string(i + 1);
            Add(name, static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i));
        }
        AddRange("Mouse", KeyCode::Mouse0, 7);
        AddRange("JoystickButton", KeyCode::JoystickButton0, 20);
        // Bare digits are aliases for parsing only. "3" parses to the same code as "Alpha3", and
        // that code is still named "Alpha3".
        for (int i = 0; i < 10; ++i)
            byName[std::to_string(i)] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
    }
};

// A function-local static is built on the first call, so lookups made during static initialization
// of other units find it ready.
const Names& Table() {
    static const Names names;
    return names;
}

// "prefix N" with N a decimal in [0, count).
bool ParseNumbered(const std::string& lower, const std::string& prefix, int count, int& n) {
    if (lower.size() <= prefix.size() || lower.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string digits = lower.substr(prefix.size());
    // Two digits at most keeps std::stoi from overflowing. "07" is accepted as 7.
    if (digits.empty() || digits.size() > 2) return false;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    n = std::stoi(digits);
    // `n` is already written when this fails, so callers may use it only on true.
    return n < count;
}

}  // namespace

// Leaves `out` unchanged on failure. "Joystick Button 3" is lowered, matches the first prefix and
// yields button 3; "joystick button 20" fails the range check and is not in the table either.
bool ParseKeyCode(const std::string& name, KeyCode& out) {
    const std::string lower = Lower(name);
    int n = 0;
    if (ParseNumbered(lower, "joystick button ", 20, n)) {
        out = JoystickButton(n);
        return true;
    }
    if (ParseNumbered(lower, "mouse ", 7, n)) {
        out = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + n);
        return true;
    }
    // Also covers the unspaced forms, such as "mouse0" and "joystickbutton0".
    const auto& table = Table().byName;
    auto it = table.find(lower);
    if (it == table.end()) return false;
    out = it->second;
    return true;
}

// An unlisted code gives "None", the same text as KeyCode::None, so the result alone cannot tell
// them apart.
std::string KeyCodeName(KeyCode code) {
    const auto& table = Table().byCode;
    auto it = table.find(static_cast<int>(code));
    return it == table.end() ? "None" : it->second;
}

}  // namespace engine
