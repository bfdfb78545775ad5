#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

// Sample bundle loader: shows a progress bar filling up and hides `BaseGo` when it is full; its
// download routine fetches the bundles listed in `PathArr` (local files only, there is no network).
class LoadFromFileExample : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> BaseGo;
    std::vector<std::string> PathArr;
    std::string sceneName;
    // The progress bar's object; it is sent "SetFillAmount" with each new fill amount.
    engine::Ref<engine::GameObject> LodingImage;
    // The bar's current fill amount.
    float fillAmount = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Task<void> Progress(int current, int total);
    // Fetches and opens every bundle of `PathArr` in order, then calls `onComplete`; stops at the
    // first failed download, logging its error. Paths added or removed while it runs are honoured.
    engine::Task<void> DownLoad(std::function<void()> onComplete);

    const std::vector<std::shared_ptr<engine::AssetBundle>>& downloaded() const { return downloaded_; }

private:
    std::vector<std::shared_ptr<engine::AssetBundle>> downloaded_;
};
