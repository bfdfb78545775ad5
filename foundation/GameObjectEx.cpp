/*
 * Forwards text to the engine log and writes an active or enabled flag only when it differs, with
 * null targets ignored.
 */
#include "foundation/GameObjectEx.h"

#include "engine/core/Log.h"

void GameObjectEx::MyLog(const std::string& messge) {
    engine::Log::Message(messge);
}

void GameObjectEx::MyLogError(const std::string& messge) {
    engine::Log::Error(messge);
}

void GameObjectEx::CheckSetActive(engine::GameObject* go, bool _isActive) {
    if (go && go->activeSelf() != _isActive) go->SetActive(_isActive);
}

void GameObjectEx::CheckSetEnable(engine::Behaviour* component, bool _isEnable) {
    if (component && component->enabled() != _isEnable) component->set_enabled(_isEnable);
}
