/*
 * Holds the names that are sent to the host as plain text, so each spelling has to stay equal to
 * the host's own.
 */
#pragma once

namespace MyAd {

// The host activity's method names.
struct ClientIde {
    static constexpr const char* Interstitial = "ADInterstitial";
    // IsVideo in ClientIdeSystem compares with this text and with TestVideo's as literals of its
    // own; a change made only here would stop video callbacks from being stored.
    static constexpr const char* Video = "ADShowVideo";
    static constexpr const char* NativeNt = "ADShowNativeNt";
    static constexpr const char* Native = "ADShowNative";
    static constexpr const char* iconNative = "showIconNavtive";
    static constexpr const char* HideNative = "ADHideNative";
    static constexpr const char* Quit = "ADShowQuit";
    static constexpr const char* MoreExciting = "ADShowMoreExciting";
    static constexpr const char* Yscl = "YinSiZhengCe";
    static constexpr const char* Alert = "ADShowAlert";
    static constexpr const char* Toast = "ADShowTost";
    // Equal to what a set test flag builds from Native: "Test" + "ADShowNative".
    static constexpr const char* TestNative = "TestADShowNative";
    static constexpr const char* TestInterstitial = "TestADInterstitial";
    static constexpr const char* TestVideo = "TestADShowVideo";
    static constexpr const char* Ready = "onReady";
    static constexpr const char* ChannelInfo = "onChannelInfo";
    static constexpr const char* Logout = "onLogout";
    static constexpr const char* ABPath = "onAbPath";
};

}  // namespace MyAd
