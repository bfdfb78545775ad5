#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// From the start window into the level through the windows, under the shipped menu script.
namespace {

std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/" + name;
}

// A data folder as on a first launch: the privacy consent of an earlier run is not there.
std::string FreshData(const std::string& name) {
    std::filesystem::remove_all(Work(name));
    return Work(name);
}

struct RunResult {
    int code = -1;  // the exit status, -1 when the runner did not exit
    std::string log;
    nlohmann::json dump;  // discarded when no dump was written
};

// The runner from the first scene under `script` for `seconds` of game time in the data folder
// `data`, its dump (every `every` frames too, when given) and output kept under `name`.
RunResult PlayFromStart(const std::string& name, const std::string& script, const std::string& seconds,
                        const std::string& data, int every = 0) {
    const std::string dump = Work(name + ".json"), out = Work(name + ".log");
    std::remove(dump.c_str());
    const std::string cmd = std::string(GRIMHOLD_EXE) + " play --input " + script + " --seconds " + seconds +
                            " --seed 1 --data-dir " + data + " --dump " + dump +
                            (every > 0 ? " --dump-every " + std::to_string(every) : std::string()) + " > " +
                            out + " 2>&1";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    r.log = text.str();
    std::ifstream in(dump);
    r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

bool IsOpen(const nlohmann::json& dump, const std::string& window) {
    const nlohmann::json* o = Find(dump, "UICanvas/Level1/" + window + "(Clone)");
    return o && (*o)["components"][window]["isOpen"].get<bool>();
}

TEST(MenuPlay, StartClickLoadsTheLevelWhereTheHudJumpsAndPauses) {
    const RunResult run = PlayFromStart("menu", std::string(CONTENT_DIR) + "/Scripts/menu-to-ossery.txt",
                                        "12", FreshData("menu-data"), 15);
    ASSERT_EQ(run.code, 0) << run.log;
    const nlohmann::json& d = run.dump;
    ASSERT_TRUE(d.is_object());

    EXPECT_EQ(d["scene"], "Ossery");
    EXPECT_TRUE(IsOpen(d, "UIPlayerMain"));
    EXPECT_FALSE(IsOpen(d, "UIStart"));
    EXPECT_FALSE(IsOpen(d, "UIPause"));
    // The pause stopped game time for about 1.5 s of the 12 (half a second after it opened until
    // the resume click).
    EXPECT_NEAR(d["time"].get<double>(), 10.5, 0.1);

    bool loadingShown = false, jumped = false, startedInMenu = false;
    for (const auto& h : d["history"]) {
        double t = h["time"].get<double>();
        if (h["scene"] == "MainMenu" && t < 0.5) startedInMenu = true;
        if (const nlohmann::json* l = Find(h, "UICanvas/Level4/UILoading(Clone)"))
            loadingShown = loadingShown || (*l)["components"]["UILoading"]["isOpen"].get<bool>();
        if (const nlohmann::json* p = Find(h, "Player"); p && t > 6.0 && t < 7.0)
            jumped = jumped || (*p)["position"][1].get<float>() > 0.5f;
    }
    EXPECT_TRUE(startedInMenu);
    EXPECT_TRUE(loadingShown);
    EXPECT_TRUE(jumped) << "the HUD's jump button did not make the player jump";

    // The privacy dialog over the start window until it is agreed to; the menu's advert buttons
    // as the loopback host's channel switches them; the advert the pause asked for, closed.
    bool dialogFirst = false, dialogAfter = false, menuButtons = false;
    for (const auto& h : d["history"]) {
        const double t = h["time"].get<double>();
        const nlohmann::json* dialog = Find(h, "PrivacyCanvas/QPrivacyPolicy");
        if (dialog && t < 0.3) dialogFirst = (*dialog)["active"].get<bool>();
        if (dialog && t > 0.4) dialogAfter = dialogAfter || (*dialog)["active"].get<bool>();
        if (const nlohmann::json* more = Find(h, "ADMenuCanvas/MoreGame"); more && t > 0.6) {
            menuButtons = (*more)["active"].get<bool>() &&
                          (*Find(h, "ADMenuCanvas/YsclBtn"))["active"].get<bool>() &&
                          (*Find(h, "ADMenuCanvas/ShowLogout"))["active"].get<bool>() &&
                          !(*Find(h, "ADMenuCanvas/AdIcon"))["active"].get<bool>();
            EXPECT_EQ((*Find(h, "ADMenuCanvas/Email"))["components"]["Text"]["text"],
                      "客服邮箱:service@grimhold.test");
        }
    }
    EXPECT_TRUE(dialogFirst);
    EXPECT_FALSE(dialogAfter);
    EXPECT_TRUE(menuButtons);
    const std::string& text = run.log;
    const size_t shown = text.find("Host call: reportAdShow \"loopback-103-");
    ASSERT_NE(shown, std::string::npos) << text;
    EXPECT_NE(text.find("Host call: reportAdclose \"loopback-103-", shown), std::string::npos) << text;
    EXPECT_FALSE((*Find(d, "ADCanvasInfo/NativeAd"))["active"].get<bool>());
    EXPECT_EQ(text.find("is covered by"), std::string::npos) << text;
}

// The developer console stands in the level's own canvas (not the menu's kept one), so it is there
// however the level was entered: its button slides the panel in and takes the keyboard, its cancel
// button slides it out.
TEST(MenuPlay, TheLevelsConsoleOpensAndClosesOnItsButtons) {
    std::ofstream(Work("console.txt")) << "0.3 click PrivacyCanvas/QPrivacyPolicy/AgreeBtn\n"
                                          "0.5 click UICanvas/Level1/UIStart(Clone)/StartBtn\n"
                                          "4.0 click PlayCanvas/UIConsole/Btn_Show\n"
                                          "4.5 click PlayCanvas/UIConsole/Panel/Btn_Cancel\n";
    const RunResult run = PlayFromStart("console", Work("console.txt"), "5", FreshData("console-data"), 6);
    ASSERT_EQ(run.code, 0) << run.log;
    const nlohmann::json& d = run.dump;
    ASSERT_TRUE(d.is_object());
    ASSERT_EQ(d["scene"], "Ossery");
    bool opened = false;
    for (const auto& h : d["history"]) {
        const nlohmann::json* console = Find(h, "PlayCanvas/UIConsole");
        const nlohmann::json* panel = Find(h, "PlayCanvas/UIConsole/Panel");
        if (!console || !panel) continue;
        opened = opened || ((*console)["components"]["UIConsole"]["swithUI"].get<bool>() &&
                            (*panel)["position"][0].get<float>() == -678.f);
    }
    EXPECT_TRUE(opened) << "the show button did not open the console";
    const nlohmann::json* console = Find(d, "PlayCanvas/UIConsole");
    ASSERT_TRUE(console);
    EXPECT_FALSE((*console)["components"]["UIConsole"]["swithUI"].get<bool>());
    EXPECT_FLOAT_EQ((*Find(d, "PlayCanvas/UIConsole/Panel"))["position"][0].get<float>(), -1240.f);
    EXPECT_TRUE((*Find(d, "PlayCanvas/UIConsole/Btn_Show"))["active"].get<bool>());
}

TEST(MenuPlay, TheTipFadesAndTheStartUpChainRunsBeforeTheStartClick) {
    const RunResult run =
        PlayFromStart("menu-start-up", std::string(CONTENT_DIR) + "/Scripts/menu-after-start-up.txt", "7",
                      FreshData("menu-start-up-data"), 10);
    const std::string& log = run.log;
    ASSERT_EQ(run.code, 0) << log;
    const nlohmann::json& d = run.dump;
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["scene"], "Ossery");
    EXPECT_TRUE(IsOpen(d, "UIPlayerMain"));

    // The five steps in order, all before the start click opened the loading window.
    size_t at = 0;
    for (int i = 1; i <= 5; ++i) {
        size_t next = log.find("初始化完毕" + std::to_string(i), at);
        ASSERT_NE(next, std::string::npos) << "step " << i << " missing:\n" << log;
        at = next;
    }
    float midAlpha = -1;
    bool hiddenAfterFade = false;
    for (const auto& h : d["history"]) {
        double t = h["time"].get<double>();
        const nlohmann::json* tip = Find(h, "UICanvas/UITip");
        if (!tip) continue;
        if (t > 0.9 && t < 1.1) midAlpha = (*tip)["components"]["Image"]["color"][3].get<float>();
        if (t > 4.2 && t < 4.5) hiddenAfterFade = !(*tip)["active"].get<bool>();
        if (const nlohmann::json* l = Find(h, "UICanvas/Level4/UILoading(Clone)")) {
            EXPECT_FALSE(t < 4.5 && (*l)["components"]["UILoading"]["isOpen"].get<bool>()) << t;
        }
    }
    EXPECT_GT(midAlpha, 0.05f);
    EXPECT_LT(midAlpha, 0.95f);
    EXPECT_TRUE(hiddenAfterFade);
}

