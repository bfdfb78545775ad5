/*
 * Runs the parts of an advert's life that the card and icon views share. ShowMedia picks a picture
 * group by creative type and starts the downloads, each tagged with the current advert number;
 * closing raises that number, so a late picture is dropped instead of painted. Clicks and closes
 * are sent to the host through Report, whose operation name starts with the view's own prefix. The
 * derived view supplies its objects through Media, Root and Reset.
 */
#include "host/NativeAdView.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/ui/Canvas.h"
#include "host/AdPicture.h"
#include "host/ClientIdeSystem.h"

namespace MyAd {

namespace {

// Creative types 102 to 109 lay out as 2 to 9.
int Layout(int creativeType) {
    // 107 becomes 7 and a plain 7 stays 7, so both numberings share one switch; 200 and above pass
    // through unchanged.
    return creativeType >= 100 && creativeType < 200 ? creativeType - 100 : creativeType;
}

}  // namespace

void NativeAdView::Show(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

engine::Canvas* NativeAdView::RootCanvas(engine::Transform* t) {
    engine::Canvas* root = nullptr;
    // Keeps climbing after a match, so the last canvas found, the topmost, wins. Gives null when
    // neither the object nor a parent has one.
    for (; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) root = c;
    return root;
}

std::string NativeAdView::Logged(const std::string& text) {
    return engine::PrintableExcerpt(text);
}

void NativeAdView::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

void NativeAdView::HideMedia(const Media& m) {
    Show(m.imageGroup, false);
    Show(m.smallGroup, false);
    Show(m.threeGroup, false);
    Show(m.videoGroup, false);
    // Clearing the sprites keeps the previous advert's pictures from showing when a group is used
    // again.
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
            // The address is checked before anything is shown, so a false result leaves the group
            // as it was.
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
            // Unlike the other picture layouts, a missing address still counts as success here;
            // the group just stays hidden.
            if (first.empty()) return true;
            LoadPicture(m.smallImage, first);
            Show(m.smallGroup, true);
            return true;
        case 8: {
            if (item.imgUrlList.empty()) return false;
            // The first picture also goes to the group's own image, if it has one. With four
            // addresses and three slots that makes one download here and three below, and the
            // fourth address is only mentioned in the warning.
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
            // Other types need no picture, so the advert can be shown with its texts alone.
            return true;
    }
}

void NativeAdView::LayOutClose(engine::GameObject* closeBtn, const VobADConfig& config) {
    if (!closeBtn) return;
    if (auto* rect = closeBtn->GetComponent<engine::RectTransform>()) {
        rect->sizeDelta = {static_cast<float>(config.closeBtnWidth),
                           static_cast<float>(config.closeBtnHeight)};
        // The vertical offset changes sign: a closePosY of 20 places the button at -20.
        rect->set_anchoredPosition(
            {static_cast<float>(config.closePosX), -static_cast<float>(config.closePosY)});
    }
    if (auto* image = closeBtn->GetComponent<engine::Image>())
        image->color = engine::Color(0, 1, 34 / 255.f, config.isTest ? 120 / 255.f : 0);
}

void NativeAdView::LoadPicture(engine::Image* target, const std::string& url) {
    if (!target) return;
    // Counted before the address is checked, so refused and failed pictures are included.
    ++num;
    // One download a picture, bound to this view so nothing paints after it is gone.
    Download(engine::Ref<engine::Image>(target), url, advert_).Forget();
}

// The text and the target are taken by value because the coroutine outlives the call that started
// it.
engine::Task<> NativeAdView::Download(engine::Ref<engine::Image> target, std::string url, int advert) {
    const bool verbose = VerboseDownloads();
    if (verbose) engine::Log::Message("开始加载图片" + Logged(url));
    std::string why;
    // A refused address ends here with its reason logged, before any request is made.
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
    // With the prefix "icon_", a click goes out as "icon_reportAdClick".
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
    // Reset clears what is already painted, while the new number stops downloads still under way
    // from filling the emptied view.
    NewAdvert();
    Reset();
    Report("reportAdclose");
}

void NativeAdView::clickNativeCloseBg() {
    engine::Log::Message("点击关闭");
    // When the flag is set, a tap on the close background counts as an advert click, subject to
    // the adId check in clickNativeBtn. The text group follows the same rule with its own flag.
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

}  // namespace MyAd
