/*
 * Init adds a log sink unless `sink_` already holds a non-negative id; the handler ignores its
 * input.
 */
#include "foundation/LogHook.h"

void LogHook::Init() {
    if (sink_ >= 0) return;
    sink_ =
        engine::Log::AddSink([](const engine::LogEntry& e) { onLogMessageReceived(e.text, "", e.level); });
}

void LogHook::onLogMessageReceived(const std::string&, const std::string&, engine::LogLevel) {}
