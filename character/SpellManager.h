#pragma once
#include <memory>
#include <vector>

#include "data/SpellItem.h"
#include "engine/core/Behaviour.h"

// The spells a character carries and the one it has ready; set in the scene.
class SpellManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<SpellItem>> AllSpellItems;
    std::shared_ptr<SpellItem> currSpellItem;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v("AllSpellItems", AllSpellItems);
        v("currSpellItem", currSpellItem);
    }
};
