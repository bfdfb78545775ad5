#include "player/AddMaxHpSpell.h"

#include <memory>

#include "character/AnimatorHandler.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Transform.h"
#include "foundation/AssetLoader.h"
#include "foundation/PoolManager.h"
#include "player/PlayerManager.h"

namespace {

// A pooled copy of the effect template at `path`, placed at the caster's animator with no rotation.
engine::Task<engine::GameObject*> SpawnEffect(const std::string& path, engine::Ref<PlayerManager> caster) {
    auto effect = co_await AssetLoader::LoadAssetAsync<engine::GameObjectTemplate>(path);
    engine::GameObject* root = effect ? effect->Root() : nullptr;
    PoolManager* pools = PoolManager::Instance();
    if (!root || !pools || !caster || !caster->_AnimatiorHandler) co_return nullptr;
    engine::Vector3 at = caster->_AnimatiorHandler->transform()->position();
    co_return pools->GetFromPool(root, at, engine::Quaternion::identity());
}

}  // namespace

engine::Task<> AddMaxHpSpell::AttemptCastSpell(PlayerManager* playerManager) {
    // The caster may go while the template loads.
    engine::Ref<PlayerManager> caster(playerManager);
    // The button's press and release each start an attempt; the spell keeps one warm-up effect, so
    // an earlier one goes back to its pool instead of being lost to it.
    engine::GameObject* warmUp = co_await SpawnEffect(spellWarmUpFxPath, caster);
    engine::GameObject* earlier = spellWarmUpFx.get();
    if (PoolManager* pools = PoolManager::Instance(); pools && earlier && earlier != warmUp)
        pools->ReturnToPool(earlier);
    spellWarmUpFx = warmUp;
    if (caster && caster->_AnimatiorHandler)
        caster->_AnimatiorHandler->PlayTargetAnimation(spellAnimtion, 3, true);
}

engine::Task<> AddMaxHpSpell::SuccessfullyCastSpell(PlayerManager* playerManager) {
    engine::Ref<PlayerManager> caster(playerManager);
    if (PoolManager* pools = PoolManager::Instance(); pools && spellWarmUpFx)
        pools->ReturnToPool(spellWarmUpFx.get());
    spellCastFx = co_await SpawnEffect(spellCastFxPath, caster);
    if (PoolManager* pools = PoolManager::Instance(); pools && spellCastFx)
        pools->ReturnToPoolWithDelay(spellCastFx.get(), 1.5f);
}
