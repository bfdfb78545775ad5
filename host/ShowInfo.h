#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

namespace MyAd {

// The viewer of the three privacy documents the policy text links to. Found in its scene on first
// access and not kept across scene loads.
class ShowInfo : public MonoSingleton<ShowInfo> {
public:
    engine::Ref<engine::GameObject> BaseGameObject;
    engine::Ref<engine::ScrollRect> _Scroll;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> _text;
    // Entries of the "UI" string table.
    std::string 个人信息清单;
    std::string 第三方信息清单;
    std::string 权限清单;

    void Awake() override;
    void SetInfoAndSetActive(const std::string& id, bool isActive);
    // The viewer's close button.
    void Close() { SetInfoAndSetActive(std::string(), false); }
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> ShowDocument(std::string entry);
};

}  // namespace MyAd
