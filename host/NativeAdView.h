#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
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

private:
    engine::Task<> Download(engine::Ref<engine::Image> target, std::string url, int advert);
    int advert_ = 0;
};

// The full native-advert card.
class ADCanvasInfo : public NativeAdView {
public:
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
    void showNativeAD(const VobNaviteAdData& data, const std::string& text);
    void Func();
    void Fields(engine::FieldVisitor& v) override;

protected:
    const char* ReportPrefix() const override { return ""; }
    engine::GameObject* Root() const override { return NativeAd.get(); }
    void Reset() override;
    bool VerboseDownloads() const override { return true; }

private:
    Media Slots() const;
};

// The small icon, or a card placed at a screen edge.
class ADCanvasIconInfo : public NativeAdView {
public:
    engine::Ref<engine::GameObject> Icon_NativeGroup;
    engine::Ref<engine::GameObject> Icon_miniAD;
    engine::Ref<engine::Image> Icon_miniAdImage;
    engine::Ref<engine::GameObject> Icon_miniAdCloseBtn;
    engine::Ref<engine::Image> Icon_miniAdCloseIcon;
    engine::Ref<engine::GameObject> Icon_NativeAd;
    engine::Ref<engine::GameObject> Icon_AdImageGroup;
    engine::Ref<engine::Image> Icon_AdImage;
    engine::Ref<engine::GameObject> Icon_AdTextGroup;
    engine::Ref<engine::GameObject> Icon_AdSmallGroup;
    engine::Ref<engine::Image> Icon_AdSmallImage;
    engine::Ref<engine::GameObject> Icon_AdThreeGroup;
    std::vector<engine::Ref<engine::Image>> Icon_AdThreeImages;
    engine::Ref<engine::GameObject> Icon_AdVideoGroup;
    engine::Ref<engine::Image> Icon_Advideo;
    engine::Ref<engine::GameObject> Icon_AdCloseBtn;
    engine::Ref<engine::Image> Icon_AdCloseIcon;
    engine::Ref<engine::Text> Icon_AdSourceText;
    engine::Ref<engine::Text> Icon_AdTitle;

    void showNativeAD(const VobNaviteAdData& data, const std::string& text);
    void setIconShow(bool show);
    // Anchors `rect` at the record's edge with its offsets, kept inside the screen.
    static void positionAssay(engine::RectTransform& rect, const VobIconAd& icon, engine::Vector2 screen);
    void Fields(engine::FieldVisitor& v) override;

protected:
    const char* ReportPrefix() const override { return "icon_"; }
    engine::GameObject* Root() const override { return Icon_NativeGroup.get(); }
    void Reset() override;
    bool VerboseDownloads() const override { return false; }

private:
    Media Slots() const;
};

// A mask that stays hidden.
class QADMask : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> View;
    void Start() override;
    void Show(const std::string&);
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace MyAd
