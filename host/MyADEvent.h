#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace MyAd {

// Menu buttons bound to the advert manager; the privacy and log-out buttons show as the host says.
class MyADEvent : public engine::Behaviour {
public:
    engine::Ref<engine::Button> yszcBtn;
    engine::Ref<engine::Button> logoutBtn;

    void Awake() override;
    void ShowQuit();
    void ShowYszc();
    void ShowADInterstitialTest();
    void ShowADLogout();
    void ShowAd105();
    void ShowAd105Test();
    void ShowAd101();
    void RandAd();
    void ShowAd106();
    void ShowAd108();
    void ShowAd103();
    void GotoMain();
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace MyAd
