/*
 * Turns the command line into a RunOptions and rejects bad values or combinations before a run
 * starts. Parse checks each option as it reads it, then, once all are known, checks those that
 * depend on one another. FrameCount relies on these last checks for its conversion to int.
 * Failures come back as false with a message in `error`; nothing is printed here.
 */
#include "app/RunOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/FileUtil.h"

namespace {

// Accepts a decimal number only when it uses up the whole string: "12" passes, "12x" does not. The
// sign is allowed, so callers check the range themselves.
bool ToInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but does not clear it on success, so an old ERANGE
    // would make a good number fail.
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

// Also accepts what strtod reads as "inf" or "nan", and does not report overflow. Callers must
// therefore test for finite values and ranges.
bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// Frames for `seconds` at `dt`, in double so that a huge count is seen before it becomes an int.
double FramesFor(double seconds, double dt) {
    // Rounds up so that the whole time is covered: 0.05 s at 0.02 s is 2.5, so 3 frames. The small
    // subtraction absorbs division error: a quotient of 3.0000000000000004 stays 3 instead of
    // becoming 4. For 0 seconds the result is 0 frames.
    return std::ceil(seconds / dt - 1e-9);
}

// For messages only: %g keeps six significant digits, so 600000000 reads "6e+08".
std::string Number(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

}  // namespace

int RunOptions::FrameCount() const {
    // An explicit count wins, and --seconds is then ignored.
    if (frames) return *frames;
    // The cast fits because Parse has refused counts above kMaxFrames. Options filled in without
    // Parse do not have that guarantee.
    return static_cast<int>(FramesFor(seconds ? *seconds : 10.0, dt));
}

// Returns a string literal, which the caller must not free. Defaults and limits are written out by
// hand here, so a change to them in Parse or in the struct needs the same change in this text.
const char* RunOptions::HelpText() {
    return R"(usage: grimhold play [options]
       grimhold --help

Runs the game headless from the first scene of the build order, printing the log to standard
output, one line a message prefixed by its level (Log, Warning, Error).

options:
  --scene NAME       start from scene NAME instead of the first scene
                     (a scene of the build order, or a test arena of content/Test/Scenes)
  --input FILE       drive the run with an input script (see below)
  --frames N         run N frames (at most 100000000)
  --seconds S        run S seconds of game time (default: 10 s when neither is given), at most
                     100000000 frames at the frame delta
  --dt SEC           fixed frame delta in seconds (default 1/60)
  --seed N           seed of the random numbers (default 0)
  --data-dir DIR     persistent data folder for saves and settings (default: the user's data folder)
  --content DIR      authored content folder (default: the source tree's content); its packed
                     bundles are read from DIR/../assets
  --dump FILE        write the state of every loaded object as JSON at the end (not the --input
                     file, nor an archive or the settings in the data folder)
  --dump-every N     also add a state every N frames to the dump
  --host KIND        the stand-in for the Android host: loopback (default; answers channel,
                     video and native advert requests after half a second) or none (answers
                     nothing, for failure paths)
  --random-input N   drive the run with random input made from seed N instead of a script: axes,
                     buttons, keys, virtual buttons, clicks on the controls a pointer can reach
                     and host messages, several a second; the same seed makes the same input
  --record FILE      write the random input as a script that replays the run with --input; it
                     goes to FILE.partial as the run goes and takes the name FILE at the end, so
                     a run that dies leaves its input so far in FILE.partial
  --watch            after every frame, fail the run (status 1) when an object's position or
                     rotation is not finite or a character has fallen below the lowest fixed
                     collider of the loaded scenes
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
  6.0  host    ClientIdeMessage callMsg ok
                                 a host message: object, method, the rest of the line as its one
                                 string (a missing object or method is logged as an error)
A script is a regular file of at most 16 MiB. Button, axis and virtual button names are those of
the project's input settings, axis values lie within what the axis can read; a malformed line or an
unknown name stops the run before its first frame, and a click on an object that does not exist
when it comes due fails the run.

exit status: 0 when the run ends normally, 2 for bad arguments or an unreadable input file,
1 for a failure of the game itself (content that failed to load, a click on a missing object, a
dump that could not be written, a fault --watch found).
)";
}

// Starts from the defaults, so nothing of an earlier parse stays in `out`. On failure `out` may
// hold the options read before the bad one and should not be used. An option given twice keeps its
// last value.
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
        // Help ends the parsing at once: later arguments and the checks between options are
        // skipped. A mistake before it is still reported first.
        if (a == "--help" || a == "-h") {
            out.command = "help";
            return true;
        }
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it as an option. Whatever follows is taken, even if it looks like an option:
        // "--scene --help" asks for a scene named "--help".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                // `a` refers to the option's own element of `args`, so the messages still name the
                // option after `i` has moved on.
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            // Empty values are refused because an empty string in the options stands for "not
            // given".
            if (v.empty()) {
                error = "option " + a + " needs a value, got an empty one";
                return false;
            }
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
        } else if (a == "--host") {
            if (!value(out.host)) return false;
            if (out.host != "loopback" && out.host != "none") {
                error = "--host needs loopback or none, got '" + out.host + "'";
                return false;
            }
        } else if (a == "--record") {
            if (!value(out.recordFile)) return false;
        } else if (a == "--watch") {
            out.watch = true;
        } else if (a == "--random-input") {
            if (!value(v)) return false;
            if (!ToInt(v, n) || n < 0) {
                error = "--random-input needs a non-negative whole number as its seed, got '" + v + "'";
                return false;
            }
            // The optional keeps seed 0 distinct from no random input, so "--random-input 0" is a
            // real choice.
            out.randomInput = static_cast<uint64_t>(n);
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // 0 is allowed and gives a run without frames. The upper bound also guarantees that
            // the value fits in an int.
            if (!ToInt(v, n) || n < 0 || n > kMaxFrames) {
                error = "--frames needs a whole number of frames, got '" + v + "'";
                return false;
            }
            out.frames = static_cast<int>(n);
        } else if (a == "--dump-every") {
            if (!value(v)) return false;
            // Starts at 1, as 0 is the default that stands for the option not being given.
            if (!ToInt(v, n) || n < 1 || n > kMaxFrames) {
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
            // Written as !(d >= 0) so that NaN, which fails every comparison, is refused along
            // with negative numbers. Infinity passes that test and needs isfinite.
            if (!ToDouble(v, d) || !(d >= 0) || !std::isfinite(d)) {
                error = "--seconds needs a non-negative number, got '" + v + "'";
                return false;
            }
            out.seconds = d;
        } else if (a == "--dt") {
            if (!value(v)) return false;
            // The world steps in float: a delta that is 0 or denormal there would never advance time.
            if (!ToDouble(v, d) || !(d > 0) || d > 1 || !std::isnormal(static_cast<float>(d))) {
                error = "--dt needs a frame delta in seconds between 0 and 1, got '" + v + "'";
                return false;
            }
            out.dt = d;
        } else {
            error = "unknown option '" + a + "' (try 'grimhold --help')";
            return false;
        }
    }
    // Has to wait until all arguments are read, since --dt may come after --seconds. It also
    // covers the default length: 10 s at a delta of 1e-8 makes 1e9 frames, ten times the limit.
    if (!out.frames) {
        const double frames = FramesFor(out.seconds ? *out.seconds : 10.0, out.dt);
        // Compared as a double, before any conversion: turning a value too large for an int into
        // one is undefined. An infinite quotient is refused as well.
        if (!(frames <= kMaxFrames)) {
            error = "--seconds " + Number(out.seconds ? *out.seconds : 10.0) + " at a frame delta of " +
                    Number(out.dt) + " s makes " + Number(frames) + " frames, more than the " +
                    std::to_string(kMaxFrames) + " a run may have";
            return false;
        }
    }
    if (out.randomInput && !out.inputFile.empty()) {
        error = "--random-input and --input both give the run's input; use one";
        return false;
    }
    // A script from --input already exists as a file, so only generated input can be recorded.
    if (!out.recordFile.empty() && !out.randomInput) {
        error = "--record writes the input of --random-input, which is not given";
        return false;
    }
    // The empty tests come first, so paths are compared only when both were given. Without this
    // check, the script and the dump would compete for one name.
    if (!out.recordFile.empty() && !out.dumpFile.empty() &&
        engine::FileUtil::SamePath(out.recordFile, out.dumpFile)) {
        error = "--record and --dump name the same file '" + out.recordFile + "'";
        return false;
    }
    // Compares through SamePath, not as plain strings, because one file can be spelled in several
    // ways. --record needs no such check against --input: the rules above already exclude that
    // pair.
    if (!out.inputFile.empty() && !out.dumpFile.empty() &&
        engine::FileUtil::SamePath(out.inputFile, out.dumpFile)) {
        error = "--input and --dump name the same file '" + out.inputFile +
                "': the dump would overwrite the script";
        return false;
    }
    return true;
}
