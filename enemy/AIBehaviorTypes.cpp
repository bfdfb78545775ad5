/*
 * Turns behaviour results and interrupt kinds into names for logs, with "?" for values outside the
 * enums.
 */
#include "enemy/AIBehaviorTypes.h"

namespace GrimholdTest {

const char* ToString(AIBehaviorResult r) {
    switch (r) {
        case AIBehaviorResult::None:
            return "None";
        case AIBehaviorResult::Success:
            return "Success";
        case AIBehaviorResult::Failed:
            return "Failed";
        case AIBehaviorResult::Continue:
            return "Continue";
    }
    return "?";
}

const char* ToString(AIBehaviorBreakType t) {
    // Indexed by enum value, so the order must match the declaration: BeParry is 8 and names[8] is
    // "BeParry".
    static const char* const names[] = {
        "None",       "FindTarget",       "UseItem", "LookAtTarget", "LostSightTarget", "StopMove",
        "LostTarget", "TargetOutOfRange", "BeParry", "Damaged",      "CheckBuff",       "InFall",
        "Last"};
    auto i = static_cast<int>(t);
    // Last is itself a valid index; a kind added after it needs both a name and a new bound.
    return i >= 0 && i <= static_cast<int>(AIBehaviorBreakType::Last) ? names[i] : "?";
}

}  // namespace GrimholdTest
