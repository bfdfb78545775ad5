/*
 * Passes named calls with string arguments out to the host and brings the host's messages back to
 * scene objects. Call forwards at once, while Post only files a message in pending_, from which
 * PreFrame takes the due ones and hands them to Deliver. pending_ is kept sorted by due time, and
 * PreFrame relies on that to stop at the first message still waiting.
 */
#include "engine/host/HostBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"

namespace engine {

namespace {
// Host texts come from outside: made printable and cut to a length a log line can carry.
std::string Shown(const std::string& text) {
    return PrintableExcerpt(text, HostBridge::kMaxLoggedArg);
}
}  // namespace

HostBridge::HostBridge(World& world) : world_(world) {}

void HostBridge::Call(const std::string& method, const std::string& arg) {
    Log::Message("Host call: {0} \"{1}\"{2}", Shown(method), Shown(arg), host_ ? "" : " (no host)");
    if (host_) host_->OnCall(*this, method, arg);
}

void HostBridge::Call(const std::string& method) {
    Log::Message("Host call: {0} (no argument){1}", Shown(method), host_ ? "" : " (no host)");
    if (host_) host_->OnCallWithoutArg(*this, method);
}

void HostBridge::Post(const std::string& object, const std::string& method, const std::string& arg,
                      double delaySeconds) {
    // A negative or NaN delay counts as 0. At unscaled time 10, a delay of 0.5 gives a due time of
    // 10.5.
    const double due = world_.time().unscaledTime + (delaySeconds > 0 ? delaySeconds : 0);
    // Kept in due order; equal times stay in posting order.
    auto at = pending_.end();
    while (at != pending_.begin() && (at - 1)->due > due) --at;
    pending_.insert(at, Pending{due, object, method, arg});
}

bool HostBridge::Deliver(const std::string& object, const std::string& method, const std::string& arg) {
    Log::Message("Host message: {0}.{1} \"{2}\"", Shown(object), Shown(method), Shown(arg));
    // An empty name is not looked up and takes the same error path as an unknown one.
    GameObject* target = object.empty() ? nullptr : GameObject::Find(object);
    if (!target) {
        Log::Error("Host message {0}.{1}: no object named \"{0}\"", Shown(object), Shown(method));
        return false;
    }
    if (target->SendMessage(method, MessageArg(arg)) == 0) {
        Log::Error("Host message {0}.{1}: the object has no method \"{1}\"", Shown(object), Shown(method));
        return false;
    }
    return true;
}

void HostBridge::PreFrame() {
    // The extra microsecond keeps rounding in the sum of time and delay from holding a message
    // back one more frame.
    const double now = world_.time().unscaledTime + 1e-6;
    // A delivery may post again (a host answering at once); those wait for their own turn.
    size_t due = 0;
    while (due < pending_.size() && pending_[due].due <= now) ++due;
    if (due == 0) return;
    std::vector<Pending> batch(std::make_move_iterator(pending_.begin()),
                               std::make_move_iterator(pending_.begin() + static_cast<long>(due)));
    // The due messages leave the queue before the first delivery, because a Post made during
    // Deliver inserts into pending_ and could move the elements being read.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(due));
    for (const Pending& p : batch) Deliver(p.object, p.method, p.arg);
}

void HostBridge::Shutdown() {
    // Messages still waiting are dropped without delivery. Calls made after this are only logged,
    // since host_ is empty.
    pending_.clear();
    host_.reset();
}

}  // namespace engine
