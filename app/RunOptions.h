#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The runner's command line.
struct RunOptions {
    std::string command;  // "play" or "help"
    std::string scene;
    std::string inputFile;
    std::optional<int> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    uint64_t seed = 0;
    std::string dataDir;
    std::string contentDir;
    std::string dumpFile;
    int dumpEvery = 0;
    std::string host = "loopback";        // "loopback" or "none"
    std::optional<uint64_t> randomInput;  // seed of generated input, in place of --input
    std::string recordFile;               // where the generated input is written as a script
    bool watch = false;                   // fail on a non-finite position or a fallen character

    // The most frames a run may take, given as --frames or made from --seconds and --dt.
    static constexpr int kMaxFrames = 100000000;

    // Returns false with `error` set for a bad command line.
    static bool Parse(const std::vector<std::string>& args, RunOptions& out, std::string& error);
    // The frames to run: --frames, or --seconds (default 10) at the frame delta, rounded up.
    int FrameCount() const;
    static const char* HelpText();
};
