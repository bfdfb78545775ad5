#pragma once
#include <string>
#include <string_view>

namespace engine {

// `text` made safe to print on a terminal: control characters (C0, DEL and the C1 range, which
// terminals take as escape and command sequences), bytes that are not valid UTF-8 and the backslash
// itself are written as \xNN (\n, \r, \\ and \u{NN} for C1); tabs and valid UTF-8 text stay as they
// are.
std::string PrintableText(std::string_view text);

}  // namespace engine
