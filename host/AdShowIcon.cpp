#include "host/AdShowIcon.h"

#include "engine/core/GameObject.h"
#include "host/AdScene.h"
#include "host/ClientIdeMessage.h"
#include "host/MyADManager.h"

namespace MyAd {

void AdShowIcon::Start() {
    ClientIdeMessage* bridge = ClientIdeMessage::Instance();
    gameObject()->SetActive(bridge && bridge->showAdIcon);
}

void AdShowIcon::ChengeShow(bool show) {
    gameObject()->SetActive(show);
}

void loading::Back() {
    if (!AdScene::Load("Menu")) return;
    MyADManager::Instance().ShowAd108();
}

}  // namespace MyAd
