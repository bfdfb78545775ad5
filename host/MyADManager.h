#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/Singleton.h"

namespace MyAd {

// The one place game code asks the host for an advert or a host dialog.
class MyADManager : public MyAd::Singleton<MyADManager> {
public:
    enum class MyAdType : int32_t {
        ADShowVideo = 0,
        ADInterstitial = 1,
        ADShowNative = 2,
        ADShowQuit = 3,
        YinSiZhengCe = 4,
        ADLogout = 5,
        Alert = 6,
        MoreExciting = 7,
    };

    MyAdType CurrentAdType = MyAdType::ADShowVideo;

    // parms by kind: video (text, test flag, std::function<void(bool)>), native (code, test flag),
    // alert (text); missing or mistyped elements read as the empty text, false and no callback.
    void ShowAD(MyAdType adType, const std::vector<std::any>& parms = {});

    void ShowAd101();
    void ShowAd103();
    void ShowAd105();
    void ShowAD105Test();
    void ShowAd106();
    void ShowAd108();
    void ShowADInterstitialTest();
    void ShowQuit();
    void ShowYszc();
    void ShowADLogout();
    // 41 draws of 100 ask for advert 105.
    void ShowAdByRandom();
    void AtferSceneLoad(engine::Scene*, engine::LoadSceneMode) {}

    // Runs a shortcut by its operation name ("ShowAd101", ...); false for a name that is none.
    bool RunByName(const std::string& operation);
    // The windows' requests reach the advert manager through these.
    static void InstallWindowHooks();

    static const char* TypeName(MyAdType type);
};

}  // namespace MyAd
