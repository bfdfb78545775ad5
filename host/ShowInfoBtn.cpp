/*
 * Hands the button's viewer reference to the field visitor, after the base fields.
 */
#include "host/ShowInfoBtn.h"

namespace MyAd {

void ShowInfoBtn::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("_showInfo", _showInfo);
}

}  // namespace MyAd
