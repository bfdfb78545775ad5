/*
 * Reads and changes stat entries by kind, scanning in list order.
 */
#include "data/StatList.h"

namespace GrimholdTest {

float StatList::operator[](CharacterPropMod kind) const {
    for (const StatValue& s : stats)
        if (s.Type == kind) return s.Value;
    // A stored 0 and a missing kind read the same here.
    return 0;
}

void StatList::Set(CharacterPropMod kind, float value) {
    for (StatValue& s : stats) {
        if (s.Type == kind) {
            s.Value = value;
            return;
        }
    }
    stats.emplace_back(kind, value, MaxRange, MinRange);
}

}  // namespace GrimholdTest
