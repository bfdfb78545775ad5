#include "host/AdPicture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/storage/WebRequest.h"

namespace MyAd {

namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::string p(prefix);
    return s.size() >= p.size() && std::equal(p.begin(), p.end(), s.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// A PNG's size from its header; 0 for anything else.
void ReadSize(const std::string& data, int& width, int& height) {
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return;
    auto be = [&](size_t at) {
        return static_cast<int>(
            (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
            (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]));
    };
    width = std::max(0, be(16));
    height = std::max(0, be(20));
}

}  // namespace

bool AdPicture::Allowed(const std::string& url, std::string& why) {
    if (StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "file://")) return true;
    why = "图片地址不是 https 或 file: " + url;
    return false;
}

engine::Task<std::shared_ptr<engine::Sprite>> AdPicture::Download(std::string url,
                                                                  std::shared_ptr<std::string> error) {
    std::string why;
    if (!Allowed(url, why)) {
        *error = why;
        co_return nullptr;
    }
    // A local picture is measured before it is read, so an oversized file is never loaded whole.
    if (StartsWithNoCase(url, "file://")) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(url.substr(7), ec);
        if (!ec && size > kMaxBytes) {
            *error = "图片过大: " + url + " (" + std::to_string(size) + " bytes)";
            co_return nullptr;
        }
    }
    engine::WebResponse response = co_await engine::WebRequest::Get(url);
    if (!response.ok) {
        *error = response.error;
        co_return nullptr;
    }
    if (response.data.size() > kMaxBytes) {
        *error = "图片过大: " + url + " (" + std::to_string(response.data.size()) + " bytes)";
        co_return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>();
    texture->name = url;
    ReadSize(response.data, texture->width, texture->height);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = url;
    sprite->texture = texture;
    sprite->width = texture->width;
    sprite->height = texture->height;
    co_return sprite;
}

}  // namespace MyAd
