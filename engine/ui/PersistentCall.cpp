#include "engine/ui/PersistentCall.h"

#include "engine/core/Log.h"

namespace engine {

void PersistentCall::InvokeAll(const std::vector<PersistentCall>& calls, const MessageArg& arg) {
    // A listener may change the list it was called from (a window rebinding its buttons).
    std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot) {
        if (call.method.empty()) continue;
        GameObject* target = call.target.get();
        if (!target) {
            Log::Warning("UI listener {0}: its target object is missing", call.method);
            continue;
        }
        target->SendMessage(call.method, arg, true);
    }
}

}  // namespace engine
