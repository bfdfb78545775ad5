/*
 * Plays the opening clicks in a child process, once with the loopback host and once with none, and
 * checks that both runs reach the level. Play returns the raw wait status, the log and the final
 * dump; the tests decode the status through ExitedWith and search the log for host calls and
 * messages.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The start window's advert traffic with each stand-in host.
namespace {

std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/" + name;
}

struct PlayResult {
    int status = -1;
    std::string log;
    nlohmann::json dump;
};

PlayResult Play(const std::string& name, const std::string& host, const std::string& extraScript = "") {
    const std::string script = Work(name + ".txt"), dump = Work(name + ".json"), out = Work(name + ".log");
    std::ofstream(script) << "0.3 click PrivacyCanvas/QPrivacyPolicy/AgreeBtn\n"
                             "0.5 click UICanvas/Level1/UIStart(Clone)/StartBtn\n"
                          << extraScript;
    // Without this, a run that writes no dump would be judged by the one an earlier run left.
    std::remove(dump.c_str());
    std::filesystem::remove_all(Work(name + "-data"));  // a first launch: no consent kept
    const std::string cmd = std::string(GRIMHOLD_EXE) + " play --input " + script + " --host " + host +
                            " --seconds 4 --data-dir " + Work(name + "-data") + " --dump " + dump + " > " +
                            out + " 2>&1";
    PlayResult r;
    r.status = std::system(cmd.c_str());
    std::stringstream log;
    log << std::ifstream(out).rdbuf();
    r.log = log.str();
    std::ifstream in(dump);
    // If the file is missing or broken this yields a discarded value, which fails the tests'
    // is_object check.
    r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

bool ExitedWith(int status, int code) {
    // The exit code has a meaning only after a normal exit, so that is tested first.
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

TEST(HostPlay, TheLoopbackHostAnswersTheStartWindowsAdverts) {
    PlayResult r = Play("host-loopback", "loopback");
    ASSERT_TRUE(ExitedWith(r.status, 0)) << r.log;
    ASSERT_TRUE(r.dump.is_object());
    EXPECT_EQ(r.dump["scene"], "Ossery");
    for (const char* line :
         {"Host call: onReady \"\"", "Host call: TestADShowNative \"105\"", "Host call: ADShowNative \"101\"",
          "Host message: ClientIdeMessage.callNaviteData"})
        EXPECT_NE(r.log.find(line), std::string::npos) << line << "\n" << r.log;
    // The calls come before the answers.
    EXPECT_LT(r.log.find("Host call: ADShowNative \"101\""), r.log.find("Host message: ClientIdeMessage"));
}

TEST(HostPlay, WithNoHostTheLevelIsReachedAnyway) {
    PlayResult r = Play("host-none", "none", "1.0 host ClientIdeMessage callNaviteData {broken\n");
    ASSERT_TRUE(ExitedWith(r.status, 0)) << r.log;
    ASSERT_TRUE(r.dump.is_object());
    EXPECT_EQ(r.dump["scene"], "Ossery");
    EXPECT_NE(r.log.find("Host call: ADShowNative \"101\" (no host)"), std::string::npos) << r.log;
    // The script itself sends a callNaviteData, so the check that no host answered looks for
    // callChannel, which the script never sends.
    EXPECT_EQ(r.log.find("Host message: ClientIdeMessage.callChannel"), std::string::npos);
    // The script's malformed record is refused with its reason, and the run goes on.
    EXPECT_NE(r.log.find("原生加载失败"), std::string::npos) << r.log;
}

}  // namespace
