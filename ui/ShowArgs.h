#pragma once
#include <any>
#include <string>
#include <vector>

// Reading the boxed arguments of a window's show request.
struct ShowArgs {
    // Element `i` as text (a string or a C string); empty when absent or of another type.
    static std::string String(const std::vector<std::any>& parms, size_t i) {
        if (i >= parms.size()) return {};
        if (auto* s = std::any_cast<std::string>(&parms[i])) return *s;
        if (auto* c = std::any_cast<const char*>(&parms[i])) return *c ? *c : "";
        return {};
    }
};
