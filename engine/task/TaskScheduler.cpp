/*
 * Parks suspended coroutines in two lists and resumes them from the frame loop: one list for
 * next-frame, timed and conditional waits, the other for the end of the frame. Each pass takes the
 * whole list, cancels waits whose owner is gone, resumes the ready ones and puts the rest back.
 * Cancelling follows the chain of awaiting coroutines and destroys each. Failures nobody observed
 * are logged from the task's state.
 */
#include "engine/task/TaskScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/task/LoggedFailure.h"

namespace engine {

TaskStateBase::~TaskStateBase() {
    if (error && !observed) ReportFailure();
}

void TaskStateBase::ReportFailure() {
    if (!error || observed) return;
    // Set before logging, so a failure reported through Forget is not reported again by the
    // destructor.
    observed = true;
    try {
        std::rethrow_exception(error);
    } catch (const LoggedFailure&) {
    } catch (const std::exception& e) {
        Log::Error("UnobservedTaskException: {0}", e.what());
    } catch (...) {
        Log::Error("UnobservedTaskException: unknown failure");
    }
}

// Destroys the coroutine, then the one awaiting it, and so on: if A awaits B and B is cancelled, B
// goes first, then A. Taking the state by value keeps it alive while destroy() releases the
// promise's own reference.
void CancelChain(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> state) {
    while (handle) {
        std::coroutine_handle<> next;
        std::shared_ptr<TaskStateBase> nextState;
        if (state) {
            state->cancelled = true;
            state->done = true;
            // The links are taken out before the destroy, which can run arbitrary destructors.
            // Without a state there is no known awaiter and the loop ends after one handle.
            next = state->continuation;
            nextState = state->continuationState;
            state->continuation = nullptr;
            state->continuationState.reset();
        }
        handle.destroy();
        handle = next;
        state = std::move(nextState);
    }
}

TaskScheduler& CurrentScheduler() {
    return World::Get().System<TaskScheduler>();
}

TaskScheduler::~TaskScheduler() {
    // A coroutine handle does not own its frame, so dropping the lists without this would leak
    // every waiting coroutine.
    CancelAll();
}

void TaskScheduler::Shutdown() {
    shutDown_ = true;
    CancelAll();
}

void TaskScheduler::CancelAll() {
    // Cancelling can run destructors that start new waits; drain until empty.
    while (!frame_.empty() || !endOfFrame_.empty()) {
        std::vector<Waiter> a, b;
        // Swapped out first, because a destructor that adds a wait would otherwise grow the vector
        // being walked.
        a.swap(frame_);
        b.swap(endOfFrame_);
        for (auto& w : a) CancelChain(w.handle, w.state);
        for (auto& w : b) CancelChain(w.handle, w.state);
    }
}

double TaskScheduler::Now(Clock clock) const {
    const TimeState& t = world_.time();
    switch (clock) {
        case Clock::Scaled:
            return t.time;
        case Clock::Unscaled:
            return t.unscaledTime;
        case Clock::Realtime:
            return t.realtimeSinceStartup;
    }
    return t.time;
}

void TaskScheduler::AddNextFrame(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state) {
    // A due time of -1 with no condition means ready at the next pass over the list.
    frame_.push_back(Waiter{h, std::move(state), Clock::Scaled, -1, nullptr});
}

void TaskScheduler::AddDelay(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state, Clock clock,
                             double seconds) {
    // The due time is fixed on the chosen clock at registration: 2 seconds asked for at 12.5 fall
    // due at 14.5.
    frame_.push_back(Waiter{h, std::move(state), clock, Now(clock) + seconds, nullptr});
}

void TaskScheduler::AddCondition(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state,
                                 std::function<bool()> until) {
    frame_.push_back(Waiter{h, std::move(state), Clock::Scaled, -1, std::move(until)});
}

void TaskScheduler::AddEndOfFrame(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state) {
    endOfFrame_.push_back(Waiter{h, std::move(state), Clock::Scaled, -1, nullptr});
}

void TaskScheduler::Run(std::vector<Waiter>& list, bool endOfFrame) {
    // Waits added while resuming belong to a later frame.
    std::vector<Waiter> batch;
    batch.swap(list);
    std::vector<Waiter> keep;
    for (size_t i = 0; i < batch.size(); ++i) {
        Waiter& w = batch[i];
        // Tested before the condition runs, as the condition may use the destroyed owner.
        if (w.state && w.state->OwnerGone()) {
            CancelChain(w.handle, w.state);
            continue;
        }
        bool ready = true;
        if (!endOfFrame) {
            if (w.until) {
                try {
                    ready = w.until();
                } catch (const std::exception& e) {
                    Log::Error("WaitUntil condition failed: {0}", e.what());
                    CancelChain(w.handle, w.state);
                    continue;
                }
            } else if (w.due >= 0) {
                // The small margin absorbs rounding: 0.1 + 0.2 gives a due time just above 0.3,
                // and a clock reading 0.3 should still count as reached.
                ready = Now(w.clock) + 1e-9 >= w.due;
            }
        }
        if (ready)
            w.handle.resume();
        else
            keep.push_back(std::move(w));
    }
    // Keep the order of registration: the ones still waiting first, then those added meanwhile.
    keep.insert(keep.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    // If A, B and C wait and only A is ready and adds D while resuming, the list becomes B, C, D.
    list.swap(keep);
}

void TaskScheduler::AfterUpdate() {
    Run(frame_, false);
}

void TaskScheduler::EndOfFrame() {
    Run(endOfFrame_, true);
}

}  // namespace engine