// The settings window's sound switch, tapped on the start window, mutes the whole game: the
// buttons' clicks and, in the level, the snake's hiss.
TEST(MenuPlay, TheSoundSwitchOfTheSettingsSilencesTheClicksAndTheSnakesHissInTheLevel) {
    for (bool mute : {false, true}) {
        const std::string name = mute ? "menu-muted" : "menu-sound";
        const std::string script = Work(name + ".txt");
        std::ofstream(script) << "0.3 click PrivacyCanvas/QPrivacyPolicy/AgreeBtn\n"
                                 "0.5 click UICanvas/Level1/UIStart(Clone)/SettingBtn\n"
                              << (mute ? "1.0 click UICanvas/Level1/UISetting(Clone)/Sound\n" : "")
                              << "1.5 click UICanvas/Level1/UISetting(Clone)/CloseBtn\n"
                                 "2.0 click UICanvas/Level1/UIStart(Clone)/StartBtn\n";
        const RunResult run = PlayFromStart(name, script, "14", FreshData(name + "-data"));
        ASSERT_EQ(run.code, 0) << run.log;
        const nlohmann::json& d = run.dump;
        ASSERT_TRUE(d.is_object());
        EXPECT_EQ(d["scene"], "Ossery");
        int hisses = 0, clicks = 0;
        for (const auto& e : d["audio"]) {
            const std::string clip = e["clip"];
            const bool hiss = clip.find("SnakeHiss") != std::string::npos;
            const bool click = clip.find("CommonBtnClick") != std::string::npos;
            hisses += hiss;
            clicks += click;
            // The switch is tapped at 1.0 s; the clicks before it sound either way.
            if (hiss || (click && e["time"].get<double>() > 1.2)) {
                EXPECT_EQ(e["volume"].get<float>() == 0, mute) << name << ": " << e.dump();
            }
        }
        EXPECT_GE(hisses, 1) << name;
        EXPECT_EQ(clicks, 3) << name << " (settings, close and start)";
    }
}

