/*
 * Generates input events from a seed and feeds them to an inner scripted source, which applies
 * them to the device state. Poll asks MakeLine for the text of each event that has come due, and
 * Emit hands that text to the recorder, parses it back and queues the result. Choices draw from
 * one shared generator, so the same seed repeats a run only while the draws happen in the same
 * order and the world offers the same controls and host methods. An added, removed or reordered
 * draw changes the events that follow it.
 */
#include "app/RandomInputSource.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace {

using engine::GameObject;

// Milliseconds between two events: often several in a second, sometimes a quiet stretch.
constexpr int kMinGapMs = 20;
// Both bounds can be drawn. The lower one must stay above 0, or the loop in Poll could make events
// without moving on in time.
constexpr int kMaxGapMs = 600;
// The furthest a generated mouse axis moves in one frame.
constexpr int kMouseReach = 20;

// What host messages carry: empty, plain words, a well-formed channel record, broken and odd JSON,
// other scripts and a long text. No '#', which would start a comment.
const char* const kHostArgs[] = {
    "",
    "ok",
    "0",
    "1",
    "true",
    R"({"channelName":"test","mail":"a@b.c","moreGames":true,"ysclBtn":false,"showMail":true,)"
    R"("showAdIcon":true,"showExit":false,"showLogout":true,"platform":"Android"})",
    R"({"channelName":)",
    R"({"channelName":5,"platform":[]})",
    "{}",
    "[]",
    "null",
    "1e999",
    "a;b;;c",
    "\xe4\xbd\xa0\xe5\xa5\xbd \xe4\xb8\x96\xe7\x95\x8c",
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
};

// Whether a script line can carry `path` whole: '#' would start a comment, a line break end the
// line, and space at either end is trimmed.
bool ScriptCanName(const std::string& path) {
    // The empty test comes first because front() and back() need a character. The casts matter for
    // names outside ASCII: isspace is undefined for a negative char.
    return !path.empty() && path.find_first_of("#\r\n") == std::string::npos &&
           !std::isspace(static_cast<unsigned char>(path.front())) &&
           !std::isspace(static_cast<unsigned char>(path.back()));
}

