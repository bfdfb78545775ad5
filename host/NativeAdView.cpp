#include "host/NativeAdView.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/ui/Canvas.h"
#include "host/AdPicture.h"
#include "host/ClientIdeSystem.h"

namespace MyAd {

namespace {

void Show(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// The screen is the root canvas's rectangle.
engine::Canvas* RootCanvas(engine::Transform* t) {
    engine::Canvas* root = nullptr;
    for (; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) root = c;
    return root;
}

std::string Logged(const std::string& text) {
    constexpr size_t kMax = 2000;
    return engine::PrintableText(text.size() > kMax ? text.substr(0, kMax) + "..." : text);
}

// Creative types 102 to 109 lay out as 2 to 9.
int Layout(int creativeType) {
    return creativeType >= 100 && creativeType < 200 ? creativeType - 100 : creativeType;
}

}  // namespace

void NativeAdView::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void NativeAdView::HideMedia(const Media& m) {
    Show(m.imageGroup, false);
    Show(m.smallGroup, false);
    Show(m.threeGroup, false);
    Show(m.videoGroup, false);
    for (engine::Image* image : {m.video, m.image, m.smallImage})
        if (image) image->sprite = nullptr;
    for (engine::Image* image : m.threeImages)
        if (image) image->sprite = nullptr;
}

bool NativeAdView::ShowMedia(const Media& m, const VobNaviteAdItem& item) {
    const std::string first = item.imgUrlList.empty() ? std::string() : item.imgUrlList.front();
    switch (Layout(item.creativeType)) {
        case 2:
        case 3:
        case 4:
            if (first.empty()) return false;
            LoadPicture(m.image, first);
            Show(m.imageGroup, true);
            return true;
        case 6:
        case 9:
            if (first.empty()) return false;
            LoadPicture(m.video, first);
            Show(m.videoGroup, true);
            return true;
        case 7:
            engine::Log::Message("小图广告: 由引擎的图片组件显示");
            if (first.empty()) return true;
            LoadPicture(m.smallImage, first);
            Show(m.smallGroup, true);
            return true;
        case 8: {
            if (item.imgUrlList.empty()) return false;
            LoadPicture(m.threeGroup ? m.threeGroup->GetComponent<engine::Image>() : nullptr, first);
            // The view has a fixed number of picture slots; addresses beyond them are not fetched.
            const size_t slots = std::min(item.imgUrlList.size(), m.threeImages.size());
            if (item.imgUrlList.size() > slots)
                engine::Log::Warning("三图广告的图片多于位置: {0} > {1}", item.imgUrlList.size(), slots);
            for (size_t i = 0; i < slots; ++i) LoadPicture(m.threeImages[i], item.imgUrlList[i]);
            Show(m.threeGroup, true);
            return true;
        }
        default:
            return true;
    }
}

void NativeAdView::LayOutClose(engine::GameObject* closeBtn, const VobADConfig& config) {
    if (!closeBtn) return;
    if (auto* rect = closeBtn->GetComponent<engine::RectTransform>()) {
        rect->sizeDelta = {static_cast<float>(config.closeBtnWidth),
                           static_cast<float>(config.closeBtnHeight)};
        rect->set_anchoredPosition(
            {static_cast<float>(config.closePosX), -static_cast<float>(config.closePosY)});
    }
    if (auto* image = closeBtn->GetComponent<engine::Image>())
        image->color = engine::Color(0, 1, 34 / 255.f, config.isTest ? 120 / 255.f : 0);
}

void NativeAdView::LoadPicture(engine::Image* target, const std::string& url) {
    if (!target) return;
    ++num;
    // One download a picture, bound to this view so nothing paints after it is gone.
    Download(engine::Ref<engine::Image>(target), url, advert_).Forget();
}

engine::Task<> NativeAdView::Download(engine::Ref<engine::Image> target, std::string url, int advert) {
    const bool verbose = VerboseDownloads();
    if (verbose) engine::Log::Message("开始加载图片" + Logged(url));
    std::string why;
    if (!AdPicture::Allowed(url, why)) {
        engine::Log::Warning(Logged(why));
        co_return;
    }
    if (verbose) engine::Log::Message("请求中");
    auto error = std::make_shared<std::string>();
    std::shared_ptr<engine::Sprite> sprite = co_await AdPicture::Download(url, error);
    if (verbose) engine::Log::Message("True请求完毕");
    if (!sprite) {
        if (verbose)
            engine::Log::Warning(Logged(*error) + "-----------------");
        else
            engine::Log::Error(Logged(*error) + "-----------------");
        co_return;
    }
    // A picture of an advert that has since been replaced or closed is dropped.
    if (advert != advert_) co_return;
    if (engine::Image* image = target.get()) image->sprite = sprite;
    if (verbose) engine::Log::Message("图片加载完成" + Logged(sprite->name));
}

void NativeAdView::Report(const char* event) {
    ClientIdeSystem::Control(std::string(ReportPrefix()) + event, adId);
}

void NativeAdView::clickNativeBtn() {
    engine::Log::Message("点击广告");
    if (!adId.empty()) Report("reportAdClick");
}

void NativeAdView::onNativeDownload() {
    engine::Log::Message("点击下载按钮");
    if (!adId.empty()) Report("startDownload");
}

void NativeAdView::onNativeClose() {
    engine::Log::Message("关闭广告");
    Show(Root(), false);
    NewAdvert();
    Reset();
    Report("reportAdclose");
}

void NativeAdView::clickNativeCloseBg() {
    engine::Log::Message("点击关闭");
    if (AdCloseIconBtn) clickNativeBtn();
}

void NativeAdView::clickNativeTextGroup() {
    engine::Log::Message("点击文字");
    if (AdTextGroupBtn) clickNativeBtn();
}

void NativeAdView::onCallNativeClose() {
    Show(Root(), false);
    NewAdvert();
    Reset();
}

void NativeAdView::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("AdTextGroupBtn", AdTextGroupBtn);
    v("AdCloseIconBtn", AdCloseIconBtn);
    v("adId", adId);
    v("num", num);
}

// The card.

ADCanvasInfo::Media ADCanvasInfo::Slots() const {
    Media m{AdImageGroup.get(), AdImage.get(), AdSmallGroup.get(), AdSmallImage.get(), AdThreeGroup.get(), {},
            AdVideoGroup.get(), Advideo.get()};
    for (const auto& image : AdThreeImages) m.threeImages.push_back(image.get());
    return m;
}

void ADCanvasInfo::Start() {
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
        engine::Canvas* root = RootCanvas(transform());
        const bool landscape = root->referenceResolution.x > root->referenceResolution.y;
        canvas->referenceResolution = landscape ? engine::Vector2{1024, 576} : engine::Vector2{576, 1024};
    }
}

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

