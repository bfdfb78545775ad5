#include "data/OdinDataItem.h"

namespace GrimholdTest {

void OdinDataItem::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    v("Icon", Icon);
    v("Prefab", Prefab);
    v("ID", ID);
    v("ItemType", ItemType);
    v("ItemName", ItemName);
    v("ItemStackSize", ItemStackSize);
    v("UseItemAni", UseItemAni);
    v("Description", Description);
    // An optional nested list: created only when the content has one.
    if (v.Loading()) {
        if (v.BeginObject("Requirements")) {
            auto list = std::make_shared<StatList>();
            list->Fields(v);
            v.EndObject();
            Requirements = std::move(list);
        }
    } else if (Requirements) {
        v("Requirements", *Requirements);
    }
}

}  // namespace GrimholdTest
