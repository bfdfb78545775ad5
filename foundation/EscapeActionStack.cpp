#include "foundation/EscapeActionStack.h"

void EscapeActionStack::Push(Action action, const engine::Object* owner) {
    Entry entry;
    entry.action = std::move(action);
    if (owner) {
        entry.life = owner->token();
        entry.hasOwner = true;
    }
    entries_.push_back(std::move(entry));
}

bool EscapeActionStack::Pop() {
    if (entries_.empty()) return false;
    entries_.pop_back();
    return true;
}

void EscapeActionStack::RunTop() const {
    if (entries_.empty()) return;
    const Entry& top = entries_.back();
    if (!top.action) return;
    if (top.hasOwner && (!top.life || !top.life->object)) return;
    // The action usually closes its window, whose hide handler pops this very entry: run a copy so
    // the callable is not destroyed while it runs.
    Action action = top.action;
    action();
}
