/*
 * Fills one save row from a shared archive record and switches its outline between two colours.
 */
#include "ui/UIArchiveItem.h"

#include <string>

void UIArchiveItem::Start() {
    // Takes the outline's own colour over the preset, so deselecting brings back the look the row
    // started with.
    if (_Outline) NormalColor = _Outline->color;
}

void UIArchiveItem::SetArchive(std::shared_ptr<::Archive> value) {
    Archive = std::move(value);
    // A null record is stored as well, but the texts are left as they were.
    if (!Archive) return;
    if (playerName) playerName->set_text(Archive->Define.PlayerName);
    if (level) level->set_text(std::to_string(Archive->Define.PlayerLevel));
    if (map) map->set_text(std::to_string(Archive->Define.ArchivePoint));
}

void UIArchiveItem::onSelected(bool isSelected) {
    if (_Outline) _Outline->color = isSelected ? OutLineColor : NormalColor;
}

void UIArchiveItem::Fields(engine::FieldVisitor& v) {
    ListViewItem::Fields(v);
    v("playerName", playerName);
    v("level", level);
    v("map", map);
    v("_Outline", _Outline);
    v("background", background);
    v("NormalColor", NormalColor);
    v("OutLineColor", OutLineColor);
}
