#pragma once
#include <string>
#include <string_view>

namespace engine {

// `text` made safe to print on a terminal: control characters (C0, DEL and the C1 range, which
// terminals take as escape and command sequences), bytes that are not valid UTF-8 and the backslash
// itself are written as \xNN (\n, \r, \\ and \u{NN} for C1); the bidirectional controls, which turn
// the rest of a line around, as \u{NNNN}; tabs and valid UTF-8 text stay as they are.
std::string PrintableText(std::string_view text);

// The longest piece of outside text (a host message, a field of one) a log line carries.
inline constexpr size_t kMaxExcerptBytes = 2000;

// Outside text for a log line: at most `maxBytes` of it (cut between characters, the full size
// told after it) made printable as above.
std::string PrintableExcerpt(std::string_view text, size_t maxBytes = kMaxExcerptBytes);

}  // namespace engine
