/*
 * Sends log entries to standard output, when that is on, and then to the registered sinks, which
 * get the text unescaped. All of it works on one process-wide state made on first use. A
 * LogCapture is such a sink: it registers in its constructor, collects entries while it lives and
 * answers searches and counts over them.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrintableText.h"

namespace engine {

namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool toStdout = true;
    int contentErrors = 0;
};
LogState& State() {
    // Function-local, so that code logging during static initialisation of another file finds the
    // state made.
    static LogState state;
    return state;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Message:
            return "Log";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Log";
}

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    LogEntry entry{level, text};
    if (s.toStdout) {
        // Messages quote names and text from files, scripts and the host: one line each, and no
        // control sequences reach the terminal.
        std::fprintf(stdout, "%s: %s\n", LevelName(level), PrintableText(text).c_str());
        // Flushed after each entry, so that an abrupt end of the process does not lose lines still
        // sitting in the buffer.
        std::fflush(stdout);
    }
    // A sink may remove itself while running.
    std::map<int, Sink> sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Ids count up and are not handed out twice, so an old id given to RemoveSink cannot hit a
    // newer sink.
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

void Log::CountContentError() {
    ++State().contentErrors;
}

int Log::contentErrorCount() {
    return State().contentErrors;
}

void Log::SetStdoutEnabled(bool enabled) {
    State().toStdout = enabled;
}

// ---------------------------------------------------------------- capture

namespace {
// Quiet captures now alive. With two nested the count goes 1, 2, 1, 0: the first start turns
// standard output off and only the last end turns it on.
int quietCaptures = 0;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    // The sink holds this object's address, so the capture must not move or be copied, and the
    // destructor has to remove the sink.
    sink_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
    if (quiet_ && quietCaptures++ == 0) Log::SetStdoutEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
    if (quiet_ && --quietCaptures == 0) Log::SetStdoutEnabled(true);
}

bool LogCapture::Contains(const std::string& text) const {
    for (auto& e : entries_)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (auto& e : entries_)
        if (e.level == level && e.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (auto& e : entries_) out += std::string(Log::LevelName(e.level)) + ": " + e.text + "\n";
    return out;
}

std::string ObjectText(const Object* object) {
    // An object marked dead may still be in memory, but prints as null, just as a handle to it
    // reads.
    if (!object || !object->IsAlive()) return "null";
    std::string type = object->TypeName();
    return object->name() + " (" + type + ")";
}

}  // namespace engine
