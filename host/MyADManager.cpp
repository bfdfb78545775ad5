/*
 * Turns every advert or dialog request into a ClientIdeSystem::Control call. The shortcuts, the
 * operation names and the window hooks all end in ShowAD, which logs the request, records its kind
 * and unpacks the loosely typed arguments for that kind. Arguments travel as std::any, which
 * matches exact types only, so the readers at the top fall back to a neutral value instead of
 * throwing.
 */
#include "host/MyADManager.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "ui/WindowHooks.h"

namespace MyAd {

namespace {

// The pointer form of any_cast gives null on a type mismatch. Both std::string and const char* are
// accepted because a bare literal put into a std::any is stored as const char*.
std::string TextAt(const std::vector<std::any>& parms, size_t i) {
    if (i >= parms.size()) return {};
    if (auto* s = std::any_cast<std::string>(&parms[i])) return *s;
    if (auto* c = std::any_cast<const char*>(&parms[i])) return *c ? *c : "";
    return {};
}

// Only a real bool counts: an int 1 in this place reads as false.
bool FlagAt(const std::vector<std::any>& parms, size_t i) {
    if (i >= parms.size()) return false;
    if (auto* b = std::any_cast<bool>(&parms[i])) return *b;
    return false;
}

// The text form of an alert's argument.
std::string AnyText(const std::any& value) {
    // For example true gives "True", the int 7 gives "7", and a type not tried here, such as long,
    // gives the empty text.
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (auto* n = std::any_cast<int>(&value)) return std::to_string(*n);
    if (auto* f = std::any_cast<float>(&value)) return engine::Log::Format("{0}", *f);
    if (auto* d = std::any_cast<double>(&value)) return engine::Log::Format("{0}", *d);
    return {};
}

// The names RunByName accepts. They are case-sensitive: "ShowAD105Test" is found, "ShowAd105Test"
// is not. A new shortcut can be run by name only once it has a row here.
const std::pair<const char*, void (MyADManager::*)()> kOperations[] = {
    {"ShowAd101", &MyADManager::ShowAd101},
    {"ShowAd103", &MyADManager::ShowAd103},
    {"ShowAd105", &MyADManager::ShowAd105},
    {"ShowAD105Test", &MyADManager::ShowAD105Test},
    {"ShowAd106", &MyADManager::ShowAd106},
    {"ShowAd108", &MyADManager::ShowAd108},
    {"ShowADInterstitialTest", &MyADManager::ShowADInterstitialTest},
    {"ShowQuit", &MyADManager::ShowQuit},
    {"ShowYszc", &MyADManager::ShowYszc},
    {"ShowADLogout", &MyADManager::ShowADLogout},
    {"ShowAdByRandom", &MyADManager::ShowAdByRandom},
};

}  // namespace

// Has no default case; a value outside the enum falls through to the empty text, which ShowAD
// takes as the sign to log the number instead.
const char* MyADManager::TypeName(MyAdType type) {
    switch (type) {
        case MyAdType::ADShowVideo:
            return "ADShowVideo";
        case MyAdType::ADInterstitial:
            return "ADInterstitial";
        case MyAdType::ADShowNative:
            return "ADShowNative";
        case MyAdType::ADShowQuit:
            return "ADShowQuit";
        case MyAdType::YinSiZhengCe:
            return "YinSiZhengCe";
        case MyAdType::ADLogout:
            return "ADLogout";
        case MyAdType::Alert:
            return "Alert";
        case MyAdType::MoreExciting:
            return "MoreExciting";
    }
    return "";
}

void MyADManager::ShowAD(MyAdType adType, const std::vector<std::any>& parms) {
    const char* name = TypeName(adType);
    engine::Log::Message("ShowAd:{0}", *name ? std::string(name) : std::to_string(static_cast<int>(adType)));
    // Stored before the host is called, so code that runs during the call already sees the new
    // kind.
    CurrentAdType = adType;
    switch (adType) {
        case MyAdType::ADShowVideo: {
            std::function<void(bool)> callback;
            // The element must hold exactly std::function<void(bool)>. A bare lambda stored in the
            // std::any has its own type, would not match, and its result would never be delivered.
            if (parms.size() > 2)
                if (auto* f = std::any_cast<std::function<void(bool)>>(&parms[2])) callback = *f;
            // A request with arguments always leaves a pending callback.
            ClientIdeSystem::BoolCallback pending;
            // The test is on the arguments, not on the callback: {"text", true} passes a pending
            // function that does nothing when called, while an empty list passes an empty one.
            if (!parms.empty())
                pending = [callback](bool ok) {
                    if (callback) callback(ok);
                };
            ClientIdeSystem::Control(ClientIde::Video, TextAt(parms, 0), FlagAt(parms, 1),
                                     std::move(pending));
            break;
        }
        case MyAdType::ADInterstitial:
            ClientIdeSystem::Control(ClientIde::Interstitial, true);
            break;
        case MyAdType::ADShowNative:
            ClientIdeSystem::Control(ClientIde::Native, TextAt(parms, 0),
                                     parms.size() >= 2 && FlagAt(parms, 1));
            break;
        case MyAdType::ADShowQuit:
            ClientIdeSystem::Control(ClientIde::Quit);
            break;
        case MyAdType::YinSiZhengCe:
            ClientIdeSystem::Control(ClientIde::Yscl);
            break;
        case MyAdType::ADLogout:
            ClientIdeSystem::Control(ClientIde::Logout);
            break;
        case MyAdType::Alert:
            ClientIdeSystem::Control(ClientIde::Alert, parms.empty() ? std::string() : AnyText(parms[0]));
            break;
        case MyAdType::MoreExciting:
            ClientIdeSystem::Control(ClientIde::MoreExciting);
            break;
    }
}

void MyADManager::ShowAd101() {
    ShowAD(MyAdType::ADShowNative, {std::string("101"), false});
}
void MyADManager::ShowAd103() {
    ShowAD(MyAdType::ADShowNative, {std::string("103"), false});
}
void MyADManager::ShowAd105() {
    ShowAD(MyAdType::ADShowNative, {std::string("105"), false});
}
// Asks for the same advert code as ShowAd105, with the test flag set.
void MyADManager::ShowAD105Test() {
    ShowAD(MyAdType::ADShowNative, {std::string("105"), true});
}
void MyADManager::ShowAd106() {
    ShowAD(MyAdType::ADShowNative, {std::string("106"), false});
}
void MyADManager::ShowAd108() {
    ShowAD(MyAdType::ADShowNative, {std::string("108"), false});
}
void MyADManager::ShowADInterstitialTest() {
    ShowAD(MyAdType::ADInterstitial);
}
void MyADManager::ShowQuit() {
    ShowAD(MyAdType::ADShowQuit);
}
void MyADManager::ShowYszc() {
    ShowAD(MyAdType::YinSiZhengCe);
}
void MyADManager::ShowADLogout() {
    ShowAD(MyAdType::ADLogout);
}

// A draw of 40 still asks for the advert and 41 does nothing; the caller is not told which
// happened.
void MyADManager::ShowAdByRandom() {
    if (engine::Random::Range(0, 100) <= 40) ShowAd105();
}

// Compares by content and calls through the member pointer. True means the shortcut ran, not that
// an advert appeared.
bool MyADManager::RunByName(const std::string& operation) {
    for (const auto& [name, method] : kOperations)
        if (operation == name) {
            (this->*method)();
            return true;
        }
    engine::Log::Error("ShowAd: no advert operation \"{0}\"", operation);
    return false;
}

void MyADManager::InstallWindowHooks() {
    // The result of RunByName is dropped, so a window using an unknown name leaves only the error
    // in the log.
    WindowHooks::ShowAd = [](const std::string& operation) { Instance().RunByName(operation); };
    WindowHooks::ShowVideoAd = [](const std::string& reason, bool test, std::function<void(bool)> done) {
        // The order must stay text, flag, callback, since ShowAD reads them by position. `done`
        // already has the exact function type ShowAD looks for.
        Instance().ShowAD(MyAdType::ADShowVideo, {reason, test, std::move(done)});
    };
}

}  // namespace MyAd
