#pragma once
#include "engine/core/Asset.h"

namespace engine {

// Headless runs draw nothing: a texture is its name and size.
class Texture2D : public Asset {
public:
    int width = 0;
    int height = 0;
};

}  // namespace engine
