/*
 * Walks text byte by byte, copying what prints and writing the rest as escapes. ASCII is decided
 * directly; higher bytes go through Utf8Sequence, whose result decides between copying, one escape
 * for the code point and one for the single byte. PrintableExcerpt cuts first and escapes
 * afterwards, so its result can be longer than the limit it was given.
 */
#include "engine/core/PrintableText.h"

#include <cstdio>

namespace engine {

namespace {

// Length of the valid UTF-8 sequence starting at `i` (its code point in `cp`), or 0.
size_t Utf8Sequence(std::string_view s, size_t i, unsigned& cp) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    size_t len;
    unsigned min;
    // C0 and C1 could only start overlong forms, and F5 and up would pass U+10FFFF, so both fall
    // through to 0 like a stray continuation byte. min is the smallest code point that needs this
    // length.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The bytes E0 80 AF have the right shape but give code point 0x2F, below the 0x800 of a
    // three-byte form, so they count as invalid.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Marks, embeddings, overrides and isolates that reorder the text after them (U+061C, U+200E-F,
// U+202A-E, U+2066-9).
bool Bidirectional(unsigned cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

void Hex(std::string& out, const char* format, unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (c == '\\')
                out += "\\\\";
            else if ((c < 0x20 && c != '\t') || c == 0x7F)
                Hex(out, "\\x%02X", c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        unsigned cp = 0;
        const size_t len = Utf8Sequence(text, i, cp);
        if (len == 0) {
            // Only one byte is consumed, so reading resumes right after it: E2 82 41 gives \xE2,
            // \x82 and then a plain A.
            Hex(out, "\\x%02X", c);
            ++i;
        } else if (cp < 0xA0) {
            Hex(out, "\\u{%02X}", cp);
            i += len;
        } else if (Bidirectional(cp)) {
            Hex(out, "\\u{%04X}", cp);
            i += len;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string PrintableExcerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return PrintableText(text);
    // At most three steps back, as a character has no more continuation bytes than that. With
    // maxBytes 4 and three letters followed by a three-byte character, text[4] is a continuation
    // byte, so cut becomes 3 and the character is dropped whole.
    size_t cut = maxBytes;
    // Back to the start of a character, so the cut leaves no stray half of one.
    for (size_t back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80;
         ++back)
        --cut;
    return PrintableText(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
