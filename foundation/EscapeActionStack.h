#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

// Last in, first out list of "close me" actions for the escape key. Every operation is safe on an
// empty stack, and an action whose owner object has been destroyed is never run.
class EscapeActionStack {
public:
    using Action = std::function<void()>;

    void Push(Action action, const engine::Object* owner = nullptr);
    // Removes the top entry; false when the stack was empty.
    bool Pop();
    // Runs the top action and leaves it in place. Nothing happens when the stack is empty, the top
    // entry is null or its owner is gone.
    void RunTop() const;

    size_t Count() const { return entries_.size(); }
    bool IsEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Action action;
        std::shared_ptr<engine::LifeToken> life;
        bool hasOwner = false;
    };
    std::vector<Entry> entries_;
};
