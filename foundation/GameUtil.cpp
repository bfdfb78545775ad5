/*
 * Hands messages and items to the installed sinks; without one, the call is logged and lost, not
 * queued.
 */
#include "foundation/GameUtil.h"

#include "engine/core/Log.h"

void GameUtil::AddMsg(const std::vector<std::string>& msg) {
    if (!messageSink) {
        engine::Log::Error("AddMsg: no message window, {0} message(s) dropped", msg.size());
        return;
    }
    messageSink(msg);
}

void GameUtil::AddMsg(const std::string& msg) {
    // Goes through the list overload to share its missing-sink check.
    AddMsg(std::vector<std::string>{msg});
}

void GameUtil::AddItem(int id, int num, int level) {
    if (!itemSink) {
        engine::Log::Error("AddItem: no player data, item {0} * {1} dropped", id, num);
        return;
    }
    itemSink(id, num, level);
}
