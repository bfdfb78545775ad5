/*
 * Lets a coroutine suspend on a delay, the next frame, the end of the frame or a condition. A free
 * function such as Delay() builds an awaiter; co_await then calls its await_suspend, which passes
 * the coroutine handle and the shared state from its promise to the scheduler that
 * CurrentScheduler() returns. The scheduler keeps waiting tasks as Waiter records in two lists,
 * with end-of-frame waiters apart from the rest. The awaiters hold only their parameters, so
 * everything that outlives the suspension is in the scheduler.
 */
#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/task/TaskState.h"

namespace engine {

class World;

// Resumes suspended tasks on the frame loop: after Update (frames, delays, conditions) and at the
// end of the frame.
class TaskScheduler final : public WorldSystem {
public:
    enum class Clock { Scaled, Unscaled, Realtime };

    explicit TaskScheduler(World& world) : world_(world) {}
    ~TaskScheduler() override;
    int Order() const override { return 0; }

    void AfterUpdate() override;
    void EndOfFrame() override;
    void Shutdown() override;

    void AddNextFrame(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state);
    void AddDelay(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state, Clock clock,
                  double seconds);
    void AddCondition(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state,
                      std::function<bool()> until);
    void AddEndOfFrame(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state);

    // Counts both lists, so tasks parked for the end of the frame are included.
    size_t waiting() const { return frame_.size() + endOfFrame_.size(); }
    double Now(Clock clock) const;

private:
    // One suspended coroutine. The handle is type-erased and gives no access to the promise, so
    // the task's state has to travel beside it.
    struct Waiter {
        std::coroutine_handle<> handle;
        std::shared_ptr<TaskStateBase> state;
        Clock clock = Clock::Scaled;
        double due = -1;  // < 0: the next frame
        std::function<bool()> until;
    };
    void Run(std::vector<Waiter>& list, bool endOfFrame);
    void CancelAll();

    World& world_;
    std::vector<Waiter> frame_;
    std::vector<Waiter> endOfFrame_;
    bool shutDown_ = false;
};

// Awaiters. Each suspends the awaiting task and hands it to the current world's scheduler.
struct DelayAwaiter {
    double seconds;
    TaskScheduler::Clock clock;
    // Never ready, so even a delay of zero suspends and goes through the scheduler instead of
    // running on inline.
    bool await_ready() const noexcept { return false; }
    // The body comes after CurrentScheduler() is declared. P may be any promise type with a
    // `state` member that converts to a shared TaskStateBase pointer.
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

struct ConditionAwaiter {
    std::function<bool()> until;
    // Tests the condition before suspending: if it already holds, the task runs on at once and the
    // scheduler never sees it. An empty function throws std::bad_function_call here.
    bool await_ready() const { return until(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

TaskScheduler& CurrentScheduler();

// Milliseconds of game (scaled) time; does not advance while the time scale is 0.
inline DelayAwaiter Delay(int milliseconds) {
    // The double divisor keeps the fraction: 250 gives 0.25, where integer division would give 0.
    return {milliseconds / 1000.0, TaskScheduler::Clock::Scaled};
}
inline DelayAwaiter DelayUnscaled(int milliseconds) {
    return {milliseconds / 1000.0, TaskScheduler::Clock::Unscaled};
}
inline DelayAwaiter DelayRealtime(int milliseconds) {
    return {milliseconds / 1000.0, TaskScheduler::Clock::Realtime};
}
inline DelayAwaiter DelaySeconds(double seconds) {
    return {seconds, TaskScheduler::Clock::Scaled};
}
inline NextFrameAwaiter NextFrame() {
    return {};
}
// The same awaiter as NextFrame(), under a second name.
inline NextFrameAwaiter Yield() {
    return {};
}
inline EndOfFrameAwaiter EndOfFrame() {
    return {};
}
inline ConditionAwaiter WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}
inline ConditionAwaiter WaitWhile(std::function<bool()> predicate) {
    // Stores the negated predicate, so one awaiter serves both forms: the wait ends the first time
    // the predicate is seen to return false.
    return {[p = std::move(predicate)] { return !p(); }};
}

template <class P>
void DelayAwaiter::await_suspend(std::coroutine_handle<P> h) {
    CurrentScheduler().AddDelay(h, h.promise().state, clock, seconds);
}
template <class P>
void NextFrameAwaiter::await_suspend(std::coroutine_handle<P> h) {
    CurrentScheduler().AddNextFrame(h, h.promise().state);
}
template <class P>
void EndOfFrameAwaiter::await_suspend(std::coroutine_handle<P> h) {
    CurrentScheduler().AddEndOfFrame(h, h.promise().state);
}
template <class P>
void ConditionAwaiter::await_suspend(std::coroutine_handle<P> h) {
    // The predicate can be moved out because await_ready has already run and await_resume does not
    // use it.
    CurrentScheduler().AddCondition(h, h.promise().state, std::move(until));
}

}  // namespace engine
