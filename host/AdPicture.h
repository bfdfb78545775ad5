#pragma once
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/task/Task.h"

namespace MyAd {

// Native-advert pictures. The addresses come from the host's records, so they are outside data:
// https addresses go to the engine's web layer, and file addresses are read only below the content
// and data folders, from a regular file, at most the cap, and only when the bytes are a picture.
struct AdPicture {
    // Larger pictures are refused.
    static constexpr size_t kMaxBytes = 2u << 20;

    // Only https addresses and file addresses below the content or data folder are fetched; false
    // with `why` set for any other.
    static bool Allowed(const std::string& url, std::string& why);
    // The file a file address names, resolved (links and "..") and checked to lie below the content
    // or data folder; false with `why` set otherwise.
    static bool LocalPath(const std::string& url, std::string& path, std::string& why);
    // True when `bytes` start as a PNG, JPEG, GIF or WebP picture does.
    static bool IsPicture(const std::string& bytes);
    // The picture at `url` as a sprite over the whole texture, or null with `error` set.
    static engine::Task<std::shared_ptr<engine::Sprite>> Download(std::string url,
                                                                  std::shared_ptr<std::string> error);
};

}  // namespace MyAd
