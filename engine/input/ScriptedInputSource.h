#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSettings;

// One timed event of an input script.
struct ScriptEvent {
    enum class Kind { Axis, Press, Hold, Release, Key, Click, Virtual, Host };
    double time = 0;  // seconds of unscaled game time
    Kind kind = Kind::Press;
    std::string name;  // axis or button name, key name, object path for a click, object for a host line
    float value = 0;   // Axis
    KeyCode key = KeyCode::None;  // Key
    std::string method, arg;      // Host: the message's method and its one string
    int line = 0;                 // source line, 0 when added in code
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "line N: message"
    std::string ToString() const;
};

// Replays timed events: at each frame every event due by then is applied in order.
//   axis NAME VALUE   hold a named axis at VALUE from now on (0 lets it go)
//   press NAME        a named button down this frame, up the next
//   hold NAME         a named button down until released
//   release NAME      lets a held button go (a hold and release due in one frame still press it)
//   key KEY           a key (ParseKeyCode's names) pressed this frame
//   click PATH        a UI click on the object at PATH, queued in InputSystem::PendingClicks
//   virtual NAME      a virtual (on-screen) button pressed this frame
//   host OBJECT METHOD ARG   a host message to the object named OBJECT (ARG: the rest of the line,
//                     possibly empty), handed to hostMessage
// Times are in seconds of the world's unscaled clock, so a script goes on while the game is paused
// at time scale 0. Names may contain spaces ("axis Mouse X 0.5": the value is the last word).
class ScriptedInputSource final : public InputSource {
public:
    // Parses a script: one event a line, "#" starts a comment, blank lines are skipped, times never go
    // backwards, a UTF-8 byte-order mark at the start is skipped. Every malformed line adds an error;
    // the result is null when there was any.
    static std::shared_ptr<ScriptedInputSource> Parse(const std::string& text,
                                                      std::vector<ScriptError>& errors);
    // As above, keeping only the first `maxKept` errors; `total` counts them all.
    static std::shared_ptr<ScriptedInputSource> Parse(const std::string& text,
                                                      std::vector<ScriptError>& errors, size_t maxKept,
                                                      size_t& total);

    // Checks the names against the project's input: buttons (press, hold, release), axes and the
    // values they can take (axis), virtual buttons (virtual). Adds an error per unknown name or
    // value out of range; false when there was any.
    bool CheckNames(const InputSettings& settings, std::vector<ScriptError>& errors) const;

    // Asked for each click as it comes due; a click on a path it does not know is not delivered
    // and is recorded in failures() instead.
    std::function<bool(const std::string& path)> clickTargetExists;
    const std::vector<ScriptError>& failures() const { return failures_; }
    // Takes each host line as it comes due; without it a host line is recorded in failures().
    std::function<void(const ScriptEvent&)> hostMessage;

    // Appends an event (times must not go backwards; an earlier one is due at once).
    void Add(ScriptEvent event);
    // Forgets the events already applied: a source fed as the run goes (generated input) then holds
    // only what is still to come, however long the run.
    void DropApplied();
    // The events held: all of a parsed script, or those not dropped yet.
    const std::vector<ScriptEvent>& events() const { return events_; }
    // Whether every event has been applied.
    bool finished() const { return next_ >= events_.size(); }

    void Poll(double unscaledTime, DeviceState& state) override;
    // Whether an event at `eventTime` is applied by the poll at `unscaledTime`: frame times are sums of
    // float deltas, so a small slack counts as due.
    static bool Due(double eventTime, double unscaledTime);

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    // The time of the last event added, dropped or not.
    double lastTime_ = -std::numeric_limits<double>::infinity();
    std::vector<ScriptError> failures_;
};

}  // namespace engine
