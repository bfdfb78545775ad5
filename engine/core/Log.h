#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogFormat.h"

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's log: three levels, "{0}"-style formatting, and sinks. The default sink writes one
// line a message to standard output, prefixed by its level.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <class... A>
    static void Message(const std::string& text, A&&... args) {
        Write(LogLevel::Message, Format(text, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(const std::string& text, A&&... args) {
        Write(LogLevel::Warning, Format(text, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(const std::string& text, A&&... args) {
        Write(LogLevel::Error, Format(text, std::forward<A>(args)...));
    }
    // An error in authored content (a file or field that fails its load): logged as an error and
    // counted, so that a headless run can end as a failure while the game goes on as it does.
    template <class... A>
    static void ContentError(const std::string& text, A&&... args) {
        CountContentError();
        Write(LogLevel::Error, Format(text, std::forward<A>(args)...));
    }
    // Content errors logged so far in this process.
    static int contentErrorCount();

    // "{0}"-style formatting; a text without arguments is taken as it stands. A malformed format is
    // reported inside the text rather than thrown.
    template <class... A>
    static std::string Format(const std::string& text, A&&... args) {
        if constexpr (sizeof...(A) == 0) {
            return text;
        } else {
            try {
                return fmt::format(fmt::runtime(text), LogArg(std::forward<A>(args))...);
            } catch (const std::exception& e) {
                return text + " <format error: " + e.what() + ">";
            }
        }
    }

    static void Write(LogLevel level, const std::string& text);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetStdoutEnabled(bool enabled);
    static const char* LevelName(LogLevel level);

private:
    static void CountContentError();
};

// Records every entry while alive; by default also keeps them off standard output.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    int Count(LogLevel level) const;
    int Count(const std::string& text) const;
    void Clear() { entries_.clear(); }
    std::string Dump() const;

private:
    std::vector<LogEntry> entries_;
    int sink_;
    bool quiet_;
};

}  // namespace engine
