#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "host/ChannelObj.h"

namespace MyAd {

// The menu's host buttons: shown by the host's channel switches, and the log-out routine.
class ADEvent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Email;
    engine::Ref<engine::GameObject> MoreGame;
    engine::Ref<engine::GameObject> YsclBtn;
    engine::Ref<engine::GameObject> ShowLogout;

    void Awake() override;
    void More();
    void yinsi();
    void Quit();
    void OnOtherEvent();
    void PlayGame();
    void Logout();
    void Fields(engine::FieldVisitor& v) override;

    void ApplyChannel(const ChannelObj& channel);

private:
    engine::Task<> LogoutRoutine();
};

}  // namespace MyAd