// The icon view.

ADCanvasIconInfo::Media ADCanvasIconInfo::Slots() const {
    Media m{Icon_AdImageGroup.get(), Icon_AdImage.get(),      Icon_AdSmallGroup.get(),
            Icon_AdSmallImage.get(), Icon_AdThreeGroup.get(), {},
            Icon_AdVideoGroup.get(), Icon_Advideo.get()};
    for (const auto& image : Icon_AdThreeImages) m.threeImages.push_back(image.get());
    return m;
}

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
    const float w = rect.sizeDelta.x / 2, h = rect.sizeDelta.y / 2;
    engine::Vector2 anchor{0.5f, 0.5f};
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
    const engine::Vector2 screen = root ? root->referenceResolution : engine::Vector2{1920, 1080};
    for (engine::GameObject* go : {Icon_NativeAd.get(), Icon_miniAD.get()})
        if (go)
            if (auto* rect = go->GetComponent<engine::RectTransform>())
                positionAssay(*rect, data.icon, screen);
    engine::Log::Message(VobNaviteAdData::IconText(data.icon));
    AdTextGroupBtn = data.config.isTextBtn;
    AdCloseIconBtn = data.config.closeBgBtn;
    if (data.icon.type == 2) {
        LayOutClose(Icon_miniAdCloseBtn.get(), data.config);
        const std::string url = !item.icon.empty()        ? item.icon
                                : item.imgUrlList.empty() ? std::string()
                                                          : item.imgUrlList.front();
        LoadPicture(Icon_miniAdImage.get(), url);
        Show(Icon_miniAD.get(), true);
    } else {
        LayOutClose(Icon_AdCloseBtn.get(), data.config);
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

void QADMask::Start() {
    if (engine::GameObject* v = View.get()) v->SetActive(false);
}

void QADMask::Show(const std::string&) {
    if (engine::GameObject* v = View.get()) v->SetActive(false);
}

void QADMask::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("View", View);
}

}  // namespace MyAd
