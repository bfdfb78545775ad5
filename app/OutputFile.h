#pragma once
#include <string>

// A file the runner writes (the state dump, the input record). A regular file (or a new one) is
// written to "<path>.partial" and renamed over `path` only when every byte reached the disk, so a
// failed or killed run never leaves a cut file under the name (a killed run's record stays in the
// ".partial" file, which replays what it got to). A target that exists and is no regular file (a
// terminal, /dev/null, a pipe with a reader), or is named under /dev or /proc (/dev/stdout), is
// written in place. Every write is checked: the first
// failure ends the writing and is what Commit reports.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Without a successful Commit, the temporary file goes.
    ~OutputFile();

    bool Open(const std::string& path, std::string& error);
    void Write(const std::string& data);
    // Whether a write has failed (what failed is in Commit's error).
    bool failed() const { return !error_.empty(); }
    // Flushes, closes and renames; false with `error` set when anything on the way failed.
    bool Commit(std::string& error);

private:
    void Discard();

    int fd_ = -1;
    std::string target_, temp_;  // temp_ empty when written in place
    std::string error_;
};
