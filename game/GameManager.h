#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "foundation/MonoSingleton.h"

// The game's top-level flow: the start-up chain before the main menu, new game and continue,
// reviving the player, quitting, and saving the current archive when the application quits.
class GameManager : public MonoSingleton<GameManager> {
public:
    // One copy of each is made under the manager when a game is first started or continued.
    std::vector<std::shared_ptr<engine::GameObjectTemplate>> NeedEnableInGameStart;

    // Replaces the patrol-path registry's set-up when set (tests).
    static inline std::function<void()> InitPatrolPaths;
    // Steps owned by layers above or beside this one; each is skipped while unset.
    static inline std::function<void()> CloseAllUI;
    static inline std::function<void()> SetGameLoadsNormally;
    static inline const bool hooksReset_ = engine::ProcessState::OnReset("GameManager.hooks", [] {
        InitPatrolPaths = nullptr;
        CloseAllUI = nullptr;
        SetGameLoadsNormally = nullptr;
    });

    // Reads the archives, loads the definitions, sets up the patrol paths and the input state,
    // logging "初始化完毕1" to "初始化完毕5". A failing step is logged and the chain goes on.
    engine::Task<> LoadManager();
    engine::Task<> StartGame();
    engine::Task<> LoadGame();
    // Back to the last saved state: the scene's resettable objects reset (the player to its
    // definition's statistics at the spawn point) and every save entity gets its record again.
    engine::Task<> RelivePlayer();
    static void ReLivePlayer();
    engine::Task<> CreatPlayer();
    void Quit();

    void OnApplicationQuit() override;
    void Fields(engine::FieldVisitor& v) override;

    // Connects the player's death sequence to the revive.
    static void InstallHooks();

private:
    engine::Task<> RealLoadGame();
    void CreatePlayerAfterLoadingScene();
    engine::Task<> ClearScene();

    std::vector<engine::Ref<engine::GameObject>> created_;
};
