/*
 * Declares the icon view of a native advert: the scene references it fills and the overrides that
 * describe it to NativeAdView. The Icon_miniAD objects serve icon type 2, the Icon_NativeAd
 * objects the other types, and Icon_NativeGroup is the root for both.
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
    // Handed to the media helpers in list order.
    std::vector<engine::Ref<engine::Image>> Icon_AdThreeImages;
    engine::Ref<engine::GameObject> Icon_AdVideoGroup;
    engine::Ref<engine::Image> Icon_Advideo;
    engine::Ref<engine::GameObject> Icon_AdCloseBtn;
    engine::Ref<engine::Image> Icon_AdCloseIcon;
    engine::Ref<engine::Text> Icon_AdSourceText;
    engine::Ref<engine::Text> Icon_AdTitle;

    // The text is ignored here, while ADCanvasInfo logs it.
    void showNativeAD(const VobNaviteAdData& data, const std::string& text);
    // Switches the group alone; the advert's contents and adId stay, so it can be hidden and shown
    // again without a new record.
    void setIconShow(bool show);
    // Anchors `rect` at the record's edge with its offsets, kept inside the screen.
    static void positionAssay(engine::RectTransform& rect, const VobIconAd& icon, engine::Vector2 screen);
    void Fields(engine::FieldVisitor& v) override;

protected:
    // Sets these reports apart from those of the full card, whose prefix is empty.
    const char* ReportPrefix() const override { return "icon_"; }
    engine::GameObject* Root() const override { return Icon_NativeGroup.get(); }
    void Reset() override;
    bool VerboseDownloads() const override { return false; }

private:
    // Built anew on each call, so it reflects the references as they are at that moment.
    Media Slots() const;
};

}  // namespace MyAd
