#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputSettings.h"
#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInputSource.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// Small, fast generator with a fixed output for a seed on every platform (the standard library's
// distributions are not).
class SoakRandom {
public:
    explicit SoakRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // A whole number in [0, n); 0 when n is 0.
    uint64_t Below(uint64_t n) { return n ? Next() % n : 0; }
    // A whole number in [lo, hi].
    int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<uint64_t>(hi - lo) + 1)); }

private:
    uint64_t state_;
};

// Drives a run with random input drawn from a seed: axes, buttons, keys, virtual buttons, clicks on
// the UI controls a pointer can reach at that moment, and host messages. Each event is made as a
// script line and read back by the script parser, so the lines written out replay the same run with
// --input. Events fall due at whole milliseconds of unscaled time and are made in the poll that
// applies them, so that a click names a control as the frame about to run sees it. Nothing of the
// input is kept once applied: a run of any length holds one poll's events.
class RandomInputSource final : public engine::InputSource {
public:
    // Takes each line of the script (a header comment, then one line an event) as it is made.
    using Record = std::function<void(const std::string& line)>;

    // `hostObject` is the object host messages go to; `record`, when given, receives the script.
    RandomInputSource(uint64_t seed, engine::InputSettings settings, std::string hostObject,
                      Record record = nullptr);

    void Poll(double unscaledTime, engine::DeviceState& state) override;

    // The events of the last poll, as applied; its failures() are those of a script read from a file.
    engine::ScriptedInputSource& script() { return *script_; }
    const std::shared_ptr<engine::ScriptedInputSource>& scriptPtr() const { return script_; }

    // The UI controls a click at their centre reaches now, in draw order, each named by a path that
    // finds it.
    static std::vector<engine::GameObject*> PressableControls(engine::World& world);

private:
    std::string MakeLine(double time);
    std::string AxisLine();
    std::string ButtonLine();
    std::string ClickLine();
    std::string HostLine();
    void Emit(const std::string& line);

    SoakRandom random_;
    engine::InputSettings settings_;
    std::string hostObject_;
    Record record_;
    std::vector<std::string> keys_;
    std::set<std::string> held_;
    std::shared_ptr<engine::ScriptedInputSource> script_;
    int line_ = 0;
    int64_t nextMs_ = 0;
    bool clickedThisPoll_ = false;
};
