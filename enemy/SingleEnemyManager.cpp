/*
 * Runs one enemy from start-up to death. Start launches a coroutine that collects the components,
 * initialises them in sequence, registers the enemy and asks for the saved record last. Once
 * isInit is set, each update advances the buffs, resets the movement request, lets the behaviour
 * nodes overwrite it and then runs the path follower. HandleDie stops the behaviour and takes the
 * enemy out of the registry, also when a loaded record holds no health.
 */
#include "enemy/SingleEnemyManager.h"

#include <cmath>

#include "character/AnimatorHandler.h"
#include "character/BuffManager.h"
#include "character/ColliderHelp.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "character/GrimholdTestCharacterController.h"
#include "data/DataAllCharacter.h"
#include "enemy/AIBehaviorManager.h"
#include "enemy/AllEnemyManager.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/EnemyAnimatorHandler.h"
#include "enemy/EnemyAttack.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/EnemyInventory.h"
#include "enemy/EnemyProperty.h"
#include "enemy/EnemyWeaponSlotManager.h"
#include "enemy/GameCommonEnemy.h"
#include "enemy/path/GrimholdTestBuildPath.h"
#include "enemy/path/PatrolPath.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/ik/HeadEffector.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/EventCenter.h"
#include "foundation/GameCommon.h"
#include "player/SaveEntity.h"

using engine::Quaternion;
using engine::Vector3;

bool SingleEnemyManager::HasBuff(int id) const {
    return _BuffManager && _BuffManager->HasBuff(id);
}

bool SingleEnemyManager::canDoCombo() const {
    return HasBuff(ComboBuffId);
}

void SingleEnemyManager::Start() {
    // The task is started without being awaited, so Start returns before the enemy is ready;
    // isInit marks when updates may act.
    StartUp().Forget();
}

void SingleEnemyManager::OnDestroy() {
    if (auto* all = AllEnemyManager::Instance()) {
        // The entry is erased only when it is empty or still points at this component. One that
        // another manager has taken over for the same object stays.
        auto it = all->allEnemy.find(gameObject());
        if (it != all->allEnemy.end() && (!it->second || it->second.get() == this)) all->allEnemy.erase(it);
    }
}

// Every co_await here can resume after the component was destroyed, so the self reference is
// tested after each one before any member is touched.
engine::Task<> SingleEnemyManager::StartUp() {
    engine::Ref<SingleEnemyManager> self(this);
    auto config = co_await GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(characterID);
    if (!self) co_return;
    characterConfig = config;
    // The components are fetched before Init runs, because Init works from several of these fields
    // and skips the ones that are null.
    anim = GetComponent<engine::Animator>();
    enemyProperty = GetComponent<EnemyProperty>();
    patrolPath = GetComponent<PatrolPath>();
    _EnemyAttacker = GetComponent<EnemyAttacker>();
    _EnemyAcceptAttack = GetComponent<EnemyAcceptAttack>();
    _enemyWeaponSlotManager = GetComponent<EnemyWeaponSlotManager>();
    _EnemyInventory = GetComponent<EnemyInventory>();
    _BuffManager = GetComponent<BuffManager>();
    _AIBehaviorManager = GetComponent<GrimholdTest::AIBehaviorManager>();
    _GrimholdTestCharacterController = GetComponent<GrimholdTestCharacterController>();
    grimholdTestBuildPath = GetComponent<GrimholdTest::GrimholdTestBuildPath>();
    _Seeker = GetComponent<engine::Seeker>();
    _Controller = _GrimholdTestCharacterController;
    _SaveEntity = GetComponent<SaveEntity>();
    _MycCollider = GetComponent<engine::Collider>();
    _GrimTestHitReactionTrigger = GetComponentInChildren<GrimTestHitReactionTrigger>(false);
    _FullBodyBipedIK = GetComponent<engine::FullBodySolver>();
    _AimController = GetComponent<engine::AimSolver>();
    _FbbikHeadEffector = GetComponentInChildren<engine::HeadEffector>();
    if (_FbbikHeadEffector) _FbbikHeadEffector->set_enabled(false);
    if (auto* handler = GetComponent<AnimatorHandler>()) {
        _AnimatiorHandler = handler;
        handler->anim = anim;
    }
    GetHelp();
    for (auto* help : GetComponentsInChildren<ColliderHelp>()) help->_characterManger = this;
    co_await Init();
    if (!self) co_return;
    // When the behaviour manager refuses to initialise, start-up ends here: HandleBrith does not
    // run, isInit stays false and OnUpdate keeps returning at once.
    if (_AIBehaviorManager && !_AIBehaviorManager->Init(this)) co_return;
    HandleBrith();
    // Set before the one-frame wait, so updates can already run while the rebind and the saved
    // record are still to come.
    isInit = true;
    co_await engine::NextFrame();
    if (!self) co_return;
    // The animator restarts before the record is applied, so a record that kills the enemy plays
    // "Dead" on the rebound state machine instead of losing it to the restart.
    if (anim) anim->Rebind();
    if (_AimController) _AimController->IKPositionWeight = 0;
    if (_SaveEntity) _SaveEntity->GetInfo();
}

