/*
 * Runs the start-up chain and the ways into play. New game and continue both end in RealLoadGame,
 * which makes the start objects, resets the scene through GrimholdTestSceneManager and then calls
 * the SetGameLoadsNormally hook. The revive shares the reset and the hook but puts the saved
 * records back between them. The archive manager's current archive is the state they share:
 * continue and revive log an error and stop without one.
 */
#include "game/GameManager.h"

#include "data/DataAllCharacter.h"
#include "data/DataManager.h"
#include "data/OdinDataCharacter.h"
#include "enemy/path/PatrolPathManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/GameCommon.h"
#include "game/ArchiveManager.h"
#include "game/GrimholdTestSceneManager.h"
#include "player/InputContentManager.h"
#include "player/PlayerHooks.h"

namespace {

void StepFailed(const char* step, const std::exception& e) {
    engine::Log::Error("GameManager: {0} failed ({1}); the start-up goes on", step, e.what());
}

}  // namespace

// The first three steps have a try block each, so an exception from one, even after a co_await has
// resumed, ends only that step.
engine::Task<> GameManager::LoadManager() {
    try {
        if (ArchiveManager* archives = ArchiveManager::Instance())
            co_await archives->Init();
        else
            engine::Log::Error("GameManager: no archive manager in the scene; no archives are read");
    } catch (const std::exception& e) {
        StepFailed("reading the archives", e);
    }
    // Logged after a failed step too, so the numbered messages show how far the chain got, not
    // that the step worked.
    engine::Log::Message("初始化完毕1");
    try {
        co_await Managers::DataManager::Instance().InitAsyncConfig();
    } catch (const std::exception& e) {
        StepFailed("loading the definitions", e);
    }
    engine::Log::Message("初始化完毕2");
    try {
        if (InitPatrolPaths)
            InitPatrolPaths();
        else
            PatrolPathManager::Instance().Init();
    } catch (const std::exception& e) {
        StepFailed("setting up the patrol paths", e);
    }
    engine::Log::Message("初始化完毕3");
    InputContentManager::Instance().EnterNormalState();
    engine::Log::Message("初始化完毕4");
    engine::Log::Message("初始化完毕5");
}

engine::Task<> GameManager::StartGame() {
    co_await RealLoadGame();
}

engine::Task<> GameManager::LoadGame() {
    ArchiveManager* archives = ArchiveManager::Instance();
    if (!archives || !archives->CurrentArchive) {
        engine::Log::Error("GameManager: no archive is current; there is nothing to continue");
        co_return;
    }
    // Written before RealLoadGame, so whatever the reset and the hook run already finds 0. It goes
    // into the records that a revive keeps.
    archives->CurrentArchive->_unChangeOnRelivPlayerValue[Archive::FirstEnterGameKey] = 0;
    co_await RealLoadGame();
}

engine::Task<> GameManager::RealLoadGame() {
    if (CloseAllUI) CloseAllUI();
    // Slot i belongs to template i, and growing the vector keeps the slots already filled. A slot
    // left empty by a null template or a failed Instantiate is tried again on the next start.
    created_.resize(NeedEnableInGameStart.size());
    for (size_t i = 0; i < NeedEnableInGameStart.size(); ++i) {
        // Made once: a second start finds the first start's copy still there.
        if (created_[i] || !NeedEnableInGameStart[i]) continue;
        engine::GameObject* go = NeedEnableInGameStart[i]->Instantiate(transform());
        if (!go) continue;
        go->transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
        go->transform()->set_localScale(engine::Vector3::one());
        created_[i] = go;
    }
    co_await ClearScene();
    // Gives other scheduled work a turn between the reset and the hook.
    co_await engine::Yield();
    CreatePlayerAfterLoadingScene();
}

engine::Task<> GameManager::ClearScene() {
    if (GrimholdTestSceneManager* scenes = GrimholdTestSceneManager::Instance())
        co_await scenes->LoadScene(1);
    else
        engine::Log::Error("GameManager: no scene manager in the scene; nothing is reset");
}

void GameManager::CreatePlayerAfterLoadingScene() {
    if (SetGameLoadsNormally) SetGameLoadsNormally();
}

engine::Task<> GameManager::RelivePlayer() {
    ArchiveManager* archives = ArchiveManager::Instance();
    if (!archives || !archives->CurrentArchive) {
        engine::Log::Error("玩家存档还没有加载，请进入游戏");
        co_return;
    }
    // Drops the records that do not outlive a revive. SetSaveEntity below reads the other map,
    // _unChangeOnRelivPlayerValue, which stays whole.
    archives->CurrentArchive->_ChangeRelivePlayerValue.clear();
    co_await engine::NextFrame();
    co_await ClearScene();
    co_await engine::Yield();
    // Must follow ClearScene, or the reset would run over the state that the records restore. The
    // manager is looked up here, after the suspensions, instead of being held across them.
    if (GrimholdTestSceneManager* scenes = GrimholdTestSceneManager::Instance()) scenes->SetSaveEntity();
    CreatePlayerAfterLoadingScene();
}

// Starts the revive without waiting for it: the caller gets control back while the coroutine still
// has frames to go.
void GameManager::ReLivePlayer() {
    if (GameManager* manager = Instance())
        manager->RelivePlayer().Forget();
    else
        engine::Log::Error("玩家存档还没有加载，请进入游戏");
}

engine::Task<> GameManager::CreatPlayer() {
    auto config =
        co_await GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(GameCommon::PlayerID);
    engine::GameObject* pos = engine::GameObject::Find("PlayerPos");
    // The cast gives null when Prefab is some other kind of asset, so a missing definition, a
    // wrong asset and a missing PlayerPos all end in the one error below.
    auto prefab = config ? std::dynamic_pointer_cast<engine::GameObjectTemplate>(config->Prefab) : nullptr;
    if (!prefab || !pos) {
        engine::Log::Error(
            "GameManager: the player cannot be created (no definition, template or PlayerPos)");
        co_return;
    }
    prefab->Instantiate(pos->transform()->position(), engine::Quaternion::identity());
}

void GameManager::Quit() {
    engine::Application::Quit();
}

void GameManager::OnApplicationQuit() {
    if (ArchiveManager* archives = ArchiveManager::Instance())
        archives->SaveCurrentArchive();
    else
        engine::Log::Error("当前存档信息为空");
}

void GameManager::Fields(engine::FieldVisitor& v) {
    MonoSingleton::Fields(v);
    v("NeedEnableInGameStart", NeedEnableInGameStart);
}

void GameManager::InstallHooks() {
    // Looks the manager up when called, so the hook can be installed before a GameManager exists.
    PlayerHooks::RelivePlayer = [] { GameManager::ReLivePlayer(); };
}
