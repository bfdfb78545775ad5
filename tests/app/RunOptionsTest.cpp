/*
 * Checks how a list of command-line words becomes a RunOptions. Parse fills the object it is given
 * and returns true, or returns false and leaves an explanation in the error string. Good command
 * lines are compared field by field, and bad ones by a fragment that their message must contain.
 * FrameCount is then asked of parsed options, since the number of frames follows from several of
 * them together.
 */
#include <gtest/gtest.h>

#include "app/RunOptions.h"

namespace {

TEST(RunOptionsTest, ParsesEveryOption) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(RunOptions::Parse(
        {"play", "--scene", "Ossery", "--input", "walk.txt", "--frames", "120", "--dt", "0.02", "--seed", "7",
         "--data-dir", "/tmp/d", "--dump", "out.json", "--dump-every", "10", "--host", "none"},
        o, error))
        << error;
    EXPECT_EQ(o.scene, "Ossery");
    EXPECT_EQ(o.inputFile, "walk.txt");
    // The dereference relies on --frames having been on the command line just parsed.
    EXPECT_EQ(*o.frames, 120);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.dumpFile, "out.json");
    EXPECT_EQ(o.dumpEvery, 10);
    EXPECT_EQ(o.host, "none");
    EXPECT_FALSE(o.randomInput);
    EXPECT_FALSE(o.watch);

    // Parses into the same object again. It still holds "walk.txt" from the first parse, yet this
    // succeeds, so a leftover input file does not count as the clash between --random-input and
    // --input.
    ASSERT_TRUE(RunOptions::Parse({"play", "--random-input", "42", "--record", "r.txt", "--watch"}, o, error))
        << error;
    EXPECT_EQ(o.randomInput, 42u);
    EXPECT_EQ(o.recordFile, "r.txt");
    EXPECT_TRUE(o.watch);
}

TEST(RunOptionsTest, RejectsBadCommandLinesNamingTheCulprit) {
    struct Case {
        std::vector<std::string> args;
        // A fragment, not the whole message, so wording around it may change while the culprit
        // must stay named.
        std::string mention;
    } cases[] = {
        {{}, "missing command"},
        {{"fly"}, "fly"},
        {{"play", "--frames"}, "--frames needs a value"},
        {{"play", "--frames", "-3"}, "-3"},
        {{"play", "--frames", "12x"}, "12x"},
        {{"play", "--dt", "0"}, "--dt"},
        {{"play", "--seconds", "nan"}, "--seconds"},
        {{"play", "--dump-every", "0"}, "--dump-every"},
        {{"play", "--wat"}, "--wat"},
        {{"play", "--host", "android"}, "--host needs loopback or none, got 'android'"},
        {{"play", "--host"}, "--host needs a value"},
        {{"play", "--scene", ""}, "--scene needs a value, got an empty one"},
        {{"play", "--input", ""}, "--input"},
        {{"play", "--data-dir", ""}, "--data-dir"},
        {{"play", "--content", ""}, "--content"},
        {{"play", "--dump", ""}, "--dump"},
        {{"play", "--frames", "100000001"}, "--frames"},
        {{"play", "--seconds", "1e7"}, "makes 6e+08 frames, more than the 100000000"},
        {{"play", "--seconds", "40", "--dt", "1e-8"}, "makes 4e+09 frames"},
        {{"play", "--dt", "1e-8", "--seconds", "40"}, "makes 4e+09 frames"},
        {{"play", "--dt", "1e-50"}, "--dt"},  // a float 0
        {{"play", "--dt", "1e-40"}, "--dt"},  // a denormal float
        {{"play", "--seconds", "inf"}, "--seconds"},
        {{"play", "--seed", "99999999999999999999"}, "--seed"},
        {{"play", "--input", "a/s.txt", "--dump", "a/./s.txt"}, "same file"},
        {{"play", "--input", "s.txt", "--dump", "b/../s.txt"}, "same file"},
        {{"play", "--input", "s.txt", "--dump", "./s.txt"}, "same file"},
        {{"play", "--random-input", "-1"}, "--random-input needs a non-negative whole number"},
        {{"play", "--random-input"}, "--random-input needs a value"},
        {{"play", "--random-input", "3", "--input", "s.txt"}, "--random-input and --input"},
        {{"play", "--record", "r.txt"}, "--record writes the input of --random-input"},
        {{"play", "--random-input", "3", "--record", "r.txt", "--dump", "./r.txt"}, "same file"},
    };
    for (auto& c : cases) {
        RunOptions o;
        std::string error;
        EXPECT_FALSE(RunOptions::Parse(c.args, o, error));
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
}

// An explicit --frames beats --seconds, so 7 wins over 100 seconds. Otherwise the seconds are
// divided by the delta: 0.5 / 0.02 gives 25, and 1 second at the default delta gives 60. The last
// row, 1e6 / 0.01, lands exactly on the limit of 100000000 and is accepted, while one frame more
// is rejected above.
TEST(RunOptionsTest, FrameCountComesFromFramesOrSecondsAtTheDelta) {
    struct Case {
        std::vector<std::string> args;
        int frames;
    } cases[] = {
        {{"play"}, 600},
        {{"play", "--frames", "7", "--seconds", "100"}, 7},
        {{"play", "--seconds", "1"}, 60},
        {{"play", "--seconds", "0.5", "--dt", "0.02"}, 25},
        {{"play", "--seconds", "1e6", "--dt", "0.01"}, 100000000},
    };
    for (auto& c : cases) {
        RunOptions o;
        std::string error;
        ASSERT_TRUE(RunOptions::Parse(c.args, o, error)) << error;
        EXPECT_EQ(o.FrameCount(), c.frames) << c.args.size();
    }
}

TEST(RunOptionsTest, HelpWinsAnywhere) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(RunOptions::Parse({"play", "--frames", "3", "--help"}, o, error));
    // The first word was "play", and the options before --help were valid, yet the command is
    // replaced.
    EXPECT_EQ(o.command, "help");
}

}  // namespace
