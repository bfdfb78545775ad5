#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of loaded content that is not a scene object: templates, data assets, clips, textures.
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
    // The path the asset was loaded from ("Assets/AB/..." or a resource path); empty for assets made in code.
    std::string path;
};

}  // namespace engine
