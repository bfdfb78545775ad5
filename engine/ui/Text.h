#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A string drawn in its rectangle. Headless runs have no font: the preferred width counts a half
// em for each ASCII character and a full em for each other character (CJK text is full width).
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    float pixelsPerUnit = 1;

    void set_text(const std::string& value) { text = value; }
    float preferredWidth() const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
