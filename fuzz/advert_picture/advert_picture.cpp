// Host advert records through the picture fetch: each picture address of a record is fetched as the
// advert views fetch it, and so are the record's own bytes as a file in the data folder. Every fetch
// completes within its frames (nothing blocks), fails only with a reason, and loads only pictures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../FuzzFile.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "host/AdPicture.h"
#include "host/VobNaviteAdData.h"

namespace {

engine::Task<> Fetch(std::string url, std::shared_ptr<std::string> error,
                     std::shared_ptr<std::shared_ptr<engine::Sprite>> out) {
    *out = co_await MyAd::AdPicture::Download(std::move(url), error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World* world = [] {
        const std::string folder = fuzz::ScratchFolder().string();
        engine::Application::set_contentPath(folder + "/content");
        engine::Application::set_persistentDataPath(folder + "/data");
        return new engine::World();
    }();
    // Per input, so a long run keeps no log behind.
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> urls;
    MyAd::VobNaviteAdData record;
    std::string error;
    if (MyAd::VobNaviteAdData::FromJson(text, record, error))
        for (const MyAd::VobNaviteAdItem& item : record.adList) {
            urls.insert(urls.end(), item.imgUrlList.begin(), item.imgUrlList.end());
            if (!item.icon.empty()) urls.push_back(item.icon);
        }
    const std::string own = "file://" + fuzz::WriteScratch("data/advert.bin", data, size);
    urls.push_back(own);

    for (const std::string& url : urls) {
        auto why = std::make_shared<std::string>();
        auto sprite = std::make_shared<std::shared_ptr<engine::Sprite>>();
        engine::Task<> task = Fetch(url, why, sprite);
        for (int frame = 0; frame < 3 && !task.IsCompleted(); ++frame) world->Step(1.0f / 60);
        if (!task.IsCompleted()) std::abort();
        if (!*sprite && why->empty()) std::abort();
        if (*sprite && url == own && !MyAd::AdPicture::IsPicture(text)) std::abort();
    }
    return 0;
}
