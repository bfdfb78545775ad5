#pragma once
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/task/Task.h"

namespace MyAd {

// Native-advert pictures, fetched through the engine's web layer.
struct AdPicture {
    // Larger pictures are refused.
    static constexpr size_t kMaxBytes = 2u << 20;

    // Only https and file addresses are fetched; false with `why` set for any other.
    static bool Allowed(const std::string& url, std::string& why);
    // The picture at `url` as a sprite over the whole texture, or null with `error` set.
    static engine::Task<std::shared_ptr<engine::Sprite>> Download(std::string url,
                                                                  std::shared_ptr<std::string> error);
};

}  // namespace MyAd
