// Whole play-throughs from the first scene: the start window, the loading window and the horror
// level to each of its endings, under the shipped scripts; each script run twice to the same log
// and dump.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "PlayUtil.h"

namespace {

using namespace e2e;
using nlohmann::json;
namespace fs = std::filesystem;

const char* kEscaped = "你 逃 出 升 天 ！";
const char* kEaten = "你成为了大蛇的食物！！";
const char* kAngry = "它生气了！！";
// The start click comes once the menu's start-up chain has run; the level is in from here on.
constexpr double kLevelIn = 5.5;

// Runs the runner from the first scene under a shipped script with the data folder `data`.
PlayResult PlayFromMenu(const std::string& name, const std::string& script, double seconds,
                        const std::string& data, int every = 30) {
    std::string dump = Work(name + ".json"), out = Work(name + ".log");
    std::remove(dump.c_str());
    std::ostringstream cmd;
    cmd << GRIMHOLD_EXE << " play --input " << CONTENT_DIR << "/Scripts/" << script << ".txt --seconds "
        << seconds << " --seed 1 --data-dir " << data << " --dump " << dump << " --dump-every " << every
        << " > " << out << " 2>&1";
    PlayResult r;
    int status = std::system(cmd.str().c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    r.output = text.str();
    std::ifstream in(dump);
    if (in) r.dump = json::parse(in, nullptr, false);
    return r;
}

std::string FreshFolder(const std::string& name) {
    std::string dir = Work(name);
    fs::remove_all(dir);
    return dir;
}

bool LoadingShown(const json& dump) {
    const json& loading = Component(dump, "UICanvas/Level4/UILoading(Clone)", "UILoading");
    return !loading.is_null() && loading["isOpen"].get<bool>();
}

// Active objects whose path is `path`.
int ActiveCount(const json& dump, const std::string& path) {
    int n = 0;
    for (const auto& o : dump["objects"]) n += o["path"] == path && o["active"].get<bool>();
    return n;
}

// The way in: the run starts in the menu, the loading window shows, and the level is in by
// kLevelIn with no outcome yet.
void CameThroughTheMenu(const PlayResult& r) {
    bool menuFirst = false, loading = false, calmOnEntry = false;
    for (const auto& s : Samples(r.dump)) {
        double t = s["time"];
        if (t < 1) menuFirst |= s["scene"] == "MainMenu";
        loading |= LoadingShown(s);
        if (t > kLevelIn && t < kLevelIn + 0.6 && s["scene"] == "Ossery")
            calmOnEntry = Outcome(s).empty() && BabyState(s) == kWait && MissionIdx(s) == 0;
    }
    EXPECT_TRUE(menuFirst);
    EXPECT_TRUE(loading);
    EXPECT_TRUE(calmOnEntry) << "the level was not entered as it starts";
}

void Escape(const PlayResult& r) {
    CameThroughTheMenu(r);
    EXPECT_EQ(r.dump["scene"], "Ossery");
    EXPECT_EQ(Outcome(r.dump), kEscaped);
    EXPECT_EQ(BabyState(r.dump), kWait);
    EXPECT_EQ(MissionIdx(r.dump), 0);
}

void Snake(const PlayResult& r) {
    CameThroughTheMenu(r);
    EXPECT_EQ(Outcome(r.dump), kEaten);
    EXPECT_EQ(BabyState(r.dump), kWait);
}

void WrongFood(const PlayResult& r) {
    CameThroughTheMenu(r);
    EXPECT_EQ(BabyState(r.dump), kFail);
    EXPECT_TRUE((*Object(r.dump, "Baby/DemoWing"))["active"].get<bool>());
    EXPECT_EQ(MissionIdx(r.dump), 0) << "a failure does not leave the mission";
    EXPECT_EQ(Outcome(r.dump), kAngry);
    // The baby rises for 1 s and waits 2 s more before the window opens; the game stops half a
    // second after that.
    for (const auto& s : Samples(r.dump)) {
        if (s["time"].get<double>() < 12.9) {
            EXPECT_EQ(Outcome(s), "") << s["time"];
        }
    }
    EXPECT_NEAR(r.dump["time"].get<double>(), 13.5, 0.05);
}

void CountDown(const PlayResult& r) {
    // Samples are sparse here: the first is still in the menu.
    ASSERT_FALSE(Samples(r.dump).empty());
    EXPECT_EQ(Samples(r.dump).front()["scene"], "MainMenu");
    // The first mission's count-down, give or take what a float loses over 36000 frames.
    const double failAt = kLevelIn + 600;
    for (const auto& s : Samples(r.dump)) {
        double t = s["time"];
        if (t > kLevelIn + 1 && t < failAt - 0.5) {
            EXPECT_EQ(BabyState(s), kWait) << t;
            EXPECT_EQ(Outcome(s), "") << t;
        }
    }
    EXPECT_EQ(BabyState(r.dump), kFail);
    EXPECT_EQ(MissionIdx(r.dump), 0);
    EXPECT_EQ(Outcome(r.dump), kAngry);
    // The window opens 3 s after the count-down ends and stops the game half a second later.
    EXPECT_NEAR(r.dump["time"].get<double>(), failAt + 3.5, 0.5);
}

float Health(const json& dump, const std::string& path, const std::string& type) {
    return Component(dump, path, type)["hp"]["current"].get<float>();
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

void Feed(const PlayResult& r) {
    CameThroughTheMenu(r);
    // The swordsman at the gate falls to the bare fists, 10 a blow, and never strikes back.
    EXPECT_EQ(Health(r.dump, "Swordsman01", "EnemyProperty"), 0);
    EXPECT_EQ(Count(r.output, "攻击者Player：,受击者:Swordsman01"), 12u + 1u)
        << "12 blows and one on the body";
    EXPECT_EQ(Count(r.output, "造成了伤害：-10"), 12u);
    EXPECT_EQ(Health(r.dump, "Player", "PlayerProperty"), 100);
    bool ate = false;
    for (const auto& s : Samples(r.dump)) ate |= s["scene"] == "Ossery" && BabyState(s) == kEat;
    EXPECT_TRUE(ate);
    EXPECT_FALSE((*Object(r.dump, "Corn"))["active"].get<bool>());
    EXPECT_EQ(MissionIdx(r.dump), 1) << "the feeding mission is done";
    EXPECT_EQ(Outcome(r.dump), kEscaped);
}

// A wait of the level still pending as the level unloads ends with it: the menu shows no outcome.
void WrongFoodThenMenu(const PlayResult& r) {
    CameThroughTheMenu(r);
    bool failed = false;
    for (const auto& s : Samples(r.dump)) {
        failed |= s["scene"] == "Ossery" && BabyState(s) == kFail;
        if (s["scene"] == "MainMenu" && s["time"].get<double>() > kLevelIn) {
            EXPECT_EQ(Outcome(s), "") << s["time"];
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(r.dump["scene"], "MainMenu");
    EXPECT_EQ(Outcome(r.dump), "");
    EXPECT_FLOAT_EQ(Component(r.dump, "UICanvas/Level1/UIStart(Clone)", "CanvasGroup")["alpha"].get<float>(),
                    1);
}

// The chest's loot is a pooled copy: it goes with the level it lies in, so neither the menu nor the
// level entered again shows the first visit's loot, and the second chest gives one loot.
void Reload(const PlayResult& r) {
    const std::string loot = "Item(Clone)";
    bool firstLoot = false, inMenu = false, secondLevel = false;
    for (const auto& s : Samples(r.dump)) {
        double t = s["time"];
        if (s["scene"] == "Ossery" && t < 11) firstLoot |= ActiveCount(s, loot) == 1;
        if (s["scene"] == "MainMenu" && t > 11.5) {
            inMenu = true;
            EXPECT_EQ(ActiveCount(s, loot), 0) << t;
        }
        if (s["scene"] == "Ossery" && t > 16.5 && t < 20) {
            secondLevel = true;
            EXPECT_EQ(ActiveCount(s, loot), 0) << t;
            EXPECT_EQ(Component(s, "Chest", "Chest")["isInteract"], false) << t;
        }
    }
    EXPECT_TRUE(firstLoot);
    EXPECT_TRUE(inMenu);
    EXPECT_TRUE(secondLevel);
    EXPECT_EQ(r.dump["scene"], "Ossery");
    EXPECT_EQ(Component(r.dump, "Chest", "Chest")["isInteract"], true);
    EXPECT_EQ(ActiveCount(r.dump, loot), 1);
}

// Entered from the start window the game has no archive: the death sequence runs to its revive,
// which only reports that nothing can be restored. The level goes on as it was, the enemies still
// registered and the warrior still on the body; no outcome window opens.
void Killed(const PlayResult& r) {
    CameThroughTheMenu(r);
    EXPECT_EQ(r.dump["scene"], "Ossery");
    EXPECT_EQ(Health(r.dump, "Player", "PlayerProperty"), 0);
    EXPECT_EQ(Component(r.dump, "Player", "PlayerAnimatorHandler")["currentAniName"], "Dead");
    EXPECT_NE(r.output.find("攻击者ScytheWarrior：,受击者:Player"), std::string::npos);
    const std::string revive = "玩家存档还没有加载，请进入游戏";
    EXPECT_EQ(Count(r.output, revive), 1u) << r.output;
    double diedAt = -1;
    for (const auto& s : Samples(r.dump)) {
        if (s["scene"] != "Ossery" || s["time"].get<double>() < kLevelIn + 1) continue;
        if (diedAt < 0 && Health(s, "Player", "PlayerProperty") == 0) diedAt = s["time"];
        EXPECT_EQ(Outcome(s), "") << s["time"];
        EXPECT_EQ(Component(s, "EnemyManager", "AllEnemyManager")["count"], 5) << s["time"];
    }
    ASSERT_GT(diedAt, kLevelIn + 10) << "the warrior took some blows to kill";
    EXPECT_LT(diedAt, r.dump["time"].get<double>() - 3.4) << "the run ends before the revive";
    EXPECT_EQ(Component(r.dump, "ScytheWarrior", "SingleEnemyManager")["CurrTarget"], "Player#Transform");
    EXPECT_EQ(Health(r.dump, "ScytheWarrior", "EnemyProperty"), 120);
}

struct Case {
    const char* script;
    double seconds;
    std::function<void(const PlayResult&)> check;
};

TEST(PlayThrough, FromTheMenuToEachEndingAndRepeatExactly) {
    const Case cases[] = {
        {"playthrough-escape", 14, Escape},        {"playthrough-snake", 14, Snake},
        {"playthrough-wrong-food", 14, WrongFood}, {"playthrough", 26, Feed},
        {"playthrough-killed", 56, Killed},        {"playthrough-wrong-food-menu", 14, WrongFoodThenMenu},
        {"playthrough-reload", 24, Reload},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PlayResult a = PlayFromMenu(std::string(c.script) + "-a", c.script, c.seconds,
                                    FreshFolder(std::string(c.script) + "-a-data"));
        ASSERT_EQ(a.code, 0) << a.output;
        ASSERT_TRUE(a.dump.is_object());
        c.check(a);
        PlayResult b = PlayFromMenu(std::string(c.script) + "-b", c.script, c.seconds,
                                    FreshFolder(std::string(c.script) + "-b-data"));
        ASSERT_EQ(b.code, 0) << b.output;
        EXPECT_EQ(a.dump, b.dump);
        EXPECT_EQ(a.output, b.output);
    }
}

TEST(PlayThrough, TheMissionCountDownRunsOutAndTheBabyTurnsAngry) {
    // A sample every 5 s: a dump of the whole world every few frames would cost more than the run.
    PlayResult a =
        PlayFromMenu("countdown-a", "playthrough-countdown", 610, FreshFolder("countdown-a-data"), 300);
    ASSERT_EQ(a.code, 0) << a.output;
    CountDown(a);
    PlayResult b =
        PlayFromMenu("countdown-b", "playthrough-countdown", 610, FreshFolder("countdown-b-data"), 300);
    ASSERT_EQ(b.code, 0) << b.output;
    EXPECT_EQ(a.dump, b.dump);
    EXPECT_EQ(a.output, b.output);
}

int SaveFiles(const std::string& folder) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) n += e.path().extension() == ".save";
    return n;
}

// The level is entered from the start window, which makes no archive current: the save as the run
// quits has nothing to write, and a later run in the same data folder starts the level afresh.
TEST(PlayThrough, QuittingMidGameWithoutAnArchiveSavesNothingAndTheNextRunStartsAfresh) {
    std::vector<PlayResult> firsts, seconds;
    for (const char* run : {"a", "b"}) {
        std::string data = FreshFolder(std::string("save-") + run + "-data");
        PlayResult first = PlayFromMenu(std::string("save-") + run, "playthrough-save", 15, data);
        ASSERT_EQ(first.code, 0) << first.output;
        EXPECT_EQ(first.dump["scene"], "MainMenu");
        bool fed = false;
        for (const auto& s : Samples(first.dump)) fed |= s["scene"] == "Ossery" && MissionIdx(s) == 1;
        EXPECT_TRUE(fed) << "the feeding was done before the quit";
        EXPECT_NE(first.output.find("Error: 当前存档信息为空"), std::string::npos) << first.output;
        EXPECT_EQ(first.output.find("存档完毕:"), std::string::npos);
        EXPECT_EQ(SaveFiles(data), 0);

        PlayResult second = PlayFromMenu(std::string("continue-") + run, "playthrough-returning", 8, data);
        ASSERT_EQ(second.code, 0) << second.output;
        EXPECT_EQ(second.dump["scene"], "Ossery");
        EXPECT_EQ(second.output.find("is covered by"), std::string::npos) << "the consent was kept";
        EXPECT_EQ(second.output.find(".save"), std::string::npos) << "no archive was read";
        EXPECT_EQ(MissionIdx(second.dump), 0);
        EXPECT_TRUE((*Object(second.dump, "Corn"))["active"].get<bool>());
        EXPECT_EQ(BabyState(second.dump), kWait);
        firsts.push_back(first);
        seconds.push_back(second);
    }
    EXPECT_EQ(firsts[0].dump, firsts[1].dump);
    EXPECT_EQ(firsts[0].output, firsts[1].output);
    EXPECT_EQ(seconds[0].dump, seconds[1].dump);
    EXPECT_EQ(seconds[0].output, seconds[1].output);
}

}  // namespace
