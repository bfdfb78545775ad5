#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// A listener set in content: a method, by name, on the components of a target object. It is
// called through SendMessage, so the method must be registered with its type; the event's value
// (a toggle's state, a slider's value, a string) travels in the message's argument.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;

    void Fields(FieldVisitor& v) {
        v("target", target);
        v("method", method);
    }

    // Calls every entry in order; an entry whose target is gone or answers nothing is logged.
    static void InvokeAll(const std::vector<PersistentCall>& calls, const MessageArg& arg = {});
};

}  // namespace engine
