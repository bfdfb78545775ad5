#include "app/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

OutputFile::~OutputFile() {
    Discard();
}

void OutputFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
}

bool OutputFile::Open(const std::string& path, std::string& error) {
    Discard();
    error_.clear();
    target_ = path;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    // "/dev/stdout" and the like name what the process already holds open: even when that is a
    // regular file it is written in place, not replaced under the shell's redirection.
    const bool deviceName = path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0;
    if (exists && (!S_ISREG(st.st_mode) || deviceName)) {
        if (S_ISDIR(st.st_mode)) {
            error = "it is a folder";
            return false;
        }
        // Without blocking: a pipe nobody reads is refused rather than waited on. Appending: a
        // redirected standard output keeps what the run has printed to it.
        fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            error = std::strerror(errno);
            return false;
        }
        // Writes then wait for the reader as usual.
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        return true;
    }
    // A link to a regular file: the file it names is replaced, the link stays.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec) target_ = resolved.string();
    }
    const std::string temp = target_ + ".partial";
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "cannot create '" + temp + "': " + std::strerror(errno);
        return false;
    }
    temp_ = temp;
    return true;
}

void OutputFile::Write(const std::string& data) {
    if (fd_ < 0 || failed()) return;
    size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd_, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? std::strerror(errno) : "nothing was written";
            return;
        }
        written += static_cast<size_t>(n);
    }
}

bool OutputFile::Commit(std::string& error) {
    if (fd_ < 0 && error_.empty()) error_ = "the file is not open";
    // A regular file's data reaches the disk before it takes the name; a full disk shows here.
    if (!failed() && !temp_.empty() && ::fsync(fd_) != 0) error_ = std::strerror(errno);
    if (fd_ >= 0 && ::close(fd_) != 0 && !failed()) error_ = std::strerror(errno);
    fd_ = -1;
    if (!failed() && !temp_.empty()) {
        std::error_code ec;
        fs::rename(temp_, target_, ec);
        if (ec)
            error_ = "cannot rename '" + temp_ + "': " + ec.message();
        else
            temp_.clear();
    }
    if (!failed()) return true;
    error = error_;
    Discard();
    return false;
}
