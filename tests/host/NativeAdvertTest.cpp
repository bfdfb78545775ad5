/*
 * Follows a native advert from the host's JSON record to the card or icon on screen and back to
 * the host as reports. The first two tests check the record parser and the picture checks alone,
 * without a world. The others post messages through the bridge to views instantiated from the
 * shipped templates, run a few frames for the downloads, then compare active objects, sprites and
 * recorded calls. The recorded calls add up over a test, so a test clears them when an earlier
 * step has already reported something.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "HostFixture.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "host/ADCanvasIconInfo.h"
#include "host/ADCanvasInfo.h"
#include "host/AdPicture.h"
#include "host/VobNaviteAdData.h"

using MyAd::ADCanvasIconInfo;
using MyAd::ADCanvasInfo;
using MyAd::VobNaviteAdData;
using Call = engine::RecordingHost::Call;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Unknown keys such as "extra" are accepted, while a known key of the wrong type refuses the whole
// record. The refusal names the field by its path, for example adList[0].title.
TEST(AdvertRecord, ReadsTheHostsRecordAndRefusesMalformedOnes) {
    VobNaviteAdData d;
    std::string error;
    ASSERT_TRUE(VobNaviteAdData::FromJson(
        R"({"code":200,"adList":[{"adId":"a","imgUrlList":["https://x/1.png"],"creativeType":102,"extra":1}],
            "config":{"isTest":true,"closePosY":9},"icon":{"type":2,"horizontal":"left"}})",
        d, error))
        << error;
    EXPECT_EQ(d.code, 200);
    ASSERT_EQ(d.adList.size(), 1u);
    EXPECT_EQ(d.adList[0].imgUrlList, std::vector<std::string>{"https://x/1.png"});
    EXPECT_EQ(d.adList[0].creativeType, 102);
    EXPECT_TRUE(d.config.isTest);
    EXPECT_EQ(d.config.closePosY, 9);
    EXPECT_EQ(d.icon.horizontal, "left");

    std::string manyUrls = R"({"adList":[{"imgUrlList":[)";
    // Seventeen addresses, one above the limit of 16. The comma goes in front of every entry but
    // the first, which keeps the text valid JSON, so the count alone causes the refusal.
    for (int i = 0; i < 17; ++i) manyUrls += std::string(i ? "," : "") + "\"u\"";
    manyUrls += "]}]}";
    // Each text breaks one rule, and mention is the part of the error that identifies it. 1e20 is
    // a whole number in value but does not fit the field. The last text is one byte over
    // kMaxBytes, and its message shows that the size is what gets reported, not the missing JSON
    // object.
    const struct {
        std::string text;
        const char* mention;
    } bad[] = {
        {"[]", "not a JSON object"},
        {"{", "not a JSON object"},
        {R"({"code":"200"})", "\"code\" is not a whole number"},
        {R"({"code":1e20})", "\"code\""},
        {R"({"adList":{}})", "\"adList\" is not a list"},
        {R"({"adList":[3]})", "not an object"},
        {R"({"adList":[{"title":5}]})", "\"adList[0].title\" is not a text"},
        {R"({"adList":[{"imgUrlList":[1]}]})", "imgUrlList"},
        {manyUrls, "more than 16"},
        {R"({"config":{"isTest":1}})", "\"config.isTest\" is not true or false"},
        {R"({"icon":[]})", "\"icon\" is not an object"},
        {std::string(VobNaviteAdData::kMaxBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : bad) {
        VobNaviteAdData out;
        // A marker value: a parser that filled the output before it had checked everything would
        // overwrite the 7.
        out.code = 7;
        error.clear();
        EXPECT_FALSE(VobNaviteAdData::FromJson(c.text, out, error)) << c.text.substr(0, 60);
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
        EXPECT_EQ(out.code, 7);  // untouched
    }
}

// The scheme is compared without regard to case, and a file address must also name an existing
// file below one of the two folders. Both folders are set before the first check because the
// answer depends on them.
TEST(AdvertPicture, OnlyHttpsAndFileAddressesBelowTheContentAndDataFoldersAreFetched) {
    const fs::path data = fs::temp_directory_path() / ("grimhold-adpic-" + std::to_string(::getpid()));
    fs::create_directories(data / "ads");
    // The file has to exist for its row to pass: missing.png in the same folder is refused.
    std::ofstream(data / "ads/a.png") << "x";
    engine::Application::set_persistentDataPath(data.string());
    engine::Application::set_contentPath(CONTENT_DIR);
    const std::string inData = "file://" + (data / "ads/a.png").string();
    const std::string inContent = "file://" + std::string(CONTENT_DIR) + "/Resources/Host/LoopbackAdvert.png";
    // The row with ../../../ starts below the data folder as text but leaves it once resolved.
    // With a temporary folder of /tmp, the three steps up from ads end at the root, so a plain
    // prefix comparison would wrongly accept it.
    const struct {
        std::string url;
        bool allowed;
    } cases[] = {{"https://cdn/a.png", true},
                 {"HTTPS://cdn/a.png", true},
                 {inData, true},
                 {inContent, true},
                 {"FILE://" + (data / "ads/a.png").string(), true},
                 {"file:///etc/passwd", false},
                 {"file://" + (data / "ads/../../../etc/passwd").string(), false},
                 {"file://" + (data / "ads/missing.png").string(), false},
                 {"http://cdn/a.png", false},
                 {"ftp://cdn/a.png", false},
                 {"/tmp/a.png", false},
                 {"", false},
                 {"javascript:x", false}};
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(MyAd::AdPicture::Allowed(c.url, why), c.allowed) << c.url << ": " << why;
    }
    // Only the bytes of a picture count as one.
    EXPECT_TRUE(MyAd::AdPicture::IsPicture("\x89PNG\r\n\x1a\n...."));
    EXPECT_TRUE(MyAd::AdPicture::IsPicture("\xFF\xD8\xFF\xE0"));
    EXPECT_TRUE(MyAd::AdPicture::IsPicture("GIF89a"));
    // The length of 16 is given because the literal contains zero bytes; without it the string
    // would end after the fifth character and lose the WEBP mark.
    EXPECT_TRUE(MyAd::AdPicture::IsPicture(std::string("RIFF\x10\0\0\0WEBPVP8 ", 16)));
    EXPECT_FALSE(MyAd::AdPicture::IsPicture("root:x:0:0:root:/root:/bin/bash"));
    // RIFF is a container shared with sound files, so the first four bytes are not enough: the
    // form name at offset 8 decides.
    EXPECT_FALSE(MyAd::AdPicture::IsPicture(std::string("RIFF\x10\0\0\0WAVE", 12)));
    EXPECT_FALSE(MyAd::AdPicture::IsPicture(""));
    fs::remove_all(data);
}

// Both advert views under one 1000 x 600 canvas, with the bridge in place and two small pictures
// on disk. The icon test's expected positions are worked out from that canvas size.
class NativeAdvertTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Needed before Open, which loads the view templates from the content folder.
        engine::Application::set_contentPath(CONTENT_DIR);
        MakeBridge();
        // Drops whatever was recorded while the bridge was being created, so tests compare with
        // calls of their own.
        host->calls.clear();
        engine::GameObject* screen = world.CreateGameObject("Screen");
        screen->AddComponent<engine::Canvas>()->referenceResolution = {1000, 600};
        screen->AddComponent<engine::RectTransform>();
        card = Open<ADCanvasInfo>("ADCanvasInfo", screen);
        icon = Open<ADCanvasIconInfo>("ADCanvasIconInfo", screen);
        pictureA = Picture("a.png", 100);
        pictureB = Picture("b.png", 100);
    }
    template <class View>
    View* Open(const std::string& name, engine::GameObject* parent) {
        auto tmpl = engine::Resources::Load<engine::GameObjectTemplate>("UI/" + name);
        EXPECT_NE(tmpl, nullptr);
        // Instantiated below the screen, so the view's rectangles are laid out against the canvas.
        // A missing template has only been recorded as a failure at this point; the run does not
        // stop before this line.
        engine::GameObject* go = tmpl->Instantiate(parent->transform());
        return go->GetComponent<View>();
    }
    // A PNG of `bytes` bytes in the data folder, as a file address.
    std::string Picture(const std::string& name, size_t bytes) {
        const std::string path = (dataDir / name).string();
        // The signature and the start of the header chunk, 24 bytes: 8 of signature, 4 of length,
        // 4 of chunk name, then a width of 16 and a height of 8. The explicit length keeps the
        // zero bytes.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x08", 24);
        // Pads to the wanted size, and the max keeps a small request from cutting the header.
        // Asking for 100 appends 76 filler bytes.
        png.resize(std::max(bytes, png.size()), 'p');
        std::ofstream(path, std::ios::binary) << png;
        return "file://" + path;
    }
    static std::string Record(int creativeType, std::vector<std::string> urls,
                              const std::string& adId = "ad1", json icon = json::object()) {
        // One advert per record, with the outer braces making adList an array of one object. Keys
        // left out here, such as isTest and closeBgBtn, reach the views as the parser's defaults,
        // and the click test relies on that.
        return json{{"code", 200},
                    {"adList",
                     {{{"adId", adId},
                       {"title", "T"},
                       {"source", "S"},
                       {"clickBtnTxt", "B"},
                       {"imgUrlList", urls},
                       {"creativeType", creativeType}}}},
                    {"config", {{"isTextBtn", true}, {"closeBtnWidth", 50}, {"closeBtnHeight", 40}}},
                    {"icon", icon}}
            .dump();
    }
    // Four frames in all: one inside Answer to deliver the message, then three for the downloads.
    // A test that needs a download still pending has to post to the bridge itself.
    void Send(const std::string& method, const std::string& record) {
        Answer(method, record);
        world.StepFrames(3);  // the picture downloads
    }
    bool Shown() const { return card->NativeAd->activeSelf(); }
    std::shared_ptr<engine::Asset> Sprite(const engine::Ref<engine::Image>& image) const {
        return image->sprite;
    }

    ADCanvasInfo* card = nullptr;
    ADCanvasIconInfo* icon = nullptr;
    std::string pictureA, pictureB;
};

// A type that needs a picture shows nothing and reports nothing when it has no address, while the
// small image and unknown types fall back to the texts with no media group. An empty string in the
// list counts as no address.
TEST_F(NativeAdvertTest, EachCreativeTypeShowsItsMediaOrNothing) {
    struct Case {
        const char* name;
        int type;
        std::vector<std::string> urls;
        bool shown;
        const char* group;  // the media group shown, or null
    } cases[] = {
        {"texts only", 5, {}, true, nullptr},
        {"big image", 2, {"A"}, true, "AdImageGroup"},
        {"big image 104", 104, {"A"}, true, "AdImageGroup"},
        {"big image without address", 2, {""}, false, nullptr},
        {"big image without list", 3, {}, false, nullptr},
        {"video", 9, {"A"}, true, "AdVideoGroup"},
        {"small image", 7, {"A"}, true, "AdSmallGroup"},
        {"small image without address", 7, {}, true, nullptr},
        {"three pictures", 8, {"A", "B"}, true, "AdThreeGroup"},
        {"three pictures without list", 8, {}, false, nullptr},
        {"unknown type", 42, {"A"}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a hidden card. The calls are cleared after the close, so nothing
        // the close records is mixed into the row's reports.
        card->onCallNativeClose();
        host->calls.clear();
        std::vector<std::string> urls;
        // The letters stand for the two picture files made in SetUp; other entries, here the empty
        // string, are passed on as they are.
        for (const std::string& u : c.urls) urls.push_back(u == "A" ? pictureA : u == "B" ? pictureB : u);
        Send("callNaviteData", Record(c.type, urls));
        EXPECT_EQ(Shown(), c.shown);
        const std::vector<Call> reports =
            c.shown ? std::vector<Call>{{"reportAdShow", "ad1"}} : std::vector<Call>{};
        EXPECT_EQ(host->calls, reports);
        // The four groups are checked by their own active flag, so one left on from an earlier row
        // is noticed even when the card is hidden. The null test on group comes first because
        // strcmp must not receive a null pointer.
        for (const char* g : {"AdImageGroup", "AdSmallGroup", "AdThreeGroup", "AdVideoGroup"})
            EXPECT_EQ(card->NativeAd->transform()->Find(g)->gameObject()->activeSelf(),
                      c.group && !strcmp(g, c.group))
                << g;
        if (c.shown) {
            EXPECT_EQ(card->AdTitle->text, "T");
        }
    }
}

TEST_F(NativeAdvertTest, PicturesAreFetchedOnceAndBoundedByTheViewsSlots) {
    Send("callNaviteData", Record(2, {pictureA}));
    // One address on a big image gives one fetch, so num counts fetches for the card.
    EXPECT_EQ(card->num, 1);
    ASSERT_NE(Sprite(card->AdImage), nullptr);
    EXPECT_EQ(Sprite(card->AdImage)->name, pictureA);
    card->onCallNativeClose();
    // Reset by hand so that the second advert is counted from zero.
    card->num = 0;
    // More addresses than the view has slots. The count below comes to 4, so the last two of the
    // five are not given a fetch of their own.
    std::vector<std::string> five(5, pictureB);
    Send("callNaviteData", Record(8, five));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(card->num, 1 + 3);  // the group's picture and its three slots
    for (const auto& image : card->AdThreeImages) EXPECT_NE(Sprite(image), nullptr);
}

TEST_F(NativeAdvertTest, ALateDownloadNeverPaintsANewerAdvert) {
    // Each case: an advert with a picture and, before its download completes, what follows it.
    struct Case {
        const char* name;
        std::string method, arg;
    } cases[] = {
        {"a newer advert without a picture", "callNaviteData", Record(5, {}, "new")},
        {"the host closing it", "hideNavite", ""},
    };
    // Posted straight to the bridge: Send would run frames in between and let the first download
    // finish, and then there would be no late result to test.
    auto& bridge = world.System<engine::HostBridge>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card->onCallNativeClose();
        bridge.Post("ClientIdeMessage", "callNaviteData", Record(2, {pictureA}, "old"));
        bridge.Post("ClientIdeMessage", c.method, c.arg);
        // The same number of frames as Send runs, enough for the old picture to have arrived had
        // it still been wanted.
        world.StepFrames(4);
        EXPECT_EQ(Sprite(card->AdImage), nullptr);
    }
    // A newer advert with its own picture shows that one.
    bridge.Post("ClientIdeMessage", "callNaviteData", Record(2, {pictureA}, "old"));
    // Here a sprite is expected, so its name has to show which of the two downloads was applied.
    bridge.Post("ClientIdeMessage", "callNaviteData", Record(2, {pictureB}, "new"));
    world.StepFrames(4);
    ASSERT_NE(Sprite(card->AdImage), nullptr);
    EXPECT_EQ(Sprite(card->AdImage)->name, pictureB);
}

// Picture addresses from the host that must not be read, or not read whole: each is refused with its
// reason in the log, at once (a FIFO never blocks the frame), and the advert still shows.
TEST_F(NativeAdvertTest, RefusedPicturesAreLoggedAndTheAdvertStillShows) {
    const std::string fifo = (dataDir / "fifo.png").string();
    // A FIFO with no writer: an ordinary blocking open for reading would wait here forever and
    // hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path toDevice = dataDir / "zero.png";
    // The link itself lies in the data folder and its target does not, so the result depends on
    // whether the link is resolved before the folder check.
    fs::create_symlink("/dev/zero", toDevice);
    std::ofstream(dataDir / "passwd.png") << "root:x:0:0:root:/root:/bin/bash\n";
    // The content folder can differ per row because the checks run in order. With the usual folder
    // the link to /dev/zero is refused for its place; with /dev as content folder it passes that
    // check and is then refused for not being a regular file.
    struct Case {
        const char* name;
        std::string url;
        std::string mentions;
        std::string content = CONTENT_DIR;  // the content folder for the case
    } cases[] = {
        {"remote without https", "http://cdn/a.png", "图片地址不是 https 或 file: http://cdn/a.png"},
        {"too large", Picture("big.png", MyAd::AdPicture::kMaxBytes + 1), "larger than the 2 MiB"},
        {"missing", "file:///no/such.png", "图片文件无法打开"},
        {"a FIFO", "file://" + fifo, "is not a regular file"},
        {"a device", "file:///dev/zero", "is not a regular file", "/dev"},
        {"a link to a device", "file://" + toDevice.string(), "不在内容或数据文件夹中"},
        {"a link to a device in the folder", "file://" + toDevice.string(), "is not a regular file", "/dev"},
        {"outside the folders", "file:///etc/passwd", "不在内容或数据文件夹中: file:///etc/passwd"},
        {"out by ..", "file://" + (dataDir / "../../etc/passwd").string(), "不在内容或数据文件夹中"},
        {"not a picture", "file://" + (dataDir / "passwd.png").string(), "不是图片"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::set_contentPath(c.content);
        // Cleared per row so that a reason logged for an earlier address cannot satisfy this one.
        log.Clear();
        Send("callNaviteData", Record(2, {c.url}));
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Sprite(card->AdImage), nullptr);
        EXPECT_TRUE(Logged(c.mentions)) << log.Dump();
    }
    engine::Application::set_contentPath(CONTENT_DIR);
    // A picture in the data folder still loads.
    Send("callNaviteData", Record(2, {pictureA}));
    EXPECT_NE(Sprite(card->AdImage), nullptr);
}

// Covers a code other than 200, an empty list, an absent list and broken JSON. The log is not
// cleared in between, so the two messages are looked for over all four records, not tied to one
// each.
TEST_F(NativeAdvertTest, RecordsThatShowNothingAreCheckedAndLogged) {
    Send("callNaviteData", R"({"code":500,"adList":[{"adId":"x"}]})");
    Send("callNaviteData", R"({"code":200,"adList":[]})");
    Send("callNaviteData", R"({"code":200})");
    Send("callNaviteData", "{broken");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(Logged("原生广告列表为空"));
    EXPECT_TRUE(Logged("原生加载失败"));
}

TEST_F(NativeAdvertTest, ClicksReportByTheRecordsRulesAndCloseHidesTheCard) {
    card->clickNativeBtn();  // no advert yet: logs only
    EXPECT_TRUE(host->calls.empty());
    Send("callNaviteData", Record(5, {}));
    // Removes the reportAdShow that showing the advert has just recorded, which leaves the clicks
    // alone for the comparison.
    host->calls.clear();
    card->clickNativeTextGroup();  // isTextBtn is set
    card->clickNativeCloseBg();    // closeBgBtn is not
    card->onNativeDownload();
    // Pressed through the template's button, so the binding to the close handler is tested
    // together with the handler.
    card->transform()->Find("NativeAd/AdCloseBtn")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(
        host->calls,
        (std::vector<Call>{{"reportAdClick", "ad1"}, {"startDownload", "ad1"}, {"reportAdclose", "ad1"}}));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(card->AdTitle->text, "");
    auto* close = card->AdCloseBtn->GetComponent<engine::RectTransform>();
    // The width of 50 comes from closeBtnWidth in the record, so the config is applied to the
    // card's layout.
    EXPECT_EQ(close->sizeDelta.x, 50);
    EXPECT_EQ(card->AdCloseBtn->GetComponent<engine::Image>()->color.a, 0);  // not test mode: invisible
}

// Type 1 uses the large icon view and type 2 the mini one, and showing the second hides the first.
// The offsets count inwards from the chosen edges and are limited so that the icon stays on the
// screen.
TEST_F(NativeAdvertTest, TheIconSitsAtItsEdgeInsideTheScreen) {
    Send("callIconNaviteData", Record(5, {}, "i1",
                                      {{"type", 1},
                                       {"horizontal", "right"},
                                       {"vertical", "bottom"},
                                       {"horizontal_num", 5000},
                                       {"vertical_num", 30}}));
    EXPECT_TRUE(icon->Icon_NativeGroup->activeSelf());
    EXPECT_TRUE(icon->Icon_NativeAd->activeSelf());
    EXPECT_EQ(host->calls, (std::vector<Call>{{"icon_reportAdShow", "i1"}}));
    auto* rect = icon->Icon_NativeAd->GetComponent<engine::RectTransform>();  // 400 x 300
    EXPECT_EQ(rect->anchorMin, (engine::Vector2{1, 0}));
    // The position is that of the icon's centre. The offset of 5000 is cut so that the centre
    // stays half a width, 200, from the far edge: 1000 - 200 = 800 to the left of the right edge.
    // Vertically it is half the height plus the offset, 150 + 30 = 180 up.
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{-(1000 - 200), 150 + 30}));

    Send("callIconNaviteData",
         Record(5, {pictureB}, "i2", {{"type", 2}, {"horizontal", "left"}, {"vertical", "top"}}));
    EXPECT_TRUE(icon->Icon_miniAD->activeSelf());
    EXPECT_FALSE(icon->Icon_NativeAd->activeSelf());
    ASSERT_NE(icon->Icon_miniAdImage->sprite, nullptr);
    EXPECT_EQ(icon->Icon_miniAdImage->sprite->name, pictureB);
    auto* mini = icon->Icon_miniAD->GetComponent<engine::RectTransform>();  // 120 x 120
    // No offsets in the record, so the centre lies half of 120 in from the left and from the top;
    // y is negative because it counts down from a top anchor.
    EXPECT_EQ(mini->anchoredPosition(), (engine::Vector2{60, -60}));

    Answer("IconSetActive", "false");
    EXPECT_FALSE(icon->Icon_NativeGroup->activeSelf());
    Answer("hideIconNavite", "");
    // Reads the mini view's own flag. Hiding the group above does not change that flag, so this
    // proves that the second message acted.
    EXPECT_FALSE(icon->Icon_miniAD->activeSelf());
}

// Runs on the plain fixture, where no view was opened. Hiding without a view has to be as harmless
// as showing.
TEST_F(HostFixture, WithNoViewsTheAdvertMessagesOnlyLog) {
    MakeBridge();
    for (const char* m : {"callNaviteData", "hideNavite", "hideIconNavite"}) Answer(m, R"({"code":200})");
    EXPECT_TRUE(Logged("请添加广告预制体"));
    EXPECT_TRUE(Logged("请添加ICON广告预制体"));
}

}  // namespace
