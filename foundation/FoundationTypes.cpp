/*
 * Enters the foundation behaviours in the engine's type registry under their class names, and
 * gives some of them messages, which tie a text name to a method. Both kinds of name are plain
 * strings, so renaming a class or method in code leaves the registered name as it was.
 */
#include "foundation/FoundationTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/ABManager.h"
#include "foundation/ATimeManager.h"
#include "foundation/AudioManager.h"
#include "foundation/AudioManagerHelp.h"
#include "foundation/GetPositionByMath.h"
#include "foundation/LoadFromFileExample.h"
#include "foundation/ObjectPoolManager.h"
#include "foundation/PoolManager.h"

void RegisterFoundationTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // Behaviour is named as the base, although the class derives from it by way of MonoSingleton.
    registry.Register<ATimeManager, engine::Behaviour>("ATimeManager")
        .Message("AddOneDay", &ATimeManager::AddOneDay)
        .Message("AddOneHour", &ATimeManager::AddOneHour)
        .Message("AddOneM", &ATimeManager::AddOneM)
        .Message("CLearPl", &ATimeManager::CLearPl);
    registry.Register<PoolManager, engine::Behaviour>("PoolManager");
    registry.Register<ABManager, engine::Behaviour>("ABManager");
    registry.Register<ObjectPoolManager, engine::Behaviour>("ObjectPoolManager");
    registry.Register<GetPositionByMath, engine::Behaviour>("GetPositionByMath")
        .Message("GetPathButton", &GetPositionByMath::GetPathButton);
    registry.Register<LoadFromFileExample, engine::Behaviour>("LoadFromFileExample");
    registry.Register<AudioManager, engine::Behaviour>("AudioManager")
        .Message("PlayOneShotCommonBtnClick", &AudioManager::PlayOneShotCommonBtnClick)
        .Message("SetMute", &AudioManager::SetMute);
    // The same message name as on AudioManager, but bound to the helper's own method, which
    // forwards to the manager.
    registry.Register<AudioManagerHelp, engine::Behaviour>("AudioManagerHelp")
        .Message("PlayOneShotCommonBtnClick", &AudioManagerHelp::PlayOneShotCommonBtnClick);
}
