#include "data/SpellItem.h"

#include "engine/core/FieldVisitor.h"

void SpellItem::Fields(engine::FieldVisitor& v) {
    v("Id", Id);
    v("Name", Name);
    v("spellWarmUpFxPath", spellWarmUpFxPath);
    v("spellCastFxPath", spellCastFxPath);
    v("iconPath", iconPath);
    v("spellAnimtion", spellAnimtion);
    v("isMagicSpell", isMagicSpell);
    v("isDaoShuSpell", isDaoShuSpell);
    v("spellDes", spellDes);
}

engine::Task<> SpellItem::AttemptCastSpell(PlayerManager* /*playerManager*/) {
    co_return;
}

engine::Task<> SpellItem::SuccessfullyCastSpell(PlayerManager* /*playerManager*/) {
    co_return;
}
