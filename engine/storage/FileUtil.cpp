/*
 * Reads whole files under a size limit, replaces files by way of a temporary one, and answers
 * simple path questions. A read checks the opened descriptor and hands its buffer over only once
 * it is complete. A write fills a temporary file beside the target, then flushes, closes and
 * renames it in that order, so the path shows either the old content or the new. The readFault and
 * crashBeforeWrite hooks can make either fail at a chosen offset.
 */
#include "engine/storage/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::string FileUtil::SizeText(size_t bytes) {
    // Only whole mebibytes are shortened: 2097152 reads as 2 MiB, but 1500000 stays in bytes.
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

bool FileUtil::ReadAll(const std::string& path, size_t limit, std::string& out, std::string& error) {
    const std::string name = "'" + path + "'";
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; both kinds are turned away below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + name + ": " + std::strerror(errno);
        return false;
    }
    // Callers build the message before the call, so closing the descriptor cannot change the errno
    // it reports.
    auto fail = [&](std::string why) {
        ::close(fd);
        error = std::move(why);
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail("cannot read " + name + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail(name + " is a folder");
    if (!S_ISREG(st.st_mode)) return fail(name + " is not a regular file");
    const size_t size = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    const std::string tooLarge = name + " is larger than the " + SizeText(limit) + " it may hold";
    if (size > limit) return fail(tooLarge);
    // One byte past the limit tells a file that grew since fstat (or whose size is not told, as in
    // /proc) from one that fits.
    std::string data;
    data.reserve(size + 1);
    char buf[64 * 1024];
    while (data.size() <= limit) {
        const size_t want = std::min(sizeof buf, limit + 1 - data.size());
        ssize_t n;
        // A positive hook result acts as an errno, a negative one as an early end of file, and
        // zero lets the real read run.
        if (const int fault = readFault ? readFault(path, data.size()) : 0; fault > 0) {
            n = -1;
            errno = fault;
        } else {
            n = fault < 0 ? 0 : ::read(fd, buf, want);
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return fail("cannot read " + name + " after " + std::to_string(data.size()) +
                        " bytes: " + std::strerror(errno));
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    if (data.size() > limit) return fail(tooLarge);
    // Fewer bytes than fstat promised means the content is incomplete, so it is refused rather
    // than returned short.
    if (data.size() < size)
        return fail(name + " ended after " + std::to_string(data.size()) + " of its " + std::to_string(size) +
                    " bytes");
    ::close(fd);
    out = std::move(data);
    return true;
}

bool FileUtil::WriteAllAtomic(const std::string& path, const std::string& data, std::string* error) {
    static std::atomic<int> counter{0};
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The process id and counter keep concurrent writers off each other's files. Staying in the
    // target's folder lets the rename replace it in one step.
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot create '" + temp + "'";
        return false;
    }
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        ::close(fd);
        fs::remove(temp, ec);
        return false;
    };
    constexpr size_t Chunk = 64 * 1024;
    size_t written = 0;
    while (written < data.size()) {
        size_t n = std::min(Chunk, data.size() - written);
        if (crashBeforeWrite) {
            size_t allowed = std::min(n, crashBeforeWrite(written, n));
            // A hook result below the chunk size ends the write there and skips the cleanup.
            if (allowed < n) {
                // Simulated death mid-write: what got out stays in the temporary file.
                [[maybe_unused]] ssize_t cut = ::write(fd, data.data() + written, allowed);
                ::close(fd);
                if (error) *error = "the write of '" + temp + "' was cut";
                return false;
            }
        }
        ssize_t r = ::write(fd, data.data() + written, n);
        if (r < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write '" + temp + "': " + std::strerror(errno));
        }
        // A write may take fewer bytes than asked, so the next round continues from what was
        // accepted.
        written += static_cast<size_t>(r);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0) return fail("cannot flush '" + temp + "': " + std::strerror(errno));
    // The fail helper is not used here, as it would close the descriptor a second time.
    if (::close(fd) != 0) {
        fs::remove(temp, ec);
        if (error) *error = "cannot close '" + temp + "'";
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // The message is taken first because the removal below overwrites ec.
        if (error) *error = "cannot replace '" + path + "': " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open the folder does not change the result.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool FileUtil::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileUtil::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileUtil::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // The outcome decides: a path that was never there counts as deleted, while a folder with
    // content stays and gives false.
    return !fs::exists(path, ec);
}

bool FileUtil::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // A folder that already existed counts as success.
    return fs::is_directory(path, ec);
}

std::vector<std::string> FileUtil::ListFiles(const std::string& dir, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    // A folder that cannot be opened gives an empty list.
    if (ec) return out;
    for (const auto& entry : it) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        // The extension is compared as a plain suffix, so any dot must be part of it.
        if (name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        out.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string FileUtil::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    // An absolute b replaces a altogether: "data" joined with "/tmp/x" gives "/tmp/x".
    return (fs::path(a) / b).string();
}

bool FileUtil::SamePath(const std::string& a, const std::string& b) {
    std::error_code ec1, ec2;
    if (fs::exists(a, ec1) && fs::exists(b, ec2)) {
        std::error_code ec;
        // This compares the files themselves, so links and different spellings of one file match.
        bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    // Made absolute first: a relative path none of whose folders exist stays relative, and would
    // then differ from the same file named with "./" in front.
    return fs::weakly_canonical(fs::absolute(a, ec1), ec1) == fs::weakly_canonical(fs::absolute(b, ec2), ec2);
}

}  // namespace engine