// Starts with the statistics and waits for each asynchronous part before the next begins. The wait
// at the end needs no check here, because StartUp makes its own on return.
engine::Task<> SingleEnemyManager::Init() {
    engine::Ref<SingleEnemyManager> self(this);
    if (enemyProperty) co_await enemyProperty->Init(this);
    if (!self) co_return;
    if (_EnemyAttacker) co_await _EnemyAttacker->Init(this);
    if (!self) co_return;
    if (_EnemyAcceptAttack) co_await _EnemyAcceptAttack->Init(this);
    if (!self) co_return;
    if (_enemyWeaponSlotManager) co_await _enemyWeaponSlotManager->Init(this);
    if (!self) co_return;
    // Only EnemyAnimatorHandler takes the enemy as an argument; any other handler gets the plain
    // Init.
    if (auto* handler = dynamic_cast<EnemyAnimatorHandler*>(_AnimatiorHandler.get()))
        handler->Init(this);
    else if (_AnimatiorHandler)
        _AnimatiorHandler->Init();
    // Without its points an execution or a back-stab would put the player on the enemy's origin.
    if (executeCollider && !ExecuteEnemyPos)
        engine::Log::Warning("{0}: no ExecuteEnemyPos, an execution places the player on the enemy",
                             gameObject()->name());
    if (backStabCollider && !BackStabPosEnemyPos)
        engine::Log::Warning("{0}: no BackStabPosEnemyPos, a back-stab places the player on the enemy",
                             gameObject()->name());
    if (executeCollider) executeCollider->Init(this, ExecuteEnemyPos.get());
    if (backStabCollider) backStabCollider->Init(this, BackStabPosEnemyPos.get());
    if (defenseCollider) defenseCollider->Init(this);
    if (_EnemyInventory) _EnemyInventory->Init(this);
    co_await engine::NextFrame();
}

// Runs after Init, once the parts it uses are prepared. It enables the collider and registers the
// enemy, the two steps that HandleDie reverses.
void SingleEnemyManager::HandleBrith() {
    if (_MycCollider) _MycCollider->set_enabled(true);
    if (enemyProperty) enemyProperty->HandleBrith();
    if (auto* all = AllEnemyManager::Instance()) all->RegisteredEnemy(gameObject(), this);
    if (_AnimatiorHandler) _AnimatiorHandler->PlayTargetAnimation(GameCommon::LocomotionAniName, false);
}

void SingleEnemyManager::OnUpdate() {
    if (!isInit) return;
    const float dt = engine::Time::deltaTime();
    UpdateState(dt);
    UpdateAI(dt);
}

void SingleEnemyManager::UpdateState(float deltime) {
    if (anim) anim->SetFloat("IsLockOn", lockOnFlag ? 1.f : 0.f, 0.1f, deltime);
    if (_BuffManager) _BuffManager->OnUpdate(deltime);
}

void SingleEnemyManager::UpdateAI(float deltime) {
    // An enemy whose nodes ask for nothing this frame stands still and keeps its facing.
    if (grimholdTestBuildPath) {
        // These defaults must come before the nodes run, and the follower must come last so that
        // it acts on the final request. Resetting after the nodes would wipe out what they asked
        // for.
        grimholdTestBuildPath->SetDestination(transform()->position());
        grimholdTestBuildPath->targetLookVector3 = transform()->forward();
    }
    if (_AIBehaviorManager) _AIBehaviorManager->OnUpdate(deltime);
    if (grimholdTestBuildPath) grimholdTestBuildPath->OnUpdate(deltime);
}

