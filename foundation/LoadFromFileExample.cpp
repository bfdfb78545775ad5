/*
 * Animates a progress bar and, separately, loads asset bundles one after another. Start launches
 * one detached Progress run, which steps the bar until it passes its total and then hides BaseGo.
 * DownLoad launches a further detached Progress run for each path it visits and waits for none of
 * them, so the bar does not track the actual fetching.
 */
#include "foundation/LoadFromFileExample.h"

#include "engine/core/Log.h"
#include "engine/storage/WebRequest.h"
#include "engine/task/TaskScheduler.h"

void LoadFromFileExample::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("BaseGo", BaseGo);
    v("PathArr", PathArr);
    v("sceneName", sceneName);
    v("LodingImage", LodingImage);
}

void LoadFromFileExample::Start() {
    Progress(0, 2).Forget();
}

engine::Task<void> LoadFromFileExample::Progress(int current, int total) {
    float ratio = total != 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.f;
    engine::Log::Message("{0} {1} {2}", current, total, ratio);
    float v = 0;
    // The loop depends on `total` alone; `current` only feeds the logged ratio. With total 2 it
    // takes around forty steps of 0.05, with total 0 it ends on the first.
    while (true) {
        co_await engine::Delay(10);
        v += 0.05f;
        fillAmount = v;
        if (engine::GameObject* image = LodingImage.get()) image->SendMessage("SetFillAmount", v);
        if (v > static_cast<float>(total)) {
            engine::Log::Message("AB包加载完成");
            if (engine::GameObject* base = BaseGo.get()) base->SetActive(false);
            co_return;
        }
    }
}

engine::Task<void> LoadFromFileExample::DownLoad(std::function<void()> onComplete) {
    // The list may change while a download is awaited: its length is read again at every turn.
    for (size_t i = 0; i < PathArr.size(); ++i) {
        // Copied, because the list may change during the await and the url is still needed to open
        // the bundle.
        std::string url = PathArr[i];
        Progress(static_cast<int>(i + 1), static_cast<int>(PathArr.size())).Forget();
        if (url.empty()) continue;
        engine::WebResponse response = co_await engine::WebRequest::Get(url);
        if (!response.ok) {
            engine::Log::Error("{0}", response.error);
            co_return;
        }
        if (auto bundle = engine::AssetBundle::LoadFromMemory(response.data, url))
            downloaded_.push_back(bundle);
    }
    if (onComplete) onComplete();
}
