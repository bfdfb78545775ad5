/*
 * Fills and shows one native advert as a mini icon or as a media card, chosen by the record's icon
 * type. showNativeAD clears the previous advert, places both forms with positionAssay and fills
 * the chosen one. The group is shown, adId stored and the show reported only at the end, so an
 * early return leaves these undone. Slots passes the media references to the helpers of
 * NativeAdView.
 */
#include "host/ADCanvasIconInfo.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace MyAd {

ADCanvasIconInfo::Media ADCanvasIconInfo::Slots() const {
    // Initialised by position, so the order must match the members of Media. The empty braces are
    // threeImages, filled by the loop.
    Media m{Icon_AdImageGroup.get(), Icon_AdImage.get(),      Icon_AdSmallGroup.get(),
            Icon_AdSmallImage.get(), Icon_AdThreeGroup.get(), {},
            Icon_AdVideoGroup.get(), Icon_Advideo.get()};
    for (const auto& image : Icon_AdThreeImages) m.threeImages.push_back(image.get());
    return m;
}

// Hides both forms but leaves Icon_NativeGroup as it is; showNativeAD and setIconShow switch that
// one.
void ADCanvasIconInfo::Reset() {
    Show(Icon_miniAD.get(), false);
    if (engine::Image* mini = Icon_miniAdImage.get()) mini->sprite = nullptr;
    Show(Icon_NativeAd.get(), false);
    HideMedia(Slots());
    AdTextGroupBtn = AdCloseIconBtn = false;
    SetText(Icon_AdSourceText, "");
    SetText(Icon_AdTitle, "");
}

void ADCanvasIconInfo::positionAssay(engine::RectTransform& rect, const VobIconAd& icon,
                                     engine::Vector2 screen) {
    // Half the size turns an edge offset into a position for the centre. For a width of 200,
    // "right" and an offset of 20, the anchor is 1 and x is -(100 + 20) = -120.
    const float w = rect.sizeDelta.x / 2, h = rect.sizeDelta.y / 2;
    engine::Vector2 anchor{0.5f, 0.5f};
    // Kept when the record names no known edge: the offsets then count from the middle of the
    // screen.
    float x = static_cast<float>(icon.horizontal_num), y = static_cast<float>(icon.vertical_num);
    if (icon.horizontal == "left") {
        anchor.x = 0;
        x = w + icon.horizontal_num;
    } else if (icon.horizontal == "right") {
        anchor.x = 1;
        x = -(w + icon.horizontal_num);
    }
    if (icon.vertical == "top") {
        anchor.y = 1;
        y = -(h + icon.vertical_num);
    } else if (icon.vertical == "bottom") {
        anchor.y = 0;
        y = h + icon.vertical_num;
    }
    rect.anchorMin = rect.anchorMax = anchor;
    // The sign gives the direction from the anchor, so each side has its own limit. With a screen
    // 1920 wide and w = 100, an x of 1900 becomes 1820 and -1900 becomes -1820.
    if (x > 0 && x > screen.x - w) x = screen.x - w;
    if (x <= 0 && -x > screen.x - w) x = -(screen.x - w);
    if (y > 0 && y > screen.y - h) y = screen.y - h;
    if (y <= 0 && -y > screen.y - h) y = -(screen.y - h);
    rect.set_anchoredPosition({x, y});
}

void ADCanvasIconInfo::showNativeAD(const VobNaviteAdData& data, const std::string&) {
    NewAdvert();
    Reset();
    if (data.code != 200) return;
    if (data.adList.empty()) {
        engine::Log::Warning("原生ICON广告列表为空");
        return;
    }
    const VobNaviteAdItem& item = data.adList.front();
    SetText(Icon_AdSourceText, item.source);
    SetText(Icon_AdTitle, item.title);
    engine::Canvas* root = RootCanvas(transform());
    // The limit is in canvas units, hence the reference resolution and not the window size; the
    // fixed size serves when no root canvas is found.
    const engine::Vector2 screen = root ? root->referenceResolution : engine::Vector2{1920, 1080};
    for (engine::GameObject* go : {Icon_NativeAd.get(), Icon_miniAD.get()})
        if (go)
            if (auto* rect = go->GetComponent<engine::RectTransform>())
                positionAssay(*rect, data.icon, screen);
    engine::Log::Message(Logged(VobNaviteAdData::IconText(data.icon)));
    AdTextGroupBtn = data.config.isTextBtn;
    AdCloseIconBtn = data.config.closeBgBtn;
    if (data.icon.type == 2) {
        LayOutClose(Icon_miniAdCloseBtn.get(), data.config);
        // The item's own icon comes first, then its first picture. With neither, the empty string
        // still goes to LoadPicture.
        const std::string url = !item.icon.empty()        ? item.icon
                                : item.imgUrlList.empty() ? std::string()
                                                          : item.imgUrlList.front();
        LoadPicture(Icon_miniAdImage.get(), url);
        Show(Icon_miniAD.get(), true);
    } else {
        LayOutClose(Icon_AdCloseBtn.get(), data.config);
        // A card whose media is refused ends here, so it is not reported as shown.
        if (!ShowMedia(Slots(), item)) return;
        Show(Icon_NativeAd.get(), true);
    }
    Show(Icon_NativeGroup.get(), true);
    adId = item.adId;
    Report("reportAdShow");
}

void ADCanvasIconInfo::setIconShow(bool show) {
    Show(Icon_NativeGroup.get(), show);
}

void ADCanvasIconInfo::Fields(engine::FieldVisitor& v) {
    v("Icon_NativeGroup", Icon_NativeGroup);
    v("Icon_miniAD", Icon_miniAD);
    v("Icon_miniAdImage", Icon_miniAdImage);
    v("Icon_miniAdCloseBtn", Icon_miniAdCloseBtn);
    v("Icon_miniAdCloseIcon", Icon_miniAdCloseIcon);
    v("Icon_NativeAd", Icon_NativeAd);
    v("Icon_AdImageGroup", Icon_AdImageGroup);
    v("Icon_AdImage", Icon_AdImage);
    v("Icon_AdTextGroup", Icon_AdTextGroup);
    v("Icon_AdSmallGroup", Icon_AdSmallGroup);
    v("Icon_AdSmallImage", Icon_AdSmallImage);
    v("Icon_AdThreeGroup", Icon_AdThreeGroup);
    v("Icon_AdThreeImages", Icon_AdThreeImages);
    v("Icon_AdVideoGroup", Icon_AdVideoGroup);
    v("Icon_Advideo", Icon_Advideo);
    v("Icon_AdCloseBtn", Icon_AdCloseBtn);
    v("Icon_AdCloseIcon", Icon_AdCloseIcon);
    v("Icon_AdSourceText", Icon_AdSourceText);
    v("Icon_AdTitle", Icon_AdTitle);
    NativeAdView::Fields(v);
}

}  // namespace MyAd
