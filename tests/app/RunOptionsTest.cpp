#include <gtest/gtest.h>

#include "app/RunOptions.h"

namespace {

TEST(RunOptionsTest, ParsesEveryOption) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(RunOptions::Parse(
        {"play", "--scene", "Ossery", "--input", "walk.txt", "--frames", "120", "--dt", "0.02", "--seed", "7",
         "--data-dir", "/tmp/d", "--dump", "out.json", "--dump-every", "10"},
        o, error))
        << error;
    EXPECT_EQ(o.scene, "Ossery");
    EXPECT_EQ(o.inputFile, "walk.txt");
    EXPECT_EQ(*o.frames, 120);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.dumpFile, "out.json");
    EXPECT_EQ(o.dumpEvery, 10);
}

TEST(RunOptionsTest, RejectsBadCommandLinesNamingTheCulprit) {
    struct Case {
        std::vector<std::string> args;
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
    };
    for (auto& c : cases) {
        RunOptions o;
        std::string error;
        EXPECT_FALSE(RunOptions::Parse(c.args, o, error));
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
}

TEST(RunOptionsTest, HelpWinsAnywhere) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(RunOptions::Parse({"play", "--frames", "3", "--help"}, o, error));
    EXPECT_EQ(o.command, "help");
}

}  // namespace
