#pragma once
#include <string>

#include "engine/core/FieldVisitor.h"

namespace engine {

// A surface look as far as the game reads it: its name and the name of its main texture.
struct Material {
    std::string name;
    std::string mainTexture;  // empty when it has none

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("mainTexture", mainTexture);
    }
};

}  // namespace engine