void SingleEnemyManager::ChangeCurrentHP(float count) {
    if (enemyProperty) enemyProperty->ChangeCurrentHP(count);
}

float SingleEnemyManager::GetMaxHp() {
    return enemyProperty ? enemyProperty->hp.Max() : 0;
}

bool SingleEnemyManager::IsDie() {
    // An enemy without statistics counts as dead, which keeps callers such as the training drill
    // from making it attack.
    return !enemyProperty || enemyProperty->isDie();
}

// Each call adds to dieCount and raises the death event again, so callers must make it once per
// death.
void SingleEnemyManager::HandleDie() {
    ++dieCount;
    if (enemyProperty) enemyProperty->hp.current = 0;
    if (_MycCollider) _MycCollider->set_enabled(false);
    if (_AIBehaviorManager) {
        _AIBehaviorManager->ClearTopEnemyAction();
        _AIBehaviorManager->isUpDate = false;
    }
    // The enemy leaves the registry before the event is raised, so listeners run after its
    // removal.
    if (auto* all = AllEnemyManager::Instance()) all->RemoveEnemy(gameObject());
    if (EventCenter::WhenEnemyDie) EventCenter::WhenEnemyDie.Raise(transform());
    if (_AnimatiorHandler) _AnimatiorHandler->PlayTargetAnimation("Dead", true);
}

// Builds the record that ParseInfo reads back, so places in the lists matter: health must stay
// first among the floats, and position then rotation must stay the first two objects. The other
// numbers are written but not applied on loading.
nlohmann::json SingleEnemyManager::PackageInfo() {
    SaveParms record;
    // The lists are created up front, so an enemy without statistics still writes them, with the
    // number lists empty.
    record.floatparms.emplace();
    record.intparms.emplace();
    record.objparms.emplace();
    if (EnemyProperty* p = enemyProperty.get()) {
        *record.floatparms = {p->hp.current, p->PhysicalAttack.current, p->MagicAttack.current,
                              p->MagicDefense.current, p->PhysicalDefense.current};
        *record.intparms = {p->JinPropInt.current, p->MuPropInt.current, p->ShuiPropInt.current,
                            p->HuoPropInt.current, p->TuPropInt.current};
    }
    Vector3 pos = transform()->position();
    Quaternion rot = transform()->rotation();
    record.objparms->push_back({{"x", pos.x}, {"y", pos.y}, {"z", pos.z}});
    record.objparms->push_back({{"x", rot.x}, {"y", rot.y}, {"z", rot.z}, {"w", rot.w}});
    return record.ToJson();
}

namespace {
// Fails on a non-object, a missing key, a non-number or a value that is not finite as a float. The
// type checks come first because get throws on a wrong type. When only the last check fails, `out`
// has already been overwritten.
bool Number(const nlohmann::json& o, const char* key, float& out) {
    if (!o.is_object() || !o.contains(key) || !o[key].is_number()) return false;
    out = o[key].get<float>();
    return std::isfinite(out);
}
}  // namespace

