/*
 * Turns the address of an advert picture into a sprite, from disk or over https. Download branches
 * on the file prefix: a file address goes through LocalPath before it is read, any other through
 * Allowed before the request. Both branches leave the bytes in one string, which must pass
 * IsPicture before a sprite is built. A failure comes back as a null sprite with the reason in the
 * shared error string.
 */
#include "host/AdPicture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/PrintableText.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/WebRequest.h"
#include "engine/task/TaskScheduler.h"

namespace MyAd {

namespace {

namespace fs = std::filesystem;

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::string p(prefix);
    return s.size() >= p.size() && std::equal(p.begin(), p.end(), s.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsFileAddress(const std::string& url) {
    return StartsWithNoCase(url, "file://");
}

// True when `path` is `folder` or lies below it; both already resolved.
bool Below(const fs::path& path, const fs::path& folder) {
    // Whole components are compared, so "/data/ab" is not below "/data/a". An empty `folder` has
    // no components and would contain every path, so callers must rule it out first.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

// A PNG's size from its header; 0 for anything else.
void ReadSize(const std::string& data, int& width, int& height) {
    // With fewer than 24 bytes or another signature, both outputs keep the values the caller gave
    // them.
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return;
    auto be = [&](size_t at) {
        return static_cast<int>(
            (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
            (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]));
    };
    // Both numbers are big-endian: bytes 00 00 02 80 give 640. A set top bit reads as negative and
    // becomes 0.
    width = std::max(0, be(16));
    height = std::max(0, be(20));
}

}  // namespace

bool AdPicture::LocalPath(const std::string& url, std::string& path, std::string& why) {
    const std::string shown = engine::PrintableExcerpt(url);
    std::error_code ec;
    const fs::path resolved = fs::canonical(url.substr(7), ec);
    if (ec) {
        why = "图片文件无法打开: " + shown + " (" + ec.message() + ")";
        return false;
    }
    for (const std::string& folder :
         {engine::Application::contentPath(), engine::Application::persistentDataPath()}) {
        if (folder.empty()) continue;
        const fs::path root = fs::canonical(folder, ec);
        // canonical returns an empty path on error, which Below would accept for any file, so `ec`
        // is tested first.
        if (!ec && Below(resolved, root)) {
            // The resolved path is handed back, so Download opens the path that was compared and
            // not the address as given.
            path = resolved.string();
            return true;
        }
    }
    why = "图片文件不在内容或数据文件夹中: " + shown;
    return false;
}

bool AdPicture::Allowed(const std::string& url, std::string& why) {
    if (StartsWithNoCase(url, "https://")) return true;
    std::string path;
    if (IsFileAddress(url)) return LocalPath(url, path, why);
    why = "图片地址不是 https 或 file: " + engine::PrintableExcerpt(url);
    return false;
}

bool AdPicture::IsPicture(const std::string& b) {
    auto starts = [&](size_t at, const char* magic, size_t n) {
        // The size test comes first because compare throws when `at` lies past the end.
        return b.size() >= at + n && b.compare(at, n, magic, n) == 0;
    };
    return starts(0, "\x89PNG\r\n\x1a\n", 8) || starts(0, "\xFF\xD8\xFF", 3) || starts(0, "GIF87a", 6) ||
           starts(0, "GIF89a", 6) || (starts(0, "RIFF", 4) && starts(8, "WEBP", 4));
}

engine::Task<std::shared_ptr<engine::Sprite>> AdPicture::Download(std::string url,
                                                                  std::shared_ptr<std::string> error) {
    const std::string shown = engine::PrintableExcerpt(url);
    std::string bytes;
    if (IsFileAddress(url)) {
        // Completes on the frame loop as a web request does.
        co_await engine::NextFrame();
        std::string path, why;
        if (!LocalPath(url, path, why)) {
            *error = why;
            co_return nullptr;
        }
        // One open of the file: the reader refuses anything but a regular file on the open handle
        // (a FIFO, a device, a link to one) and reads at most the cap and one byte.
        if (!engine::FileUtil::ReadAll(path, kMaxBytes, bytes, why)) {
            *error = "图片无法读取: " + engine::PrintableExcerpt(why);
            co_return nullptr;
        }
    } else {
        std::string why;
        // File addresses took the other branch, so only https gets past this test.
        if (!Allowed(url, why)) {
            *error = why;
            co_return nullptr;
        }
        engine::WebResponse response = co_await engine::WebRequest::Get(url);
        if (!response.ok) {
            *error = engine::PrintableExcerpt(response.error);
            co_return nullptr;
        }
        if (response.data.size() > kMaxBytes) {
            *error = "图片过大: " + shown + " (" + std::to_string(response.data.size()) + " bytes)";
            co_return nullptr;
        }
        bytes = std::move(response.data);
    }
    if (!IsPicture(bytes)) {
        *error = "不是图片: " + shown;
        co_return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>();
    texture->name = url;
    // For a picture other than a PNG the size stays as Texture2D set it, and the sprite copies
    // that.
    ReadSize(bytes, texture->width, texture->height);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = url;
    sprite->texture = texture;
    sprite->width = texture->width;
    sprite->height = texture->height;
    co_return sprite;
}

}  // namespace MyAd
