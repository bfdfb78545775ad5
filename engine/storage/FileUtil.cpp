#include "engine/storage/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool FileUtil::ReadAll(const std::string& path, std::string& out, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        if (error) *error = "'" + path + "' is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open '" + path + "'";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read '" + path + "'";
        return false;
    }
    out = ss.str();
    return true;
}

bool FileUtil::WriteAllAtomic(const std::string& path, const std::string& data, std::string* error) {
    static std::atomic<int> counter{0};
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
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
        written += static_cast<size_t>(r);
    }
    if (::fsync(fd) != 0) return fail("cannot flush '" + temp + "': " + std::strerror(errno));
    if (::close(fd) != 0) {
        fs::remove(temp, ec);
        if (error) *error = "cannot close '" + temp + "'";
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        if (error) *error = "cannot replace '" + path + "': " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    return !fs::exists(path, ec);
}

bool FileUtil::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::vector<std::string> FileUtil::ListFiles(const std::string& dir, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return out;
    for (const auto& entry : it) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        out.push_back(entry.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string FileUtil::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return (fs::path(a) / b).string();
}

bool FileUtil::SamePath(const std::string& a, const std::string& b) {
    std::error_code ec1, ec2;
    if (fs::exists(a, ec1) && fs::exists(b, ec2)) {
        std::error_code ec;
        bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    // Made absolute first: a relative path none of whose folders exist stays relative, and would
    // then differ from the same file named with "./" in front.
    return fs::weakly_canonical(fs::absolute(a, ec1), ec1) == fs::weakly_canonical(fs::absolute(b, ec2), ec2);
}

}  // namespace engine
