/*
 * Forwards fixed method names to the engine's HostBridge system, which is looked up through the
 * current world on each call. All operations but ADShowAward pass through CallWithoutArg, which
 * logs first and then calls; ADShowAward takes the same steps itself because it carries an
 * argument. No answer is returned to the caller.
 */
#include "host/AdvertisingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HostBridge.h"

namespace MyAd {

namespace {

// Null when there is no current world; the callers then still log the name but skip the call.
engine::HostBridge* Bridge() {
    engine::World* world = engine::World::Current();
    return world ? &world->System<engine::HostBridge>() : nullptr;
}

void CallWithoutArg(const char* log, const char* method) {
    engine::Log::Message(log);
    if (engine::HostBridge* bridge = Bridge()) bridge->Call(method);
}

}  // namespace

void AdvertisingSystem::ADShowTable() {
    CallWithoutArg("ADShowTable", "ADShowTable");
}
void AdvertisingSystem::ADShowSceneNative() {
    CallWithoutArg("ADShowSceneNative", "ADShowSceneNative");
}
void AdvertisingSystem::ADShowNative() {
    CallWithoutArg("ADShowNative", "ADShowNative");
}
void AdvertisingSystem::ADShowPop() {
    CallWithoutArg("ADShowPop", "ADShowPop");
}
void AdvertisingSystem::ADShowQuit() {
    CallWithoutArg("ADShowQuit", "ADShowQuit");
}
void AdvertisingSystem::ADShowMoreExciting() {
    CallWithoutArg("ADShowMoreExciting", "ADMoreExciting");
}
void AdvertisingSystem::ADShowMobileType() {
    CallWithoutArg("ADShowMobileType", "ADShowMobileType");
}
void AdvertisingSystem::ADShowAward(const std::string& award) {
    engine::Log::Message("ADShowAward:" + award);
    if (engine::HostBridge* bridge = Bridge()) bridge->Call("ADShowAward", award);
}
void AdvertisingSystem::ADYinSiZhengCe() {
    CallWithoutArg("ADYinSiZhengCe", "ADYinSiZhengCe");
}
void AdvertisingSystem::ADLogout() {
    CallWithoutArg("ADLogout", "ADLogout");
}

}  // namespace MyAd
