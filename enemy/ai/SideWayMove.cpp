/*
 * Picks one of four dodge animations by direction and plays it on start.
 */
#include "enemy/ai/SideWayMove.h"

#include "character/AnimatorHandler.h"
#include "enemy/ai/AiSteer.h"
#include "foundation/GameCommon.h"

void SideWayMove::OnStart() {
    EnemyBehavior::OnStart();
    HandleRollingAndSprinting();
}

void SideWayMove::HandleRollingAndSprinting() {
    // A busy enemy leaves here with rollFlag untouched, so the dodge is dropped rather than
    // postponed.
    if (AiSteer::IsInteracting(*this)) return;
    const std::string* name = nullptr;
    switch (_DirType) {
        case Dir_Type::Left:
            name = &GameCommon::Dodge_LeftAniName;
            break;
        case Dir_Type::Right:
            name = &GameCommon::Dodge_RightAniName;
            break;
        case Dir_Type::Front:
            name = &GameCommon::Dodge_FontAniName;
            break;
        case Dir_Type::Back:
            name = &GameCommon::Dodge_BackAniName;
            break;
        default:
            break;
    }
    // A direction outside the four leaves the name null: nothing is played, but rollFlag is still
    // raised.
    if (name)
        if (auto* handler = _AnimatiorHandler()) handler->PlayTargetAnimation(*name, true);
    rollFlag = true;
}
