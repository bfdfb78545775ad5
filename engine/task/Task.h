#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/task/TaskState.h"

namespace engine {

template <class T>
class Task;

namespace detail {

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    PromiseBase() = default;
    // A coroutine that is a member of a component (or takes one first) is bound to it: it ends
    // quietly when the component is destroyed.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        using F = std::remove_cvref_t<First>;
        if constexpr (std::is_base_of_v<Component, F>) {
            state->owner = static_cast<const Object&>(first).token();
        } else if constexpr (std::is_pointer_v<F>) {
            using P = std::remove_cv_t<std::remove_pointer_t<F>>;
            if constexpr (std::is_base_of_v<Component, P>)
                if (first) state->owner = static_cast<const Object*>(first)->token();
        }
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<TaskState<T>> st = h.promise().state;
            st->done = true;
            std::coroutine_handle<> next = st->continuation;
            std::shared_ptr<TaskStateBase> nextState = st->continuationState;
            st->continuation = nullptr;
            st->continuationState.reset();
            // A task that fails before anyone awaits it (it never suspended) is reported only when
            // forgotten; otherwise its awaiter, or the state's destruction unobserved, reports it.
            if (st->error && !next && st->forgotten) st->ReportFailure();
            h.destroy();
            if (next) {
                if (nextState && nextState->OwnerGone()) {
                    CancelChain(next, nextState);
                    return std::noop_coroutine();
                }
                return next;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};

}  // namespace detail

// A coroutine that starts at once and resumes on the frame loop. The task object may be dropped:
// the coroutine runs on. Awaiting it gives its result or rethrows its failure.
template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseBase<T> {
        using detail::PromiseBase<T>::PromiseBase;
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsCanceled() const { return state_ && state_->cancelled; }
    bool IsFaulted() const { return state_ && state_->error; }
    // The result of a completed task (rethrows its failure).
    T Result() const {
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }
    // Runs without anyone waiting: a failure is reported to the log when it happens.
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->done && state_->error && !state_->observed) state_->ReportFailure();
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        if (state_->cancelled) {
            CancelChain(awaiting, awaiting.promise().state);
            return true;
        }
        state_->continuation = awaiting;
        state_->continuationState = awaiting.promise().state;
        return true;
    }
    T await_resume() {
        if (!state_) {
            if constexpr (!std::is_void_v<T>)
                return T{};
            else
                return;
        }
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <>
struct Task<void>::promise_type : detail::PromiseBase<void> {
    using detail::PromiseBase<void>::PromiseBase;
    Task get_return_object() { return Task(this->state); }
    void return_void() {}
};

template <>
inline void Task<void>::Result() const {
    state_->observed = true;
    if (state_->error) std::rethrow_exception(state_->error);
}

}  // namespace engine
