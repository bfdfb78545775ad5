/*
 * Ties a list row to one enemy and shows the name of its object, or an empty text for null.
 */
#include "ui/UIAIItem.h"

#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"

void UIAIItem::SetInfo(SingleEnemyManager* obj) {
    EnemyManager = obj;
    if (engine::Text* t = _Text.get()) t->set_text(obj ? obj->gameObject()->name() : std::string());
}

void UIAIItem::Fields(engine::FieldVisitor& v) {
    ListViewItem::Fields(v);
    v("EnemyManager", EnemyManager);
    v("_Text", _Text);
    v("NormalColor", NormalColor);
}
