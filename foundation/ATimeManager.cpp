/*
 * Runs count-downs in steps of 100, adds up play time each frame, freezes game time for hit-stops
 * and formats times. OnStart launches an endless loop that calls Tick, which ages the count-downs
 * and fires those that ran out. A count-down is spread over keys_ and CountDownTimeList, which
 * share an index, and CountDownCallback, which is looked up by key, so all three must change
 * together. Play time is not stored here but reached through the pointer playTimeSource returns.
 */
#include "foundation/ATimeManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/TaskScheduler.h"

ATimeManager::ATimeManager() {
    // Capacity to avoid early reallocation, not a limit on the number of count-downs.
    CountDownTimeList.reserve(1024);
    keys_.reserve(1024);
    tickKeys_.reserve(1024);
}

void ATimeManager::OnStart() {
    OpenGameTime = engine::Time::realtimeSinceStartup();
    CountDownLoop().Forget();
}

void ATimeManager::OnDestroy() {
    MonoSingleton<ATimeManager>::OnDestroy();
    // A stop cut short by destruction must not leave the game frozen.
    if (hitStops_ > 0) {
        hitStops_ = 0;
        engine::Time::set_timeScale(hitStopScale_);
    }
}

void ATimeManager::Update() {
    // With the time scale at zero, as during a hit-stop, neither the frame count nor the play time
    // moves on.
    if (engine::Time::timeScale() <= 0) return;
    currentFrameCount = engine::Time::frameCount();
    if (double* playTime = CurrentPlayTime()) *playTime += engine::Time::deltaTime();
}

int ATimeManager::AddCountDown(int millisecondsDelay, std::function<void()> action) {
    // Keys count up from 1 and wrap before overflowing, skipping any still live.
    do {
        // After 2147483647 comes 1, or 2 if 1 is still live. Zero is never handed out.
        lastKey_ = lastKey_ == std::numeric_limits<int>::max() ? 1 : lastKey_ + 1;
    } while (CountDownCallback.count(lastKey_));
    int key = lastKey_;
    CountDownTimeList.push_back(millisecondsDelay);
    keys_.push_back(key);
    // An empty action is stored too, because the loop above takes a key as live by its entry in
    // this map.
    CountDownCallback[key] = std::move(action);
    return key;
}

void ATimeManager::RemoveCountDown(int key) {
    auto it = std::find(keys_.begin(), keys_.end(), key);
    // A key whose count-down has already ended counts as unknown too and is logged.
    if (it == keys_.end()) {
        engine::Log::Error("RemoveCountDown:?????ID????{0}", key);
        return;
    }
    size_t index = static_cast<size_t>(it - keys_.begin());
    keys_.erase(it);
    // The same index goes from both vectors, or every later key would be paired with a neighbour's
    // time.
    CountDownTimeList.erase(CountDownTimeList.begin() + static_cast<std::ptrdiff_t>(index));
    CountDownCallback.erase(key);
}

engine::Task<> ATimeManager::CountDownLoop() {
    for (;;) {
        co_await engine::Delay(100);
        Tick();
    }
}

void ATimeManager::Tick() {
    // Only the count-downs present at the start of the tick advance, newest first; a callback may
    // add or remove count-downs.
    tickKeys_.assign(keys_.begin(), keys_.end());
    for (size_t i = tickKeys_.size(); i-- > 0;) {
        int key = tickKeys_[i];
        // Earlier callbacks may have shifted the positions, so the key is looked up afresh; one
        // removed meanwhile is passed over.
        auto it = std::find(keys_.begin(), keys_.end(), key);
        if (it == keys_.end()) continue;
        size_t index = static_cast<size_t>(it - keys_.begin());
        // A delay of 250 goes 150, 50, -50 and fires on the third tick; zero or a negative delay
        // fires on the first.
        CountDownTimeList[index] -= 100;
        if (CountDownTimeList[index] >= 1) continue;
        std::function<void()> callback;
        auto cb = CountDownCallback.find(key);
        // Moved into a local so that a callback removing its own key does not destroy the function
        // being run.
        if (cb != CountDownCallback.end()) callback = std::move(cb->second);
        if (callback) {
            // One failing callback must not stop every other count-down.
            try {
                callback();
            } catch (const std::exception& e) {
                engine::Log::Error("CountDown {0} callback failed: {1}", key, e.what());
            } catch (...) {
                engine::Log::Error("CountDown {0} callback failed", key);
            }
        }
        // The callback may have removed its own key, and a second removal would log an error.
        if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) RemoveCountDown(key);
    }
}

