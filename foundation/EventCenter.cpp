/*
 * Passes the escape key to the stack, whose RunTop makes the checks.
 */
#include "foundation/EventCenter.h"

void EventCenter::DoEvent_KeyCodeEsc() {
    Event_KeyCodeEsc.RunTop();
}
