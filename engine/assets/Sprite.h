#pragma once
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/core/Asset.h"

namespace engine {

// A picture cut from a texture; here the whole texture.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    int width = 0;
    int height = 0;
};

}  // namespace engine
