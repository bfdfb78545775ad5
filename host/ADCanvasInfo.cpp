/*
 * Fills and shows the full native-advert card. showNativeAD clears the old content, sets the
 * texts, the close button and the click flags, and then tries the media. Only when the media is
 * accepted does it activate the root, store adId and report the show. Start separately fits the
 * canvas to the orientation of the root canvas.
 */
#include "host/ADCanvasInfo.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace MyAd {

ADCanvasInfo::Media ADCanvasInfo::Slots() const {
    // The order follows the members of Media, with empty braces holding the place of the picture
    // list.
    Media m{AdImageGroup.get(), AdImage.get(), AdSmallGroup.get(), AdSmallImage.get(), AdThreeGroup.get(), {},
            AdVideoGroup.get(), Advideo.get()};
    for (const auto& image : AdThreeImages) m.threeImages.push_back(image.get());
    return m;
}

void ADCanvasInfo::Start() {
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
        engine::Canvas* root = RootCanvas(transform());
        // Only a strictly wider root is landscape: 1920 by 1080 gives 1024 by 576, while a square
        // one gets the portrait size.
        const bool landscape = root->referenceResolution.x > root->referenceResolution.y;
        canvas->referenceResolution = landscape ? engine::Vector2{1024, 576} : engine::Vector2{576, 1024};
    }
}

// Clears the contents and both click flags, but does not change whether NativeAd is active.
void ADCanvasInfo::Reset() {
    HideMedia(Slots());
    AdTextGroupBtn = AdCloseIconBtn = false;
    SetText(AdSourceText, "");
    SetText(AdBtnText, "");
    SetText(AdTitle, "");
}

void ADCanvasInfo::showNativeAD(const VobNaviteAdData& data, const std::string& text) {
    NewAdvert();
    Reset();
    // Logged before the code is checked, so a refused answer also leaves its text in the log.
    engine::Log::Message(Logged(text) + "=================>>>>>>>>>>>");
    if (data.code != 200) return;
    if (data.adList.empty()) {
        engine::Log::Warning("原生广告列表为空");
        return;
    }
    const VobNaviteAdItem& item = data.adList.front();
    SetText(AdSourceText, item.source);
    SetText(AdBtnText, item.clickBtnTxt);
    SetText(AdTitle, item.title);
    engine::Log::Message(VobNaviteAdData::ConfigText(data.config) + "============>希纳是");
    LayOutClose(AdCloseBtn.get(), data.config);
    AdTextGroupBtn = data.config.isTextBtn;
    AdCloseIconBtn = data.config.closeBgBtn;
    // Returning here keeps the root from being activated and the show from being reported.
    if (!ShowMedia(Slots(), item)) return;
    if (engine::GameObject* root = NativeAd.get()) root->SetActive(true);
    adId = item.adId;
    Report("reportAdShow");
}

void ADCanvasInfo::Func() {}

void ADCanvasInfo::Fields(engine::FieldVisitor& v) {
    v("NativeAd", NativeAd);
    v("AdImageGroup", AdImageGroup);
    v("AdImage", AdImage);
    v("AdTextGroup", AdTextGroup);
    v("AdSmallGroup", AdSmallGroup);
    v("AdSmallImage", AdSmallImage);
    v("AdThreeGroup", AdThreeGroup);
    v("AdThreeImages", AdThreeImages);
    v("AdVideoGroup", AdVideoGroup);
    v("Advideo", Advideo);
    v("AdCloseBtn", AdCloseBtn);
    v("AdCloseIcon", AdCloseIcon);
    v("AdBtn", AdBtn);
    v("AdBtnText", AdBtnText);
    v("AdSourceText", AdSourceText);
    v("AdTitle", AdTitle);
    NativeAdView::Fields(v);
}

}  // namespace MyAd
