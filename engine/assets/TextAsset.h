#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {

// Any content file read as it stands: text or raw bytes.
class TextAsset : public Asset {
public:
    std::string text;
    const std::string& bytes() const { return text; }
};

}  // namespace engine
