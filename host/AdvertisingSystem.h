#pragma once
#include <string>

namespace MyAd {

// The older way of calling the host activity: each operation logs its name and calls one host
// method, all but ADShowAward without an argument. The game itself calls the host through
// ClientIdeSystem.
class AdvertisingSystem {
public:
    static void ADShowTable();
    static void ADShowSceneNative();
    static void ADShowNative();
    static void ADShowPop();
    static void ADShowQuit();
    // Calls the host's "ADMoreExciting".
    static void ADShowMoreExciting();
    static void ADShowMobileType();
    static void ADShowAward(const std::string& award);
    static void ADYinSiZhengCe();
    static void ADLogout();
};

}  // namespace MyAd