void ATimeManager::FrameExtraction(float stopTime) {
    // Only the first stop saves the scale; a later one would save the 0 set here. Stops of 0.1 and
    // 0.3 seconds begun together take the count 2, 1, 0, so time resumes after 0.3.
    if (hitStops_ == 0) hitStopScale_ = engine::Time::timeScale();
    ++hitStops_;
    engine::Time::set_timeScale(0);
    HitStop(stopTime).Forget();
}

// NaN and infinity count as no wait, and other values are held between 0 and 3600 seconds.
engine::Task<> ATimeManager::HitStop(float stopTime) {
    // Real time, so the stop ends although game time stands still; the frame loop keeps running.
    double seconds = std::isfinite(stopTime) ? std::clamp(static_cast<double>(stopTime), 0.0, 3600.0) : 0.0;
    co_await engine::DelayAwaiter{seconds, engine::TaskScheduler::Clock::Realtime};
    // OnDestroy zeroes the count once it has restored the scale, hence the test before the
    // decrement.
    if (hitStops_ > 0 && --hitStops_ == 0) engine::Time::set_timeScale(hitStopScale_);
}

// Null both when no source is installed and when the source has no archive. The pointer is asked
// for on every use, so a change of archive takes effect at once.
double* ATimeManager::CurrentPlayTime() const {
    return playTimeSource ? playTimeSource() : nullptr;
}

double ATimeManager::playTime() const {
    if (double* t = CurrentPlayTime()) return *t;
    engine::Log::Error("ATimeManager: no current archive");
    return 0;
}

void ATimeManager::AddPlayTime(double seconds) {
    if (double* t = CurrentPlayTime())
        *t += seconds;
    else
        engine::Log::Error("ATimeManager: no current archive");
}

void ATimeManager::CLearPl() {
    if (double* t = CurrentPlayTime())
        *t = 0;
    else
        engine::Log::Error("ATimeManager: no current archive");
}

std::string ATimeManager::GetTimeSpanStringFromMinutes(double mt) {
    // Whole seconds toward zero; the hours are whole hours, not rounded.
    double clamped = std::isfinite(mt) ? std::clamp(mt, -9.2e15, 9.2e15) : 0.0;
    // The clamp keeps the value within int64_t, so neither the cast nor the negation below
    // overflows. 3725.9 becomes 3725 and prints as "1:02:05"; -0.5 becomes 0 and prints without a
    // sign.
    int64_t total = static_cast<int64_t>(clamped);
    const char* sign = total < 0 ? "-" : "";
    int64_t magnitude = total < 0 ? -total : total;
    return engine::Log::Format("{0}{1}:{2:02}:{3:02}", sign, magnitude / 3600, magnitude / 60 % 60,
                               magnitude % 60);
}

std::string ATimeManager::GetTimeSpanStringByCurrentPlayerTime() const {
    return GetTimeSpanStringFromMinutes(playTime());
}

int64_t ATimeManager::ConvertDateTimep(LocalDateTime time) {
    // Whole seconds toward zero, as the tick arithmetic does.
    auto sub = time - std::chrono::floor<std::chrono::seconds>(time);
    std::chrono::sys_seconds utc = TimeUtillities::ToUniversal(time);
    int64_t seconds = utc.time_since_epoch().count();
    // Flooring puts 1.5 seconds before 1970 at -2, and adding one gives -1. From 1970 on, flooring
    // already cuts toward zero.
    if (seconds < 0 && sub.count() > 0) seconds += 1;
    return seconds;
}