// Fixed notation with a set number of decimals: 1.5 with 3 decimals gives "1.500". Text that
// outgrows the buffer is cut, not overrun.
std::string Number(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

// Steps the state by a constant, then mixes a copy of it, so the state itself stays a plain
// counter. The unsigned arithmetic wraps by definition, which keeps the sequence the same on every
// platform.
uint64_t SoakRandom::Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RandomInputSource::RandomInputSource(uint64_t seed, engine::InputSettings settings, std::string hostObject,
                                     Record record)
    : random_(seed),
      settings_(std::move(settings)),
      hostObject_(std::move(hostObject)),
      record_(std::move(record)),
      script_(std::make_shared<engine::ScriptedInputSource>()) {
    // Codes that have no key of their own come back as "None" and are left out, so "key" lines are
    // drawn from real names only.
    for (int code = 1; code <= static_cast<int>(engine::KeyCode::JoystickButton19); ++code) {
        std::string name = engine::KeyCodeName(static_cast<engine::KeyCode>(code));
        if (name != "None") keys_.push_back(name);
    }
    Emit("# Random input from seed " + std::to_string(seed) + "; replays with --input.");
    nextMs_ = random_.Between(kMinGapMs, kMaxGapMs);
}

// The order matters: events applied by the last poll are dropped first, then the due ones are
// made, then all of them are applied together. Making events ahead of time would name controls
// from an earlier state of the UI.
void RandomInputSource::Poll(double unscaledTime, engine::DeviceState& state) {
    clickedThisPoll_ = false;
    script_->DropApplied();
    // Uses the script source's own test for being due, so an event is made in the poll that
    // applies it. One long frame may make several: with events at 300 and 450 ms, a poll at 0.5 s
    // makes both.
    while (engine::ScriptedInputSource::Due(static_cast<double>(nextMs_) / 1000.0, unscaledTime)) {
        Emit(MakeLine(static_cast<double>(nextMs_) / 1000.0));
        nextMs_ += random_.Between(kMinGapMs, kMaxGapMs);
    }
    script_->Poll(unscaledTime, state);
}

// Records a line before checking it, so the line count and the recorded text stay in step even
// when the line is then refused.
void RandomInputSource::Emit(const std::string& line) {
    ++line_;
    if (record_) record_(line);
    if (line.empty() || line[0] == '#') return;
    // Read back as a script line, so that the replay of the text applies exactly this event.
    std::vector<engine::ScriptError> errors;
    // The parser takes a whole script, so a single line must give exactly one event. Anything else
    // is logged and not applied, though it is already in the record.
    auto parsed = engine::ScriptedInputSource::Parse(line, errors);
    if (!parsed || parsed->events().size() != 1) {
        engine::Log::Error("random input: line {0} \"{1}\" does not read back as one event", line_, line);
        return;
    }
    // The parser saw one line of text and numbered it as such; the event gets its line in the
    // whole script, so that messages about it point to the right place.
    engine::ScriptEvent event = parsed->events().front();
    event.line = line_;
    script_->Add(std::move(event));
}

// One draw out of 100 picks the kind: 30 axis, 30 button, 8 key, 7 virtual button, 17 click and 8
// host message. A kind with nothing to offer falls through to a later test: a draw of 65 without
// key names tries a virtual button, then a click.
std::string RandomInputSource::MakeLine(double time) {
    const std::string at = Number(time, 3) + " ";
    const uint64_t kind = random_.Below(100);
    if (kind < 30) return at + AxisLine();
    if (kind < 60) return at + ButtonLine();
    if (kind < 68 && !keys_.empty()) return at + "key " + keys_[random_.Below(keys_.size())];
    if (kind < 75) {
        std::vector<std::string> names = settings_.virtualButtons;
        for (const auto& b : settings_.buttons) names.push_back(b.name);
        if (!names.empty()) return at + "virtual " + names[random_.Below(names.size())];
    }
    // One click a frame: the controls are found before the frame's clicks land, and a first click
    // may open or close what a second one would name.
    if (kind < 92 && !clickedThisPoll_) {
        std::string click = ClickLine();
        // Only a click that was really made uses up the poll's one click; when no control was
        // found, a later event may try again.
        clickedThisPoll_ = !click.empty();
        if (clickedThisPoll_) return at + click;
    }
    if (kind >= 92) {
        std::string host = HostLine();
        if (!host.empty()) return at + host;
    }
    // The last resort, so that each due time gets an event. A draw of 80 after this poll's click
    // ends up here.
    return at + ButtonLine();
}

std::string RandomInputSource::AxisLine() {
    if (settings_.axes.empty()) return ButtonLine();
    const engine::InputAxis& axis = settings_.axes[random_.Below(settings_.axes.size())];
    double value = 0;
    // Drawn for mouse axes too. One time in four the axis returns to 0, so that it does not stay
    // pushed for the whole run.
    const uint64_t shape = random_.Below(4);
    if (axis.kind == engine::InputAxis::Kind::Mouse)
        value = shape == 0 ? 0 : random_.Between(-kMouseReach * 10, kMouseReach * 10) / 10.0;
    else if (shape == 0)
        value = 0;
    else if (shape == 1)
        value = random_.Below(2) ? 1 : -1;
    else
        value = random_.Between(-100, 100) / 100.0;
    // Two decimals lose nothing: mouse values are tenths from -20 to 20, the others hundredths
    // from -1 to 1. A draw of -37 is written as "-0.37".
    return "axis " + axis.name + " " + Number(value, 2);
}

std::string RandomInputSource::ButtonLine() {
    if (settings_.buttons.empty()) return "key Space";
    // 0 and 1 press, 2 holds and 3 releases. A 3 with nothing held becomes a press.
    const uint64_t what = random_.Below(4);
    if (what == 3 && !held_.empty()) {
        // The set is sorted by name, so the same draw picks the same button in a repeated run.
        auto it = held_.begin();
        std::advance(it, static_cast<long>(random_.Below(held_.size())));
        // Copied before the erase, which destroys the string in the set.
        std::string name = *it;
        held_.erase(it);
        return "release " + name;
    }
    const std::string& name = settings_.buttons[random_.Below(settings_.buttons.size())].name;
    if (what == 2) {
        held_.insert(name);
        return "hold " + name;
    }
    return "press " + name;
}

std::string RandomInputSource::ClickLine() {
    engine::World* world = engine::World::Current();
    if (!world) return {};
    // Looked up afresh for each click, since the UI may have changed since the last one.
    std::vector<GameObject*> controls = PressableControls(*world);
    if (controls.empty()) return {};
    return "click " + controls[random_.Below(controls.size())]->transform()->Path();
}

std::string RandomInputSource::HostLine() {
    engine::World* world = engine::World::Current();
    GameObject* target = world ? GameObject::Find(hostObject_) : nullptr;
    if (!target) return {};
    // The methods the host object's components take, sorted: the registry's order is not fixed.
    std::vector<std::string> methods;
    for (auto& c : target->components()) {
        const engine::Component& component = *c;
        // Walks from the component's own type up through its bases, because each type lists only
        // the messages it declares itself.
        for (const engine::TypeInfo* t = engine::TypeRegistry::Instance().Of(typeid(component)); t;
             t = t->base)
            for (const auto& [name, handler] : t->messages) methods.push_back(name);
    }
    if (methods.empty()) return {};
    std::sort(methods.begin(), methods.end());
    // unique removes neighbours only and so relies on the sort. Without it, a method shared by
    // several components would be drawn more often.
    methods.erase(std::unique(methods.begin(), methods.end()), methods.end());
    const std::string& method = methods[random_.Below(methods.size())];
    const char* arg = kHostArgs[random_.Below(std::size(kHostArgs))];
    // An empty argument adds no trailing space, so the line ends with the method name.
    return "host " + hostObject_ + " " + method + (*arg ? std::string(" ") + arg : std::string());
}

std::vector<GameObject*> RandomInputSource::PressableControls(engine::World& world) {
    std::vector<GameObject*> out;
    auto* ui = world.FindSystem<engine::PointerEventSystem>();
    if (!ui) return out;
    for (engine::Graphic* g : ui->RaycastTargetsInDrawOrder()) {
        // Several graphics, such as a button's background and label, can lead to the same control;
        // it is listed once, at the place of its first graphic.
        GameObject* control = engine::PointerEventSystem::PressTarget(g->gameObject());
        if (!control || std::find(out.begin(), out.end(), control) != out.end()) continue;
        if (auto* s = control->GetComponent<engine::Selectable>(); s && !s->IsInteractable()) continue;
        // Covered controls are left out: the press would go to what covers them.
        if (engine::PointerEventSystem::PressTarget(
                ui->Raycast(engine::RectTransform::CanvasRectOf(control).center())) != control)
            continue;
        const std::string path = control->transform()->Path();
        // The path must lead back to this very object. Of two siblings with the same name, the one
        // the path does not find is left out, because a click line would press the other.
        if (!ScriptCanName(path) || engine::PointerEventSystem::FindPath(world, path) != control) continue;
        out.push_back(control);
    }
    return out;
}
