/*
 * Shows or hides its own game object, at Start by the bridge's switch, and hidden without a
 * bridge.
 */
#include "host/AdShowIcon.h"

#include "engine/core/GameObject.h"
#include "host/ClientIdeMessage.h"

namespace MyAd {

void AdShowIcon::Start() {
    ClientIdeMessage* bridge = ClientIdeMessage::Instance();
    gameObject()->SetActive(bridge && bridge->showAdIcon);
}

void AdShowIcon::ChengeShow(bool show) {
    gameObject()->SetActive(show);
}

}  // namespace MyAd
