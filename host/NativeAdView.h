#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/VobNaviteAdData.h"

namespace MyAd {

// What the card and icon views share: the media groups filled by the advert's creative type, the
// picture downloads, the click rules and the reports to the host. Each view names its own objects.
class NativeAdView : public engine::Behaviour {
public:
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;
    int num = 0;  // picture downloads started

    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    // Hides the view and resets it, without a report.
    void onCallNativeClose();

    void Fields(engine::FieldVisitor& v) override;

protected:
    struct Media {
        engine::GameObject* imageGroup = nullptr;
        engine::Image* image = nullptr;
        engine::GameObject* smallGroup = nullptr;
        engine::Image* smallImage = nullptr;
        engine::GameObject* threeGroup = nullptr;
        std::vector<engine::Image*> threeImages;
        engine::GameObject* videoGroup = nullptr;
        engine::Image* video = nullptr;
    };

    // "" for the card, "icon_" for the icon view.
    virtual const char* ReportPrefix() const = 0;
    // The object the close button hides.
    virtual engine::GameObject* Root() const = 0;
    // Empties every text and picture and hides the groups.
    virtual void Reset() = 0;
    // Card view: every step logged; icon view: errors only.
    virtual bool VerboseDownloads() const = 0;

    static void HideMedia(const Media& m);
    // Fills the media by creative type; false when the advert cannot be shown (a required picture
    // address is missing).
    bool ShowMedia(const Media& m, const VobNaviteAdItem& item);
    // Close button size, position and (in test mode) visible colour.
    static void LayOutClose(engine::GameObject* closeBtn, const VobADConfig& config);
    void Report(const char* event);
    // A new advert: later downloads of older ones no longer paint.
    void NewAdvert() { ++advert_; }
    void LoadPicture(engine::Image* target, const std::string& url);
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    static void Show(engine::GameObject* go, bool active);
    // The screen is the root canvas's rectangle.
    static engine::Canvas* RootCanvas(engine::Transform* t);
    // Host text made printable and cut to a log line's length.
    static std::string Logged(const std::string& text);

private:
    engine::Task<> Download(engine::Ref<engine::Image> target, std::string url, int advert);
    int advert_ = 0;
};

}  // namespace MyAd
