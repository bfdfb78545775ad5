#pragma once
#include <cstdint>

namespace GrimholdTest {

// Result of one node update: Success ends the node, Continue keeps it running and walks its
// children, Failed stops the walk of the list holding it for this frame, None passes on.
enum class AIBehaviorResult : int32_t { None = 0, Success = 1, Failed = 2, Continue = 3 };

// Kinds of interrupt the scheduler's table may hold.
enum class AIBehaviorBreakType : int32_t {
    None = 0,
    FindTarget = 1,
    UseItem = 2,
    LookAtTarget = 3,
    LostSightTarget = 4,
    StopMove = 5,
    LostTarget = 6,
    TargetOutOfRange = 7,
    BeParry = 8,
    Damaged = 9,
    CheckBuff = 10,
    InFall = 11,
    Last = 12,
};

// Ordinary, or forced: a forced interrupt is serviced even while ordinary ones are held back.
enum class BehaviorBreakLevel : int32_t { Comom = 0, QiangZhiZhongDuan = 1 };

// One entry of the scheduler's interrupt table.
struct BehaviorBreakState {
    BehaviorBreakLevel level = BehaviorBreakLevel::Comom;
    bool _Breakstate = false;
};

const char* ToString(AIBehaviorResult r);
const char* ToString(AIBehaviorBreakType t);

}  // namespace GrimholdTest

enum class BehaviorType : int32_t { None = 0, Battle = 1, Common = 2 };
enum class MoveSwitch : int32_t { ByGlobalPos = 0, ByTarget = 1, ByDir_Type = 2 };
enum class LookSwitch : int32_t { Target = 0, Destination = 1 };
