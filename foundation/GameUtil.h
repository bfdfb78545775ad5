#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"

// Shortcuts for floating messages. The window layer installs `messageSink`, which shows the HUD
// window and hands it the messages; until it does, messages are dropped with an error in the log.
class GameUtil {
public:
    GameUtil() {}

    using MessageSink = std::function<void(const std::vector<std::string>& msg)>;
    static inline MessageSink messageSink;

    static void AddMsg(const std::vector<std::string>& msg);
    static void AddMsg(const std::string& msg);

private:
    static inline const bool reset_ =
        engine::ProcessState::OnReset("GameUtil.messageSink", [] { messageSink = nullptr; });
};