void SingleEnemyManager::ParseInfo(const nlohmann::json* obj) {
    if (!obj || obj->is_null()) return;
    SaveParms record;
    std::string error;
    // The record may arrive as its JSON text, parsed with the same bound as the archive's own.
    nlohmann::json parsed;
    // `parsed` is declared outside this statement because obj may point at it for the rest of the
    // method.
    if (obj->is_string() && SaveParms::ParseText(obj->get<std::string>(), parsed, error)) obj = &parsed;
    if (!error.empty() || !SaveParms::FromJson(*obj, record, error)) {
        engine::Log::Warning("{0}: the saved record cannot be read ({1}); it is ignored",
                             gameObject()->name(), error);
        return;
    }
    EnemyProperty* p = enemyProperty.get();
    // The whole record is checked before any of it is applied.
    const auto& floats = record.floatparms;
    const auto& objs = record.objparms;
    Vector3 pos;
    Quaternion rot;
    // Only the health, the position and the rotation are read back.
    bool ok = p && floats && !floats->empty() && std::isfinite((*floats)[0]) && objs && objs->size() >= 2;
    // Each step runs only while ok still holds, so the list elements are reached only after the
    // null and size checks have passed. The values land in locals, which leaves the enemy
    // untouched if a later check fails.
    ok = ok && Number((*objs)[0], "x", pos.x) && Number((*objs)[0], "y", pos.y) &&
         Number((*objs)[0], "z", pos.z);
    ok = ok && Number((*objs)[1], "x", rot.x) && Number((*objs)[1], "y", rot.y) &&
         Number((*objs)[1], "z", rot.z) && Number((*objs)[1], "w", rot.w);
    // Both bounds are accepted. With a maximum of 100, a saved 0 or 100 passes, while -1 or 120
    // rejects the whole record.
    ok = ok && (*floats)[0] >= 0 && (*floats)[0] <= p->hp.Max();
    if (!ok) {
        engine::Log::Warning("{0}: the saved record is not valid; it is ignored", gameObject()->name());
        return;
    }
    p->hp.current = (*floats)[0];
    rot = rot.normalized();
    // The motor keeps a position of its own, so the enemy is moved through it when there is one;
    // the transform is set directly only without a motor.
    if (_Controller && _Controller->Motor)
        _Controller->Motor->SetPositionAndRotation(pos, rot);
    else
        transform()->SetPositionAndRotation(pos, rot);
    // A saved health of 0 runs the whole death again: it is counted, the enemy leaves the registry
    // and "Dead" plays. It comes after the move, so the body lies at its saved place.
    if (p->hp.current <= 0) HandleDie();
}

// Writes the top nodes and their direct children itself, and hands each child to HandleBehavior
// for the deeper levels.
std::string SingleEnemyManager::Test() {
    std::string text = "GO:" + gameObject()->name() + "\n";
    if (!_AIBehaviorManager || !_AIBehaviorManager->TopBehaviorList) return text;
    for (const auto& top : *_AIBehaviorManager->TopBehaviorList) {
        if (!top) continue;
        text += "Top:" + top->ToString() + "\n";
        if (!top->SubBehaviorList()) continue;
        for (const auto& child : *top->SubBehaviorList()) {
            if (!child) continue;
            text += "\tSub:" + child->ToString() + "\n";
            HandleBehavior(*child, text);
        }
    }
    engine::Log::Message("{0}", text);
    return text;
}

void SingleEnemyManager::HandleBehavior(const EnemyBehavior& behavior, std::string& sb) {
    if (!behavior.SubBehaviorList()) return;
    for (const auto& child : *behavior.SubBehaviorList()) {
        if (!child) continue;
        // The indent grows with depth: a node of level 3 gets two tabs, and level 0 or 1 gets none
        // because the count is held at zero or above.
        sb += std::string(std::max(0, child->Level - 1), '\t') + "Sub:" + child->ToString() + "\n";
        HandleBehavior(*child, sb);
    }
}

void SingleEnemyManager::HandleShowInfo() {
    std::string info =
        engine::Log::Format("configId:{0}\n", characterConfig ? characterConfig->ID : characterID);
    if (EnemyProperty* p = enemyProperty.get()) {
        info += engine::Log::Format("Hp:{0}(c),{1}(e),{2}(m)\t", p->hp.current, p->hp.expand, p->hp.Max());
        info += engine::Log::Format("stamina:{0}(c),{1}(e),{2}(m)\n", p->stamina.current, p->stamina.expand,
                                    p->stamina.Max());
    }
    info += engine::Log::Format("buff Info:\r\n{0}", std::string());
}

// The pointer refers to an element of the attacker's own list, so it is usable only while that
// list stays unchanged.
EnemyAttack* SingleEnemyManager::GetEnemyAttackById(int id) {
    if (!_EnemyAttacker || !_EnemyAttacker->allAttackList) return nullptr;
    for (EnemyAttack& attack : *_EnemyAttacker->allAttackList)
        if (attack.Config && attack.Config->id == id) return &attack;
    return nullptr;
}

void SingleEnemyManager::UseItem(int id, int count) {
    GameCommonEnemy::UseItem(this, id, count);
}

void SingleEnemyManager::Fields(engine::FieldVisitor& v) {
    CharacterManger::Fields(v);
    v("isInit", isInit);
    v("CurrTarget", CurrTarget);
    v("objectInSight", objectInSight);
    v("fieldOfViewAngle", fieldOfViewAngle);
    v("viewDistance", viewDistance);
    v("disappearTimeMax", disappearTimeMax);
    v("isBattle", isBattle);
    v("dieCount", dieCount);
}
