/*
 * Visits an image's fields after those of Graphic, and clamps fill amounts given to
 * set_fillAmount.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::set_fillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("type", type);
    v("fillAmount", fillAmount);
}

}  // namespace engine
