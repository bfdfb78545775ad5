#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Object.h"

namespace engine {

// What a task and its coroutine share: completion, result, failure, the awaiting coroutine, and
// the component the task is bound to.
struct TaskStateBase {
    bool done = false;
    bool cancelled = false;
    bool observed = false;
    bool forgotten = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    std::shared_ptr<TaskStateBase> continuationState;
    std::shared_ptr<LifeToken> owner;

    virtual ~TaskStateBase();
    bool OwnerGone() const { return owner && !owner->object; }
    void ReportFailure();
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

// Ends a suspended coroutine and everything awaiting it, quietly.
void CancelChain(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> state);

}  // namespace engine
