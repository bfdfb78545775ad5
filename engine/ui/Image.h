#pragma once
#include <memory>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in its rectangle; a filled image shows fillAmount (0 to 1) of it.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    friend constexpr std::pair<Type, Type> EnumRange(Type) { return {Type::Simple, Type::Filled}; }

    std::shared_ptr<Asset> sprite;
    Type type = Type::Simple;
    float fillAmount = 1;

    void set_fillAmount(float value);
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
