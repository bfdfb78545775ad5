/*
 * Starts the runner as a child process with faulty arguments, scripts, output targets and content,
 * then checks its exit status, its messages and the files it leaves. In these expectations 2 goes
 * with a command line or script that is refused, and 1 with a click, a write or content that
 * fails. Each run goes through RunGrimhold, which gathers the status and the two output streams
 * into a Result. The helpers name files after the current test, so they work only while a test is
 * running.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/bad-input/" + name;
}

// Creates the parent folders first, since opening a stream does not, and replaces whatever the
// file held. A failed write is not reported here.
void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as empty text, so a missing output file shows up as a failed
// search for the expected message.
std::string ReadFile(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The code is the shell's exit status, or -1 if the shell itself did not exit normally. A run
// stopped by the time limit gives 124, the status of `timeout`, which matches none of the expected
// codes.
struct Result {
    int code = -1;
    std::string out, err;
};

// All runs of one test share this folder and it is not cleared between them. CommandLines also
// uses it to build the paths of files the runner must refuse to overwrite.
std::string DataDir() {
    return Work(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-data");
}

// Runs the runner with `args` (shell words) in the Ossery scene's data folder, with a time limit so
// that a run that blocks fails the test instead of hanging it. `fileBlocks`, when given, caps the
// size of every file the run writes (in the shell's 512-byte blocks), as a full disk would.
Result RunGrimhold(const std::string& args, int fileBlocks = 0) {
    // Tests run side by side (ctest -j): each keeps its own files.
    static int n = 0;
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The counter belongs to the process, not to the test. If CommandLines makes the first call,
    // its files are CommandLines-1.out and CommandLines-1.out.err.
    const std::string out = Work(test + "-" + std::to_string(++n) + ".out"), err = out + ".err";
    fs::create_directories(Work(""));
    // `args` comes after the default --data-dir, so a case can give that option again, as the
    // empty one does. Input from /dev/null keeps a run from waiting on the terminal.
    std::string cmd = "timeout 60 " + std::string(GRIMHOLD_EXE) + " play --data-dir " + DataDir() + " " +
                      args + " > " + out + " 2> " + err + " < /dev/null";
    // A write past the cap then fails (EFBIG) instead of killing the process.
    if (fileBlocks > 0) cmd = "trap '' XFSZ; ulimit -f " + std::to_string(fileBlocks) + "; " + cmd;
    const int status = std::system(cmd.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

// Each command line must end with its status, with every expected text in its error output.
struct Case {
    std::string args;
    int code;
    // An empty list checks the status alone.
    std::vector<std::string> mentions;
};

// Uses expectations, not assertions, so one failing case does not hide the ones after it.
void Check(const Case& c) {
    const Result r = RunGrimhold(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    for (const std::string& m : c.mentions)
        EXPECT_NE(r.err.find(m), std::string::npos) << c.args << ": " << r.err;
}

TEST(RunnerBadInput, CommandLines) {
    fs::create_directories(Work("folder"));
    const std::string fifo = Work("fifo");
    // mkfifo fails if the path exists, so a pipe left by an earlier execution goes first. Opening
    // a pipe that has no writer would block, and the time limit would then turn the expected 2
    // into 124.
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteFile(Work("walk.txt"), "0.5 axis Vertical 1\n");
    // 17u << 20 is 17,825,792 bytes, one MiB more than the 16 MiB the message must name.
    WriteFile(Work("huge.txt"), std::string(17u << 20, '#'));
    const std::string walk = Work("walk.txt");
    // The limits are crossed in different ways: 40 s at 1e-8 s a frame would be 4,000,000,000
    // frames, far over the 100,000,000 allowed, while --frames 100000001 is over by one. 1e-50 is
    // smaller than any positive float. The paths with "/../" and "./" name a protected file by
    // another spelling, so comparing plain text would not be enough to refuse them.
    const Case cases[] = {
        {"--input " + Work("folder"), 2, {"folder", "is a folder"}},
        {"--input " + fifo, 2, {"not a regular file"}},
        {"--input /dev/zero", 2, {"not a regular file"}},
        {"--input " + Work("huge.txt"), 2, {"16 MiB"}},
        {"--input " + Work("none.txt"), 2, {"none.txt"}},
        {"--seconds 1e7", 2, {"--seconds", "100000000"}},
        {"--seconds 40 --dt 1e-8", 2, {"--seconds", "100000000"}},
        {"--dt 1e-50", 2, {"--dt", "1e-50"}},
        {"--frames 100000001", 2, {"--frames"}},
        {"--content " + Work("no-such-content"), 2, {"no-such-content", "does not exist"}},
        {"--scene ''", 2, {"--scene", "empty"}},
        {"--input ''", 2, {"--input", "empty"}},
        {"--data-dir ''", 2, {"--data-dir", "empty"}},
        {"--dump ''", 2, {"--dump", "empty"}},
        {"--frames 2 --dump " + Work("no-folder/dump.json"), 2, {"no-folder", "does not exist"}},
        {"--frames 2 --dump " + Work("folder"), 2, {"it is a folder"}},
        {"--frames 2 --dump /dev/full", 1, {"/dev/full", "No space left"}},
        {"--random-input 1 --frames 2 --record /dev/full", 1, {"input record", "/dev/full", "No space left"}},
        {"--frames 2 --dump " + DataDir() + "/1700000000.save", 2, {"--dump", "a file the game keeps"}},
        {"--frames 2 --dump " + DataDir() + "/../" + fs::path(DataDir()).filename().string() +
             "/playerprefs.json",
         2,
         {"--dump", "a file the game keeps"}},
        {"--random-input 1 --frames 2 --record " + DataDir() + "/1700000000.save.tmp1_0",
         2,
         {"--record", "a file the game keeps"}},
        {"--frames 2 --input " + walk + " --dump " + Work("./walk.txt"), 2, {"same file"}},
    };
    for (const Case& c : cases) Check(c);
    // The last case names this script as its dump too; the refusal has to come before anything is
    // written to it.
    EXPECT_EQ(ReadFile(walk), "0.5 axis Vertical 1\n");
}

TEST(RunnerBadInput, ScriptLines) {
    struct ScriptCase {
        std::string script;
        int code;
        std::vector<std::string> mentions;
    };
    // A UTF-8 byte order mark before the first line is accepted. 1e39 is beyond the largest float,
    // about 3.4e38, so it fails as a number, while 1.5 is a good number outside the axis's range.
    // Mouse X is not held to -1 to 1: -20 passes and 1e30 does not. Control bytes must come back
    // spelled out, as \x1B. The two click lines are well formed and fail with 1, not 2.
    const ScriptCase cases[] = {
        {"\xEF\xBB\xBF"
         "0.1 press Jump\n",
         0,
         {}},
        {"0.1 press Jump\n0.2 press Bogus\n", 2, {"line 2", "unknown button \"Bogus\""}},
        {"0.1 hold Bogus\n", 2, {"line 1", "unknown button \"Bogus\""}},
        {"0.1 axis Bogus 1\n", 2, {"line 1", "unknown axis \"Bogus\""}},
        {"0.1 virtual Bogus\n", 2, {"line 1", "unknown virtual button \"Bogus\""}},
        {"0.1 virtual Interact\n0.2 virtual Jump\n", 0, {}},
        {"0.1 axis Vertical 1e39\n", 2, {"line 1", "out of range"}},
        {"0.1 axis Vertical 1.5\n", 2, {"line 1", "-1 to 1"}},
        {"0.1 axis Mouse X 1e30\n", 2, {"line 1", "Mouse X"}},
        {"0.1 axis Mouse X -20\n", 0, {}},
        {"0.1 press \x1b]0;title\x07Jump\x1b[2J\n", 2, {"\\x1B]0;title\\x07Jump\\x1B[2J"}},
        {"\x1b[31m press Jump\n", 2, {"\\x1B[31m"}},
        {"0.1 click Player\n", 1, {"line 1", "\"Player\" has no button"}},
        {"0.1 press Jump\n0.3 click Nowhere/Button\n", 1, {"line 2", "Nowhere/Button"}},
    };
    int n = 0;
    for (const ScriptCase& c : cases) {
        const std::string file = Work("script" + std::to_string(++n) + ".txt");
        WriteFile(file, c.script);
        // 30 frames at 1/60 s make 0.5 s, so even the click at 0.3 s is due before the run ends.
        const Result r = RunGrimhold("--scene Ossery --frames 30 --input " + file);
        EXPECT_EQ(r.code, c.code) << c.script << "\n" << r.err;
        for (const std::string& m : c.mentions)
            EXPECT_NE(r.err.find(m), std::string::npos) << c.script << ": " << r.err;
        // Nothing from the script reaches the terminal raw.
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
}

// A dump or record that cannot be written whole (here under the file size cap a full disk would
// give) fails the run and leaves the file as it was: nothing cut, no temporary file.
TEST(RunnerBadInput, AFailedWriteLeavesTheOldFile) {
    // `says` is the error expected under the cap, `written` a text that only the new file holds,
    // which shows that the uncapped run replaced it.
    struct Case {
        std::string file, option, args, says, written;
    } cases[] = {
        {Work("kept-dump.json"), "--dump", "--scene Ossery --frames 2", "cannot write the dump",
         "\"frame\": 2"},
        {Work("kept-record.txt"), "--record", "--scene Ossery --random-input 2 --frames 600",
         "cannot write the input record", "# Random input from seed 2"},
    };
    for (const Case& c : cases) {
        WriteFile(c.file, "old\n");
        // One block is 512 bytes, and the dump or record must come out larger than that for its
        // write to fail. The "old" text is written by the test process, which has no cap.
        const Result r = RunGrimhold(c.args + " " + c.option + " " + c.file, 1);
        EXPECT_EQ(r.code, 1) << c.option << r.err;
        // The cap also holds for the run's own output files, so this message has to lie within the
        // first 512 bytes of the error output.
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(c.file), "old\n") << c.option;
        EXPECT_FALSE(fs::exists(c.file + ".partial")) << c.option;
        // Without the cap the same run replaces it whole.
        ASSERT_EQ(RunGrimhold(c.args + " " + c.option + " " + c.file).code, 0) << c.option;
        EXPECT_NE(ReadFile(c.file).find(c.written), std::string::npos) << c.option;
    }
}

TEST(RunnerBadInput, ManyBadLinesShowTheFirstFewAndACount) {
    std::string script;
    for (int i = 0; i < 100000; ++i) script += "junk line\n";
    WriteFile(Work("junk.txt"), script);
    const Result r = RunGrimhold("--input " + Work("junk.txt"));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 1:"), std::string::npos) << r.err;
    // 100000 bad lines less the 99990 counted here leaves 10 shown in full; the bound of 20 lines
    // below leaves room for the count and a few others.
    EXPECT_NE(r.err.find("99990 more errors not shown (100000 in all)"), std::string::npos) << r.err;
    EXPECT_LT(std::count(r.err.begin(), r.err.end(), '\n'), 20) << r.err;
}

// A content folder copied from the game's with its data overview cut short: the game logs the
// error once and goes on, the run ends with 1.
TEST(RunnerBadInput, ContentThatFailsToLoadEndsTheRunWithOne) {
    const fs::path root = Work("broken");
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(GRIMHOLD_CONTENT, root / "content", fs::copy_options::recursive);
    fs::copy(GRIMHOLD_ASSETS, root / "assets", fs::copy_options::recursive);
    const fs::path overview = root / "content/Resources/Data/OdinAllConfigOverview.json";
    // The whole text is read before WriteFile opens the file for writing, so the cut keeps the
    // first 200 bytes and the JSON breaks off there. Only the copy is changed.
    WriteFile(overview.string(), ReadFile(overview.string()).substr(0, 200));

    const Result r = RunGrimhold("--scene Ossery --frames 30 --content " + (root / "content").string());
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("content error"), std::string::npos) << r.err;
    std::istringstream lines(r.out);
    int mentions = 0;
    // Counts lines, not occurrences: a line naming the file twice still counts once, and a second
    // report on a line of its own fails the test.
    for (std::string line; std::getline(lines, line);)
        if (line.find("OdinAllConfigOverview.json") != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1) << r.out;
    EXPECT_EQ(r.out.find("UnobservedTaskException"), std::string::npos) << r.out;

    // The same run on the intact content ends normally.
    EXPECT_EQ(RunGrimhold("--scene Ossery --frames 30").code, 0);
}

// Copies of the game's content each broken in one way: every run ends with 1 and its log names
// the cause.
TEST(RunnerBadInput, EachContentFaultEndsTheRunWithOneNamingTheCause) {
    struct Case {
        const char* name;
        // Receives the content folder of a fresh copy and plants the fault there, before any
        // repacking.
        std::function<void(const fs::path& content)> breakIt;
        bool repack;  // the fault is in a bundle's source
        std::string args;
        std::string mentions;
    };
    // Changes the first occurrence only. If the text is no longer in the file, the assertion marks
    // the test as failed, so a fault that was never planted cannot go unnoticed; it leaves just
    // this lambda, and the case still runs on.
    auto replace = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = ReadFile(file.string());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        WriteFile(file.string(), text.replace(at, from.size(), to));
    };
    // The capsule values 1e38 and 3e38 both fit in a float, so reading them as numbers succeeds
    // and the fault lies in their size. The cell size goes in as an extra field in front of
    // "agentRadius".
    const Case cases[] = {
        {"window", [](const fs::path& c) { fs::remove(c / "Resources/UI/UIStart.prefab"); }, false,
         "--frames 30", "no window template at UI/UIStart"},
        {"navmesh",
         [&](const fs::path& c) {
             replace(c / "project.json", "\"agentRadius\"", "\"cellSize\": 0.02, \"agentRadius\"");
         },
         false, "--scene Ossery --frames 30", "Navigation mesh of scene 'Ossery' could not be built"},
        {"capsule",
         [&](const fs::path& c) {
             replace(c / "Assets/AB/CommonPrefabs/Player/Player.prefab",
                     "\"CapsuleRadius\": 0.35, \"CapsuleHeight\": 1.8",
                     "\"CapsuleRadius\": 1e38, \"CapsuleHeight\": 3e38");
         },
         true, "--scene Ossery --frames 30",
         "Player.prefab: components[0].fields of Player: field 'CapsuleRadius'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = Work(std::string("fault-") + c.name);
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(GRIMHOLD_CONTENT, root / "content", fs::copy_options::recursive);
        fs::copy(GRIMHOLD_ASSETS, root / "assets", fs::copy_options::recursive);
        c.breakIt(root / "content");
        // The runner would otherwise still load the prefab from the packed bundle in assets, where
        // it is intact.
        if (c.repack) {
            const std::string pack = std::string(GRIMHOLD_PACK) + " " +
                                     (root / "content/Assets/AB").string() + " " +
                                     (root / "assets").string() + " > /dev/null";
            ASSERT_EQ(std::system(pack.c_str()), 0);
        }
        const Result r = RunGrimhold(c.args + " --content " + (root / "content").string());
        EXPECT_EQ(r.code, 1) << r.out << r.err;
        EXPECT_NE(r.err.find("content error"), std::string::npos) << r.err;
        // The cause is looked for in the standard output, while the general "content error" is in
        // the error output.
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
        // Drops the full copy before the next case makes its own. If the packing assertion ends
        // the test early the copy stays, and the next execution clears it before copying.
        fs::remove_all(root);
    }
}

}  // namespace