// Each link of the privacy dialog over the start window opens its document in the viewer above it;
// the viewer closes again, and once the player agrees the dialog goes and a later launch skips it.
TEST(MenuPlay, ThePrivacyDialogsLinksOpenTheirDocumentsAndItsConsentIsKept) {
    const std::string data = FreshData("privacy-data");
    auto run = [&](const std::string& name, const std::string& lines) {
        const std::string script = Work(name + ".txt");
        std::ofstream(script) << lines;
        RunResult r = PlayFromStart(name, script, "1.2", data);
        EXPECT_EQ(r.code, 0) << r.log;
        EXPECT_EQ(r.log.find("is covered by"), std::string::npos) << r.log;
        return std::move(r.dump);
    };
    const std::string links = "PrivacyCanvas/QPrivacyPolicy/Links/";
    for (const char* link : {"第三方共享个人信息清单", "个人信息收集", "权限清单"}) {
        nlohmann::json d = run("privacy-link", "0.3 click " + links + link + "\n");
        ASSERT_TRUE(d.is_object()) << link;
        EXPECT_TRUE((*Find(d, "PrivacyCanvas/ShowInfo/Base"))["active"].get<bool>()) << link;
        EXPECT_EQ((*Find(d, "PrivacyCanvas/ShowInfo/Base/Title"))["components"]["Text"]["text"], link);
        EXPECT_NE((*Find(d, "PrivacyCanvas/ShowInfo/Base/Scroll/Content"))["components"]["Text"]["text"], "");
    }
    nlohmann::json d = run("privacy-agree", "0.3 click " + links +
                                                "权限清单\n0.6 click PrivacyCanvas/ShowInfo/Base/CloseBtn\n"
                                                "0.9 click PrivacyCanvas/QPrivacyPolicy/AgreeBtn\n");
    ASSERT_TRUE(d.is_object());
    EXPECT_FALSE((*Find(d, "PrivacyCanvas/ShowInfo/Base"))["active"].get<bool>());
    EXPECT_FALSE((*Find(d, "PrivacyCanvas/QPrivacyPolicy"))["active"].get<bool>());
    d = run("privacy-later", "");
    ASSERT_TRUE(d.is_object());
    EXPECT_FALSE((*Find(d, "PrivacyCanvas/QPrivacyPolicy"))["active"].get<bool>()) << "asked once only";
}

}  // namespace
