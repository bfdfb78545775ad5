/*
 * Plays the dialog scene in a child process once for each control and judges the run by what it
 * leaves behind: the exit status, the log, the JSON dump of the scene's objects and the saved
 * preferences. Script, dump, log and data folder are named after the case, so no case meets a
 * consent stored by another. The work folder must already exist, as nothing here creates it.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The privacy dialog on a 1920 x 1080 canvas, as the menu places it (test scene PrivacyDialog),
// tapped through the runner's pointer clicks.
namespace {

namespace fs = std::filesystem;

std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/privacy-" + name;
}

// A file that cannot be opened reads as empty text, so a run that saved no preferences counts as
// one without consent.
std::string ReadFile(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The result points into `dump`, which must outlive it and must be an object with an "objects"
// list.
const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

TEST(PrivacyPlay, EachLinkOpensItsDocumentAndStoresNothingWhileAgreeStoresTheConsent) {
    const std::string dialog = "PrivacyCanvas/QPrivacyPolicy/";
    struct Case {
        const char* name;
        std::string click;
        std::string title;  // the viewer's title afterwards; empty: the viewer stays closed
        bool consent;
    } cases[] = {
        {"permissions", dialog + "Links/权限清单", "权限清单", false},
        {"third-parties", dialog + "Links/第三方共享个人信息清单", "第三方共享个人信息清单", false},
        {"collection", dialog + "Links/个人信息收集", "个人信息收集", false},
        {"agree", dialog + "AgreeBtn", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = Work(std::string(c.name) + ".txt"),
                          dump = Work(std::string(c.name) + ".json"),
                          out = Work(std::string(c.name) + ".log"),
                          data = Work(std::string(c.name) + "-data");
        // A consent kept from an earlier execution would make the link cases fail, and an old dump
        // could stand in for one this run never wrote.
        fs::remove_all(data);
        std::remove(dump.c_str());
        std::ofstream(script) << "0.5 click " << c.click << "\n";
        const std::string cmd = std::string(GRIMHOLD_EXE) + " play --scene PrivacyDialog --input " + script +
                                " --seconds 1.5 --data-dir " + data + " --dump " + dump + " > " + out +
                                " 2>&1";
        const int status = std::system(cmd.c_str());
        const std::string log = ReadFile(out);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
        EXPECT_EQ(log.find("is covered by"), std::string::npos) << log;
        EXPECT_EQ(log.find("Host call: ADShowQuit"), std::string::npos) << log;
        // With exceptions off, a missing or cut dump parses to a discarded value, which the next
        // assertion catches.
        const auto parsed = nlohmann::json::parse(ReadFile(dump), nullptr, false);
        ASSERT_TRUE(parsed.is_object());
        const nlohmann::json* policy = Find(parsed, "PrivacyCanvas/QPrivacyPolicy");
        const nlohmann::json* base = Find(parsed, "PrivacyCanvas/ShowInfo/Base");
        const nlohmann::json* title = Find(parsed, "PrivacyCanvas/ShowInfo/Base/Title");
        ASSERT_TRUE(policy && base && title);
        EXPECT_EQ((*policy)["active"], !c.consent);
        EXPECT_EQ((*base)["active"], !c.title.empty());
        if (!c.title.empty()) {
            EXPECT_EQ((*title)["components"]["Text"]["text"], c.title);
        }
        const std::string prefs = ReadFile(data + "/playerprefs.json");
        // Both sides are booleans: the text must be present after "agree" and absent after each
        // link.
        EXPECT_EQ(prefs.find("Agree to the privacy policy") != std::string::npos, c.consent) << prefs;
    }
}

}  // namespace
