#pragma once
#include <string>

#include "engine/core/Log.h"

// A place to forward log lines to a device-side collector; nothing is forwarded yet and nothing
// calls Init.
class LogHook {
public:
    static void Init();
    static void onLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                     engine::LogLevel type);

private:
    static inline int sink_ = -1;
};
