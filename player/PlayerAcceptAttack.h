#pragma once
#include "character/AcceptAttack.h"
#include "engine/core/Ref.h"

class CharacterManger;
class PlayerManager;

// The player's hit receiver: a parry attempt, a guarded hit or an accepted attack.
class PlayerAcceptAttack : public AcceptAttack {
public:
    engine::Ref<PlayerManager> _playerManager;

    // The weapon-clash sound a parry loads (it is not played).
    static constexpr const char* WeaponClashSoundPath = "Assets/AB/Voice/WeaponClash.asset";

    void Init(PlayerManager* manager);
    engine::Task<> AttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                      AttackConfig* attackConfig, engine::Collider* acceptCollider,
                                      engine::Vector3 hitpos, engine::Vector3 hitVolcity) override;
    // The enemy's attack in progress is passed by the enemy's attacker. A blow on a parrying or
    // guarding player never hurts: the attack's CanBeParry decides whether the enemy is broken,
    // CanBeDefense (and a free base layer) whether the guard reaction plays.
    void AttempParry(CharacterManger* enemy, AttackConfig* enemyAttack, engine::Vector3 hitpos);
    void AttempDefense(CharacterManger* enemy, AttackConfig* enemyAttack, engine::Vector3 hitpos);

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> Parry(engine::Ref<CharacterManger> enemy);
};
