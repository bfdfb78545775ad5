#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Archive.h"
#include "ui/ListView.h"

// One archive row: player name, level and archive point; the outline's colour marks the selection.
class UIArchiveItem : public ListView::ListViewItem {
public:
    engine::Ref<engine::Text> playerName, level, map;
    std::shared_ptr<::Archive> Archive;
    // The outline effect; its colour is the effect colour.
    engine::Ref<engine::Graphic> _Outline;
    engine::Ref<engine::Image> background;
    engine::Color NormalColor = engine::Color::white();
    engine::Color OutLineColor = engine::Color::white();

    void Start() override;
    void SetArchive(std::shared_ptr<::Archive> value);
    void onSelected(bool isSelected) override;
    void Fields(engine::FieldVisitor& v) override;
};
