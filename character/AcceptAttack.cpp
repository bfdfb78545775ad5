/*
 * Carries a hit from the HandleAcceptAttack delegate to the virtual coroutine AttempAccpetAttack,
 * which completes at once in this base class.
 */
#include "character/AcceptAttack.h"

#include "data/AcceptAttackConfig.h"

engine::Task<> AcceptAttack::AttempAccpetAttack(CharacterProperty*, CharacterProperty*, AttackConfig*,
                                                engine::Collider*, engine::Vector3, engine::Vector3) {
    co_return;
}

void AcceptAttack::ForgetAttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                            AttackConfig* attackConfig, engine::Collider* acceptCollider,
                                            engine::Vector3 hitpos, engine::Vector3 hitVolcity) {
    // The call is virtual, so a subclass override runs without subscribing anything itself. Forget
    // lets the delegate's caller go on without awaiting the reaction.
    AttempAccpetAttack(fromProp, ToProp, attackConfig, acceptCollider, hitpos, hitVolcity).Forget();
}

engine::Task<> AcceptAttack::SetBloodFX(engine::Vector3, engine::Transform*) {
    co_return;
}

void AcceptAttack::SubscribeReceiver() {
    // Clearing first keeps a repeated call from handling one hit twice; it also drops handlers
    // added by others.
    HandleAcceptAttack.Clear();
    HandleAcceptAttack.Add(this, &AcceptAttack::ForgetAttempAccpetAttack);
}

void AcceptAttack::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("_AcceptAttackConfig", _AcceptAttackConfig);
    v("pathPos", pathPos);
    v("bloodFXPath", bloodFXPath);
}
