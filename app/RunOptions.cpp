#include "app/RunOptions.h"

#include <cstdlib>

namespace {

bool ToInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0';
}

bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

}  // namespace

const char* RunOptions::HelpText() {
    return R"(usage: grimhold play [options]
       grimhold --help

Runs the game headless from the first scene of the build order, printing the log to standard
output, one line a message prefixed by its level (Log, Warning, Error).

options:
  --scene NAME       start from scene NAME instead of the first scene
  --input FILE       drive the run with an input script (see below)
  --frames N         run N frames
  --seconds S        run S seconds of game time (default: 10 s when neither is given)
  --dt SEC           fixed frame delta in seconds (default 1/60)
  --seed N           seed of the random numbers (default 0)
  --data-dir DIR     persistent data folder for saves and settings (default: the user's data folder)
  --content DIR      authored content folder (default: the source tree's content); its packed
                     bundles are read from DIR/../assets
  --dump FILE        write the state of every loaded object as JSON at the end
  --dump-every N     also add a state every N frames to the dump
  --help             this text

Input scripts are plain text, one event a line, '#' starts a comment, times in seconds:
  0.0  axis    Vertical 1        hold an axis at a value from now on
  2.5  press   Jump              button down this frame, up the next
  3.0  hold    RollAndSprint     button down until released
  3.6  release RollAndSprint
  4.0  key     F2                a key pressed this frame
  4.5  click   UICanvas/Level1/UIStart(Clone)/StartBtn
                                 presses the UI control at that object path where the pointer
                                 would (a covering panel takes the press); a missing, inactive or
                                 unpressable object fails the run with status 1
  5.0  virtual Interact          a virtual (on-screen) button press

exit status: 0 when the run ends normally, 2 for bad arguments or an unreadable input file,
1 for a failure of the game itself.
)";
}

bool RunOptions::Parse(const std::vector<std::string>& args, RunOptions& out, std::string& error) {
    out = RunOptions{};
    if (args.empty()) {
        error = "missing command (try 'grimhold --help')";
        return false;
    }
    size_t i = 0;
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out.command = "help";
        return true;
    }
    if (args[0] != "play") {
        error = "unknown command '" + args[0] + "' (try 'grimhold --help')";
        return false;
    }
    out.command = "play";
    for (i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.command = "help";
            return true;
        }
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        double d = 0;
        if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--input") {
            if (!value(out.inputFile)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--content") {
            if (!value(out.contentDir)) return false;
        } else if (a == "--dump") {
            if (!value(out.dumpFile)) return false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ToInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames needs a whole number of frames, got '" + v + "'";
                return false;
            }
            out.frames = static_cast<int>(n);
        } else if (a == "--dump-every") {
            if (!value(v)) return false;
            if (!ToInt(v, n) || n < 1 || n > 100000000) {
                error = "--dump-every needs a positive whole number, got '" + v + "'";
                return false;
            }
            out.dumpEvery = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ToInt(v, n) || n < 0) {
                error = "--seed needs a non-negative whole number, got '" + v + "'";
                return false;
            }
            out.seed = static_cast<uint64_t>(n);
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            if (!ToDouble(v, d) || !(d >= 0) || d > 1e7) {
                error = "--seconds needs a non-negative number, got '" + v + "'";
                return false;
            }
            out.seconds = d;
        } else if (a == "--dt") {
            if (!value(v)) return false;
            if (!ToDouble(v, d) || !(d > 0) || d > 1) {
                error = "--dt needs a frame delta in seconds between 0 and 1, got '" + v + "'";
                return false;
            }
            out.dt = d;
        } else {
            error = "unknown option '" + a + "' (try 'grimhold --help')";
            return false;
        }
    }
    return true;
}
