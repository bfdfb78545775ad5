/*
 * Declares the full-card view of a native advert: the scene references that showNativeAD fills,
 * and the overrides that give NativeAdView its root, its report prefix and the way to clear it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/NativeAdView.h"
#include "host/VobNaviteAdData.h"

namespace MyAd {

// The full native-advert card.
class ADCanvasInfo : public NativeAdView {
public:
    // The root of the card, activated once an advert's media is in place.
    engine::Ref<engine::GameObject> NativeAd;
    engine::Ref<engine::GameObject> AdImageGroup;
    engine::Ref<engine::Image> AdImage;
    engine::Ref<engine::GameObject> AdTextGroup;
    engine::Ref<engine::GameObject> AdSmallGroup;
    engine::Ref<engine::Image> AdSmallImage;
    engine::Ref<engine::GameObject> AdThreeGroup;
    std::vector<engine::Ref<engine::Image>> AdThreeImages;
    engine::Ref<engine::GameObject> AdVideoGroup;
    engine::Ref<engine::Image> Advideo;
    engine::Ref<engine::GameObject> AdCloseBtn;
    engine::Ref<engine::Image> AdCloseIcon;
    engine::Ref<engine::GameObject> AdBtn;
    engine::Ref<engine::Text> AdBtnText;
    engine::Ref<engine::Text> AdSourceText;
    engine::Ref<engine::Text> AdTitle;

    void Start() override;
    // A code other than 200 or an empty advert list leaves the card cleared, with no show
    // reported.
    void showNativeAD(const VobNaviteAdData& data, const std::string& text);
    void Func();
    void Fields(engine::FieldVisitor& v) override;

protected:
    // Empty, unlike the icon view's, so the two can be told apart in reports.
    const char* ReportPrefix() const override { return ""; }
    engine::GameObject* Root() const override { return NativeAd.get(); }
    void Reset() override;
    bool VerboseDownloads() const override { return true; }

private:
    Media Slots() const;
};

}  // namespace MyAd
