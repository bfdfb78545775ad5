#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// An icon with a caption, the thing dragged between bag slots.
class UIIconItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Image> secondImage;
    engine::Ref<engine::Text> mainText;
    int id = 0;

    // The sprite at `iconName` in the built-in resources, the caption and the id.
    void SetMainIcon(const std::string& iconName, const std::string& describe, int id);
    void Fields(engine::FieldVisitor& v) override;
};
