/*
 * Connects the menu's buttons to the host. The channel settings arrive through a callback asked
 * for in Awake and decide which buttons are visible; the other methods pass the click on to
 * ClientIdeSystem, MyADManager or AdScene.
 */
#include "host/ADEvent.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "host/AdScene.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/MyADManager.h"

namespace MyAd {

void ADEvent::Awake() {
    // The callback may run after this component is gone. The Ref then tests false and the answer
    // is dropped, where a captured this would dangle.
    engine::Ref<ADEvent> self(this);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ClientIdeSystem::ChannelCallback([self](ChannelObj c) {
                                 if (self) self->ApplyChannel(c);
                             }));
}

void ADEvent::ApplyChannel(const ChannelObj& c) {
    if (engine::GameObject* o = YsclBtn.get()) o->SetActive(c.ysclBtn);
    if (engine::GameObject* o = MoreGame.get()) o->SetActive(c.moreGames);
    if (engine::GameObject* o = Email.get()) o->SetActive(c.showMail);
    if (engine::GameObject* o = ShowLogout.get()) o->SetActive(c.showLogout);
    // Done even when showMail is false, so the hidden label already holds the address if it is
    // shown later.
    if (engine::GameObject* o = Email.get())
        if (auto* label = o->GetComponentInChildren<engine::Text>(true))
            label->set_text("客服邮箱:" + c.mail);
}

void ADEvent::More() {
    ClientIdeSystem::Control(ClientIde::MoreExciting);
}
void ADEvent::yinsi() {
    MyADManager::Instance().ShowYszc();
}
void ADEvent::Quit() {
    ClientIdeSystem::Control(ClientIde::Quit);
}
void ADEvent::OnOtherEvent() {
    MyADManager::Instance().ShowQuit();
}

void ADEvent::PlayGame() {
    // The advert follows only a successful load.
    if (!AdScene::Load("StartScene")) return;
    MyADManager::Instance().ShowAd105();
}

void ADEvent::Logout() {
    // Not awaited, so DeleteAll runs without waiting out the routine's delay.
    LogoutRoutine().Forget();
    engine::PlayerPrefs::DeleteAll();
}

engine::Task<> ADEvent::LogoutRoutine() {
    ClientIdeSystem::Control(ClientIde::Toast, std::string("数据已清除"));
    // Counts real time, so a stopped game clock does not hold back the quit prompt.
    co_await engine::DelayRealtime(3000);
    OnOtherEvent();
}

void ADEvent::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("Email", Email);
    v("MoreGame", MoreGame);
    v("YsclBtn", YsclBtn);
    v("ShowLogout", ShowLogout);
}

}  // namespace MyAd
