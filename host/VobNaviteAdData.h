#pragma once
#include <string>
#include <vector>

namespace MyAd {

// The close button's layout and the click rules of a native advert.
struct VobADConfig {
    bool closeBgBtn = false;
    bool isTest = false;
    bool isTextBtn = false;
    int closeBtnWidth = 0;
    int closeBtnHeight = 0;
    int closePosX = 0;
    int closePosY = 0;  // grows downwards
};

struct VobNaviteAdItem {
    std::string adId;
    std::string title;
    std::string desc;
    std::string source;
    std::string icon;
    std::vector<std::string> imgUrlList;
    std::vector<std::string> videoUrlList;
    std::vector<std::string> videoRatio;
    std::string logoUrl;
    std::string clickBtnTxt;
    int creativeType = 0;
    int interactionType = 0;
};

// Where the icon view sits on the screen.
struct VobIconAd {
    int type = 0;  // 2: a small icon; anything else: a card
    std::string horizontal;
    std::string vertical;
    int horizontal_num = 0;
    int vertical_num = 0;
};

// A native advert as the host sends it, as JSON keyed by these field names.
struct VobNaviteAdData {
    std::vector<VobNaviteAdItem> adList;
    int code = 0;  // 200: the record carries an advert
    VobADConfig config;
    VobIconAd icon;

    // Limits on what a record may carry; a record beyond them is refused whole.
    static constexpr size_t kMaxBytes = 256 * 1024;
    static constexpr size_t kMaxAdverts = 16;
    static constexpr size_t kMaxUrls = 16;

    // Reads a record. Missing keys keep their defaults; text that is not a JSON object, a value of
    // the wrong type, or a record beyond the limits is refused with `error` set.
    static bool FromJson(const std::string& text, VobNaviteAdData& out, std::string& error);
    // The config and icon records as JSON text, for the log.
    static std::string ConfigText(const VobADConfig& config);
    static std::string IconText(const VobIconAd& icon);
};

}  // namespace MyAd
