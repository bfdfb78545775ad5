#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"

// Shortcuts for floating messages and items. The window layer installs `messageSink`, which shows the HUD
// window and hands it the messages; until it does, messages are dropped with an error in the log.
class GameUtil {
public:
    GameUtil() {}

    using MessageSink = std::function<void(const std::vector<std::string>& msg)>;
    static inline MessageSink messageSink;

    static void AddMsg(const std::vector<std::string>& msg);
    static void AddMsg(const std::string& msg);

    // Gives the player `num` of item `id` at `level` with a floating message. The player data
    // installs `itemSink`; until it does, the item is dropped with an error in the log.
    static inline std::function<void(int id, int num, int level)> itemSink;
    static void AddItem(int id, int num, int level);

private:
    static inline const bool reset_ =
        engine::ProcessState::OnReset("GameUtil.messageSink", [] { messageSink = nullptr; });
    static inline const bool itemReset_ =
        engine::ProcessState::OnReset("GameUtil.itemSink", [] { itemSink = nullptr; });
};
