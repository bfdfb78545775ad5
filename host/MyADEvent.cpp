/*
 * Connects menu buttons to MyADManager: each Show method and RandAd passes its click on to a
 * manager shortcut and keeps no state. Only GotoMain goes elsewhere, to the scene loader.
 */
#include "host/MyADEvent.h"

#include "engine/core/GameObject.h"
#include "host/AdScene.h"
#include "host/ClientIdeMessage.h"
#include "host/MyADManager.h"

namespace MyAd {

// Without a bridge both buttons are hidden, just as when the host's flag is false. The flags are
// read once here, so a flag that changes after Awake does not alter the buttons.
void MyADEvent::Awake() {
    ClientIdeMessage* bridge = ClientIdeMessage::Instance();
    if (engine::Button* b = yszcBtn.get()) b->gameObject()->SetActive(bridge && bridge->ysclBtn);
    if (engine::Button* b = logoutBtn.get()) b->gameObject()->SetActive(bridge && bridge->showLogout);
}

void MyADEvent::ShowQuit() {
    MyADManager::Instance().ShowQuit();
}
void MyADEvent::ShowYszc() {
    MyADManager::Instance().ShowYszc();
}
void MyADEvent::ShowADInterstitialTest() {
    MyADManager::Instance().ShowADInterstitialTest();
}
void MyADEvent::ShowADLogout() {
    MyADManager::Instance().ShowADLogout();
}
void MyADEvent::ShowAd105() {
    MyADManager::Instance().ShowAd105();
}
void MyADEvent::ShowAd105Test() {
    MyADManager::Instance().ShowAD105Test();
}
void MyADEvent::ShowAd101() {
    MyADManager::Instance().ShowAd101();
}
// The manager may decide on no advert at all, so a click can pass without effect.
void MyADEvent::RandAd() {
    MyADManager::Instance().ShowAdByRandom();
}
void MyADEvent::ShowAd106() {
    MyADManager::Instance().ShowAd106();
}
void MyADEvent::ShowAd108() {
    MyADManager::Instance().ShowAd108();
}
void MyADEvent::ShowAd103() {
    MyADManager::Instance().ShowAd103();
}
void MyADEvent::GotoMain() {
    AdScene::Load(0);
}

void MyADEvent::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("yszcBtn", yszcBtn);
    v("logoutBtn", logoutBtn);
}

}  // namespace MyAd
