#pragma once
#include <string>

namespace engine {

// Binary asset bytes travel inside the JSON bundle files as base64.
class Base64 {
public:
    static std::string Encode(const std::string& bytes);
    // False on characters outside the alphabet or a bad length.
    static bool Decode(const std::string& text, std::string& out);
};

}  // namespace engine
