/*
 * Loads the Menu scene; ShowAd108 follows unless the load returns false.
 */
#include "host/loading.h"

#include "host/AdScene.h"
#include "host/MyADManager.h"

namespace MyAd {

void loading::Back() {
    if (!AdScene::Load("Menu")) return;
    MyADManager::Instance().ShowAd108();
}

}  // namespace MyAd
