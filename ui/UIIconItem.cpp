/*
 * Replaces an icon's sprite, caption and id in one call; a missing image or text is skipped, yet
 * the new id is taken all the same.
 */
#include "ui/UIIconItem.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"

void UIIconItem::SetMainIcon(const std::string& iconName, const std::string& describe, int newId) {
    if (engine::Image* image = mainImage.get())
        image->sprite = engine::Resources::Load<engine::Sprite>(iconName);
    if (engine::Text* text = mainText.get()) text->set_text(describe);
    id = newId;
}

void UIIconItem::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("mainImage", mainImage);
    v("secondImage", secondImage);
    v("mainText", mainText);
    v("id", id);
}
