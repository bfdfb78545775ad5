/*
 * Reads a text script of timed input events and plays it into the device state as the clock
 * advances. Parse builds the event list, CheckNames compares its names and axis values with the
 * settings, and Poll applies events from the cursor next_ onwards. The list must stay in time
 * order, because Poll stops at the first event that is not due; Parse rejects lines that go back
 * in time and Add moves late events forward. Problems found during playback are collected in
 * failures_, and playback goes on.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/input/DeviceState.h"
#include "engine/input/InputSettings.h"

namespace engine {

namespace {

// A mouse axis reads one frame's pointer movement times its sensitivity: no pointer moves this far.
constexpr float kMouseAxisLimit = 1000;

// The two ends close in on each other, so a string of only whitespace ends with b == e and gives
// an empty result.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Splits off the first word; `rest` is what follows, trimmed.
std::string FirstWord(const std::string& s, std::string& rest) {
    size_t i = 0;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // `rest` must not be the same string as `s`, which is read again below for the returned word.
    rest = Trim(s.substr(i));
    return s.substr(0, i);
}

bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    std::istringstream in(text);
    // The classic locale makes "." the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> out;
    // The whole text must be consumed, so "1.5x" is rejected rather than read as 1.5.
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

// Stream formatting prints 1000 as "1000", where std::to_string would add six decimals to the
// message.
std::string FormatLimit(float v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

bool KindOf(const std::string& word, ScriptEvent::Kind& kind) {
    static const std::pair<const char*, ScriptEvent::Kind> kinds[] = {
        {"axis", ScriptEvent::Kind::Axis},       {"press", ScriptEvent::Kind::Press},
        {"hold", ScriptEvent::Kind::Hold},       {"release", ScriptEvent::Kind::Release},
        {"key", ScriptEvent::Kind::Key},         {"click", ScriptEvent::Kind::Click},
        {"virtual", ScriptEvent::Kind::Virtual}, {"host", ScriptEvent::Kind::Host},
    };
    for (const auto& [name, k] : kinds)
        if (word == name) {
            kind = k;
            return true;
        }
    return false;
}

}  // namespace

std::string ScriptError::ToString() const {
    return "line " + std::to_string(line) + ": " + message;
}

std::shared_ptr<ScriptedInputSource> ScriptedInputSource::Parse(const std::string& text,
                                                                std::vector<ScriptError>& errors) {
    size_t total = 0;
    return Parse(text, errors, SIZE_MAX, total);
}

// Keeps at most maxKept of this call's errors but counts them all in `total`, so a caller can tell
// how many were dropped. Errors already in the vector do not use up the allowance.
std::shared_ptr<ScriptedInputSource> ScriptedInputSource::Parse(const std::string& text,
                                                                std::vector<ScriptError>& errors,
                                                                size_t maxKept, size_t& total) {
    auto source = std::make_shared<ScriptedInputSource>();
    total = 0;
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // A leading byte order mark would otherwise stick to the first word and make its time
    // unreadable.
    std::istringstream in(text.compare(0, kBom.size(), kBom) == 0 ? text.substr(kBom.size()) : text);
    std::string raw;
    int lineNo = 0;
    double lastTime = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A "#" starts a comment anywhere on the line, so names and arguments cannot contain one.
        const size_t hash = raw.find('#');
        const std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        // Blank and comment lines have already been counted, so reported line numbers match the
        // text.
        if (line.empty()) continue;
        auto fail = [&](const std::string& message) {
            if (total++ < maxKept) errors.push_back({lineNo, message});
        };

        std::string rest, afterKind;
        // "1.5 axis Mouse X 0.3" splits into the time "1.5", the kind "axis" and the remainder
        // "Mouse X 0.3".
        const std::string timeText = FirstWord(line, rest);
        const std::string kindText = FirstWord(rest, afterKind);
        ScriptEvent event;
        event.line = lineNo;
        if (!ParseNumber(timeText, event.time) || event.time < 0) {
            fail("expected a time in seconds, got \"" + timeText + "\"");
            continue;
        }
        if (kindText.empty()) {
            fail("missing the event kind after the time");
            continue;
        }
        if (!KindOf(kindText, event.kind)) {
            fail("unknown event kind \"" + kindText + "\"");
            continue;
        }
        if (afterKind.empty()) {
            fail("\"" + kindText + "\" needs a name");
            continue;
        }
        event.name = afterKind;
        if (event.kind == ScriptEvent::Kind::Axis) {
            // The value is the last word; the name is everything before it.
            const size_t cut = afterKind.find_last_of(" \t");
            double value = 0;
            if (cut == std::string::npos) {
                fail("\"axis\" needs a name and a value");
                continue;
            }
            // "Mouse X 0.3" is cut at its last space into the name "Mouse X" and the value 0.3.
            const std::string valueText = afterKind.substr(cut + 1);
            if (!ParseNumber(valueText, value)) {
                fail("expected an axis value, got \"" + valueText + "\"");
                continue;
            }
            // Checked while still a double, because converting a value outside float's range is
            // undefined.
            if (std::fabs(value) > FLT_MAX) {
                fail("axis value " + valueText + " is out of range");
                continue;
            }
            event.name = Trim(afterKind.substr(0, cut));
            event.value = static_cast<float>(value);
        } else if (event.kind == ScriptEvent::Kind::Host) {
            std::string afterMethod;
            // Object and method are single words and the argument is all that follows, possibly
            // empty: "Door Open 5 slow" gives "Door", "Open" and "5 slow".
            event.name = FirstWord(afterKind, rest);
            event.method = FirstWord(rest, afterMethod);
            if (event.method.empty()) {
                fail("\"host\" needs an object and a method");
                continue;
            }
            event.arg = afterMethod;
        } else if (event.kind == ScriptEvent::Kind::Key) {
            if (!ParseKeyCode(afterKind, event.key)) {
                fail("unknown key \"" + afterKind + "\"");
                continue;
            }
        }
        // Equal times are allowed and play in line order. lastTime moves only on accepted lines,
        // so a rejected line cannot cause order errors in later ones.
        if (event.time < lastTime) {
            fail("time " + timeText + " is before the previous event's");
            continue;
        }
        lastTime = event.time;
        source->events_.push_back(std::move(event));
    }
    // One bad line rejects the whole script, so a caller never gets a partial one.
    if (total != 0) return nullptr;
    // Lets Add continue from the end of the parsed script.
    if (!source->events_.empty()) source->lastTime_ = source->events_.back().time;
    return source;
}

// Appends to `errors` and compares sizes at the end, so entries left from earlier checks do not
// affect the result.
bool ScriptedInputSource::CheckNames(const InputSettings& settings, std::vector<ScriptError>& errors) const {
    const size_t before = errors.size();
    for (const ScriptEvent& e : events_) {
        auto fail = [&](const std::string& message) { errors.push_back({e.line, message}); };
        switch (e.kind) {
            case ScriptEvent::Kind::Press:
            case ScriptEvent::Kind::Hold:
            case ScriptEvent::Kind::Release:
                if (!settings.HasButton(e.name)) fail("unknown button \"" + e.name + "\"");
                break;
            // Virtual events may name an ordinary button too, since on-screen controls can press
            // either kind.
            case ScriptEvent::Kind::Virtual:
                if (!settings.HasButton(e.name) && !settings.HasVirtualButton(e.name))
                    fail("unknown virtual button \"" + e.name + "\"");
                break;
            case ScriptEvent::Kind::Axis: {
                // The furthest any source of the axis can push it.
                float limit = -1;
                for (const InputAxis& a : settings.axes) {
                    if (a.name != e.name) continue;
                    const float reach = a.kind == InputAxis::Kind::Keys    ? 1.f
                                        : a.kind == InputAxis::Kind::Mouse ? kMouseAxisLimit
                                                                           : std::fabs(a.sensitivity);
                    // Several entries may share the name, so the widest wins, and never less than
                    // 1: joystick sensitivity 0.5 allows -1 to 1, and 2 allows -2 to 2. A limit
                    // still at -1 therefore means that no entry matched.
                    limit = std::max(limit, std::max(reach, 1.f));
                }
                if (limit < 0)
                    fail("unknown axis \"" + e.name + "\"");
                else if (std::fabs(e.value) > limit)
                    fail("axis \"" + e.name + "\" takes values from " + FormatLimit(-limit) + " to " +
                         FormatLimit(limit) + ", got " + FormatLimit(e.value));
                break;
            }
            // Parse has already resolved key names; click targets and host messages are dealt with
            // when Poll reaches them.
            case ScriptEvent::Kind::Key:
            case ScriptEvent::Kind::Click:
            case ScriptEvent::Kind::Host:
                break;
        }
    }
    return errors.size() == before;
}

// An event earlier than the last one is moved up to that time to keep the list sorted: after an
// event at 5, one added for 3 plays at 5.
void ScriptedInputSource::Add(ScriptEvent event) {
    if (event.time < lastTime_) event.time = lastTime_;
    lastTime_ = event.time;
    events_.push_back(std::move(event));
}

// Removes what Poll has consumed and rewinds the cursor to match. lastTime_ stays, so later
// additions still cannot go before events already played.
void ScriptedInputSource::DropApplied() {
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
}

bool ScriptedInputSource::Due(double eventTime, double unscaledTime) {
    // Events due within this much of the frame's time count as due.
    constexpr double kTimeSlack = 1e-6;
    // Summed frame times can fall just short of a round value, and an event at 1.0 would then slip
    // to the next frame.
    return eventTime <= unscaledTime + kTimeSlack;
}

void ScriptedInputSource::Poll(double unscaledTime, DeviceState& state) {
    // Covers this call only: a Release for a button held in an earlier poll needs no extra tap, as
    // a frame has already seen it down.
    std::set<std::string> heldThisPoll;
    while (next_ < events_.size() && Due(events_[next_].time, unscaledTime)) {
        const ScriptEvent& e = events_[next_++];
        switch (e.kind) {
            case ScriptEvent::Kind::Axis:
                // Zero removes the entry instead of storing it, so the script no longer defines
                // the axis and the name must come from the settings or a virtual axis.
                if (e.value == 0)
                    state.axes.erase(e.name);
                else
                    state.axes[e.name] = e.value;
                break;
            case ScriptEvent::Kind::Press:
                state.buttonTaps.push_back(e.name);
                break;
            case ScriptEvent::Kind::Hold:
                state.buttonsHeld.insert(e.name);
                heldThisPoll.insert(e.name);
                break;
            case ScriptEvent::Kind::Release:
                // Held and released before any frame saw it: still one frame down.
                if (heldThisPoll.count(e.name)) state.buttonTaps.push_back(e.name);
                state.buttonsHeld.erase(e.name);
                break;
            case ScriptEvent::Kind::Key:
                state.keyTaps.push_back(e.key);
                break;
            case ScriptEvent::Kind::Click:
                // The check is optional; with no callback set, each click is passed on unchecked.
                if (clickTargetExists && !clickTargetExists(e.name))
                    failures_.push_back({e.line, "click: no object at \"" + e.name + "\""});
                else
                    state.clicks.push_back({e.name, e.line});
                break;
            case ScriptEvent::Kind::Virtual:
                state.virtualTaps.push_back(e.name);
                break;
            case ScriptEvent::Kind::Host:
                // The callback runs inside the poll, before InputSystem replays its virtual button
                // queue, so virtual presses it queues there count in this same frame.
                if (hostMessage)
                    hostMessage(e);
                else
                    failures_.push_back({e.line, "host: no host bridge to deliver the message"});
                break;
        }
    }
}

}  // namespace engine
