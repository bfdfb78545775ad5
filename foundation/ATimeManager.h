#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/task/Task.h"
#include "foundation/MonoSingleton.h"
#include "foundation/TimeUtillities.h"

// The game's time bookkeeping: millisecond count-downs ticked every 100 ms of game time, the
// current save archive's play time, a hit-stop and play-time texts.
class ATimeManager : public MonoSingleton<ATimeManager> {
public:
    // Where the current archive keeps its play time (seconds), or null when no archive is current.
    // Installed by the save layer.
    using PlayTimeSource = std::function<double*()>;
    static inline PlayTimeSource playTimeSource;
    static inline const bool playTimeSourceReset_ =
        engine::ProcessState::OnReset("ATimeManager.playTimeSource", [] { playTimeSource = nullptr; });

    float OpenGameTime = 0;
    std::vector<int> CountDownTimeList;
    std::unordered_map<int, std::function<void()>> CountDownCallback;
    int currentFrameCount = 0;

    ATimeManager();

    void Update() override;
    void OnDestroy() override;

    // Adds a count-down that runs `action` (may be empty) once `millisecondsDelay` has run out;
    // the key identifies it until it ends or is removed.
    int AddCountDown(int millisecondsDelay, std::function<void()> action);
    void RemoveCountDown(int key);
    int liveCountDowns() const { return static_cast<int>(CountDownTimeList.size()); }

    // Hit-stop: freezes game time for `stopTime` seconds of real time, then puts back the time
    // scale that was in force before the first of any overlapping stops.
    void FrameExtraction(float stopTime);

    double playTime() const;
    void AddOneDay() { AddPlayTime(86400); }
    void AddOneHour() { AddPlayTime(3600); }
    void AddOneM() { AddPlayTime(60); }
    void CLearPl();

    // `mt` is in seconds: "H:mm:ss" with the whole hours, not rounded.
    static std::string GetTimeSpanStringFromMinutes(double mt);
    std::string GetTimeSpanStringByCurrentPlayerTime() const;
    // Unix time in whole seconds of a local date and time.
    static int64_t ConvertDateTimep(LocalDateTime time);

protected:
    void OnStart() override;

private:
    engine::Task<> CountDownLoop();
    engine::Task<> HitStop(float stopTime);
    void Tick();
    void AddPlayTime(double seconds);
    double* CurrentPlayTime() const;

    std::vector<int> keys_;  // parallel to CountDownTimeList
    std::vector<int> tickKeys_;
    int lastKey_ = 0;
    int hitStops_ = 0;
    float hitStopScale_ = 1;
};
