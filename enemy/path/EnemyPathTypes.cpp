/*
 * Registers the navigation types first, then the follower and patrol components as behaviours
 * under their type names; of these, MosterPath is the one registered without Single.
 */
#include "enemy/path/EnemyPathTypes.h"

#include "enemy/path/GrimholdTestBuildPath.h"
#include "enemy/path/MosterPath.h"
#include "enemy/path/PatrolPath.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavTypes.h"

void RegisterEnemyPathTypes() {
    engine::RegisterNavTypes();
    auto& registry = engine::TypeRegistry::Instance();
    registry
        .Register<GrimholdTest::GrimholdTestBuildPath, engine::Behaviour>(
            "GrimholdTest.GrimholdTestBuildPath")
        .Single();
    registry.Register<MosterPath, engine::Behaviour>("MosterPath");
    registry.Register<PatrolPath, engine::Behaviour>("PatrolPath").Single();
}
