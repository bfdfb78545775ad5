/*
 * Registers the game-flow components and the mission asset under their names, after the player
 * types, then installs the archive and game-manager hooks.
 */
#include "game/GameFlowTypes.h"

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "game/ArchiveManager.h"
#include "game/GameManager.h"
#include "game/GrimholdTestSceneManager.h"
#include "game/MissionManager.h"
#include "player/PlayerTypes.h"

void RegisterGameFlowTypes() {
    RegisterPlayerTypes();
    auto& r = engine::TypeRegistry::Instance();
    // The string is the registered name, held apart from the C++ class name, so renaming the class
    // does not change it.
    r.Register<GameManager, engine::Behaviour>("GameManager");
    r.Register<ArchiveManager, engine::Behaviour>("ArchiveManager");
    r.Register<GrimholdTestSceneManager, engine::Behaviour>("GrimholdTestSceneManager");
    r.Register<MissionManager, engine::Behaviour>("MissionManager");
    engine::DataAssetRegistry::Instance().Register<MissionConfig>("MissionConfig");
    ArchiveManager::InstallHooks();
    GameManager::InstallHooks();
}
