/*
 * Sends calls to the host by method name and keeps the callbacks that its later answers need. The
 * Control overloads only settle the name and the kind of callback, then hand over to General,
 * ChannelRequest or PathRequest. These log the call, store the callback in the ClientIdeMessage
 * bridge and finish in ClientCell, which reaches the engine's HostBridge. An answer arrives
 * through the bridge's methods, not as a return value.
 */
#include "host/ClientIdeSystem.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/World.h"
#include "engine/host/HostBridge.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "host/ClientIdeMessage.h"

namespace MyAd {

namespace {

std::string Prefixed(const std::string& name, bool test) {
    return test ? "Test" + name : name;
}

bool IsVideo(const std::string& name) {
    // General sees the name after Prefixed, so both forms must count for a test video to have its
    // callback stored.
    return name == "ADShowVideo" || name == "TestADShowVideo";
}

// With no bridge component nothing can answer: the caller still hears a failure once the time-out
// has passed.
engine::Task<> FailAfter(std::function<void(bool)> callback, int milliseconds) {
    // The callback is a by-value parameter, so the coroutine frame keeps it alive over the wait,
    // after General has returned.
    co_await engine::DelayUnscaled(milliseconds);
    engine::Log::Warning("视频广告没有回应: {0} ms", milliseconds);
    callback(false);
}

}  // namespace

void ClientIdeSystem::Control(const std::string& name) {
    General(name, "", nullptr);
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter) {
    General(name, parameter, nullptr);
}
void ClientIdeSystem::Control(const std::string& name, bool test) {
    // With `test` set, "ADShowNative" goes out as "TestADShowNative".
    General(Prefixed(name, test), "", nullptr);
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test) {
    General(Prefixed(name, test), parameter, nullptr);
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, BoolCallback callback) {
    General(name, parameter, std::move(callback));
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test,
                              BoolCallback callback) {
    General(Prefixed(name, test), parameter, std::move(callback));
}
void ClientIdeSystem::Control(const std::string& name, ChannelCallback callback) {
    ChannelRequest(name, "", std::move(callback));
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              ChannelCallback callback) {
    ChannelRequest(name, parameter, std::move(callback));
}
void ClientIdeSystem::Control(const std::string& name, PathsCallback callback) {
    PathRequest(name, "", std::move(callback));
}

void ClientIdeSystem::General(const std::string& name, const std::string& parameter, BoolCallback callback) {
    engine::Log::Message("<color=#005aff> ============== Cell: " + engine::PrintableExcerpt(name) +
                         " , parame: " + engine::PrintableExcerpt(parameter) + " ============ </color>");
    // Callbacks are used for video names only; for any other name `callback` is dropped uncalled.
    // Storing comes before ClientCell, so an answer given during the call finds it.
    if (IsVideo(name)) {
        // The bridge keeps one video callback: a new request replaces it, a null one clears it.
        if (ClientIdeMessage* bridge = ClientIdeMessage::Instance())
            bridge->Action = std::move(callback);
        else if (callback && engine::World::Current())
            FailAfter(std::move(callback), kVideoTimeoutMs).Forget();
    }
    ClientCell(name, parameter);
}

void ClientIdeSystem::ChannelRequest(const std::string& name, const std::string& parameter,
                                     ChannelCallback callback) {
    engine::Log::Message("<color=#fbff00> ============== Cell: " + engine::PrintableExcerpt(name) +
                         " , parame: " + engine::PrintableExcerpt(parameter) + " ============ </color>");
    // Queued instead of replaced, since several requests can wait; callChannel answers them in the
    // order they were made. A null callback is not queued.
    if (ClientIdeMessage* bridge = ClientIdeMessage::Instance(); bridge && callback)
        bridge->ActionCh.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::PathRequest(const std::string& name, const std::string& parameter,
                                  PathsCallback callback) {
    engine::Log::Message("<color=#fbff00> ============== Cell: " + engine::PrintableExcerpt(name) +
                         " , parame: " + engine::PrintableExcerpt(parameter) + " ============ </color>");
    // There is one slot: a second request replaces a waiting one, whose callback is then never
    // called, and a null callback clears it.
    if (ClientIdeMessage* bridge = ClientIdeMessage::Instance()) bridge->ActionAb = std::move(callback);
    ClientCell(name, parameter);
}

void ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
    engine::World* world = engine::World::Current();
    // Without a world the call is dropped, though a callback stored before it stays in the bridge.
    if (!world) return;
    world->System<engine::HostBridge>().Call(name, parameter);
}

}  // namespace MyAd
