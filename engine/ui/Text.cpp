/*
 * Estimates text width from UTF-8 lead bytes, without a font. Widths of all lines are added
 * together.
 */
#include "engine/ui/Text.h"

namespace engine {

float Text::preferredWidth() const {
    float ems = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A stray continuation byte counts as one byte, so the loop still advances. "A中" at font
        // size 20 is 1.5 em, or 30.
        size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (c == '\n' || c == '\r') {
            // Line breaks take no width.
        } else {
            ems += c < 0x80 ? 0.5f : 1.0f;
        }
        i += length;
    }
    return ems * static_cast<float>(fontSize);
}

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
    v("pixelsPerUnit", pixelsPerUnit);
}

}  // namespace engine
