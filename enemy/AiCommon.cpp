/*
 * Answers what enemy AI asks about its surroundings and makes the standard changes to a behaviour
 * tree when something interrupts it. Sight over many candidates goes through one Look: a sphere
 * overlap, a cone test, then a line cast only where it can still change the answer. WithinSight
 * and FirstWithinSight must follow the same listing rule, so their order and comparisons have to
 * be changed together. The weighted choice keeps the random draw apart from the mapping of a draw
 * to an entry. The interrupt handlers edit the manager's battle tree, and apart from the
 * lost-sight one they do nothing when there is no battle.
 */
#include "enemy/AiCommon.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "character/GrimholdTestCharacterController.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/Wait.h"
#include "enemy/ai/BeParry.h"
#include "enemy/ai/GetDamaged.h"
#include "enemy/ai/TurnToTarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LinecastBatch.h"
#include "engine/physics/Physics.h"
#include "foundation/GameCommon.h"

using engine::Transform;
using engine::Vector3;
using GrimholdTest::AIBehaviorManager;
using SI = EnemyBehavior::SiblingInterrupt;

namespace {
const Vector3 kRaise(0, 0.5f, 0);

// The target when the first character the line from `from` to its raised position meets is the
// target itself.
Transform* FirstCharacterIs(const Vector3& from, Transform* target, engine::LinecastBatch* batch) {
    const Vector3 end = target->position() + kRaise;
    engine::Collider* first = nullptr;
    if (batch) {
        // The batch must be built with the same layer and trigger setting as the single cast
        // below, or the two routes could disagree about the same pair.
        first = batch->FirstCollider(from, end);
    } else {
        engine::RaycastHit hit;
        if (engine::Physics::Linecast(from, end, hit, GameCommon::CharacterLayer,
                                      engine::QueryTriggerInteraction::Ignore))
            first = hit.collider;
    }
    // The collider's own transform is compared, so a hit on a child object of the target counts as
    // something else in the way. A line that meets nothing gives null as well.
    return first && first->transform() == target ? target : nullptr;
}

// Whether `target` stands nearer than `viewDistance` and within the `fieldOfViewAngle` cone ahead
// of the head at `eyes` facing `forward`; `angle` is its angle off the forward axis either way.
bool InCone(const Vector3& eyes, const Vector3& forward, float fieldOfViewAngle, float viewDistance,
            const Transform* target, float& angle) {
    const Vector3 d = target->position() - eyes;
    angle = Vector3::Angle(d, forward);
    // Both limits are strict: with a field of 90 degrees and a distance of 10, a target at exactly
    // 45 degrees or exactly 10 away is outside. The angle is written even when the answer is
    // false.
    return viewDistance > d.magnitude() && angle < fieldOfViewAngle * 0.5f;
}
}  // namespace

namespace {
// One look of a pair of eyes: the colliders the sight sphere collects, each one's cone test, and
// each one's line of sight, cast when first asked for. Nothing moves while it looks, so the head's
// pose is read once, and the lines to those in the cone, all lying in the box round the head and
// their ends, share one search for what may block them.
class Look {
public:
    Look(const Transform* head, float fieldOfViewAngle, float viewDistance, int objectLayerMask) {
        eyes_ = head->position();
        const Vector3 forward = head->forward();
        // The overlap goes by collider shape but the cone test by the transform's position, so a
        // large collider can be collected here and still fail on distance. At most SightBufferSize
        // colliders are considered.
        n_ = engine::Physics::OverlapSphereNonAlloc(eyes_, viewDistance, buffer_, objectLayerMask);
        // The box starts at the eyes, where the lines begin, and grows only by the raised ends of
        // candidates inside the cone. A line to a candidate outside the cone may leave the box, so
        // Seen must not be asked about one.
        min_ = max_ = eyes_;
        for (int i = 0; i < n_; ++i) {
            if (!buffer_[i]) continue;
            inCone_[i] =
                InCone(eyes_, forward, fieldOfViewAngle, viewDistance, buffer_[i]->transform(), angles_[i]);
            if (!inCone_[i]) continue;
            const Vector3 end = buffer_[i]->transform()->position() + kRaise;
            min_ = Vector3::Min(min_, end);
            max_ = Vector3::Max(max_, end);
        }
    }
    int size() const { return n_; }
    bool inCone(int i) const { return inCone_[i]; }
    // Off the forward axis; set for those in the cone.
    float angle(int i) const { return angles_[i]; }
    // Reads the buffer entry without a null check. Ask inCone(i) first: it stays false for null
    // entries.
    Transform* target(int i) const { return buffer_[i]->transform(); }
    // Whether the first character the line to candidate `i` (one in the cone) meets is that one.
    bool Seen(int i) {
        // The answer is kept, because FirstWithinSight can ask about the same candidate several
        // times. The shared batch is built on the first question, so a look that needs no line
        // builds none.
        if (seen_[i] == Unknown) {
            if (!lines_)
                lines_.emplace(min_, max_, GameCommon::CharacterLayer,
                               engine::QueryTriggerInteraction::Ignore);
            seen_[i] = FirstCharacterIs(eyes_, target(i), &*lines_) ? Yes : No;
        }
        return seen_[i] == Yes;
    }

private:
    // Unknown has to stay first: its value is 0, and the zero-initialised seen_ array relies on
    // that to start out unanswered.
    enum Answer : unsigned char { Unknown, Yes, No };
    Vector3 eyes_, min_, max_;
    std::array<engine::Collider*, AiCommon::SightBufferSize> buffer_{};
    int n_ = 0;
    std::array<float, AiCommon::SightBufferSize> angles_{};
    std::array<bool, AiCommon::SightBufferSize> inCone_{};
    std::array<Answer, AiCommon::SightBufferSize> seen_{};
    std::optional<engine::LinecastBatch> lines_;
};
}  // namespace

std::vector<Transform*> AiCommon::WithinSight(const Transform* head, float fieldOfViewAngle,
                                              float viewDistance, int objectLayerMask) {
    std::vector<Transform*> seen;
    if (!head) return seen;
    Look look(head, fieldOfViewAngle, viewDistance, objectLayerMask);
    seen.reserve(SightBufferSize);
    // Drops only when a candidate is really seen. With angles of 30, 10 and 20 in buffer order and
    // all in view, the list is 30, 10. If the one at 10 is hidden, best stays at 30 and the list
    // becomes 30, 20.
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < look.size(); ++i) {
        // One no nearer the forward axis than the best so far is not listed whatever the line of
        // sight says: its line cast is saved.
        if (!look.inCone(i) || !(look.angle(i) < best)) continue;
        if (look.Seen(i)) {
            seen.push_back(look.target(i));
            best = look.angle(i);
        }
    }
    return seen;
}

Transform* AiCommon::FirstWithinSight(const Transform* head, float fieldOfViewAngle, float viewDistance,
                                      int objectLayerMask, const std::function<bool(Transform*)>& wanted) {
    if (!head) return nullptr;
    Look look(head, fieldOfViewAngle, viewDistance, objectLayerMask);
    for (int i = 0; i < look.size(); ++i) {
        // Ordered from cheap to costly, so a line is cast only for a wanted candidate inside the
        // cone. `wanted` is called unchecked and must hold a function.
        if (!look.inCone(i) || !wanted(look.target(i)) || !look.Seen(i)) continue;
        // A seen candidate is listed unless one before it, as near the forward axis or nearer, is
        // seen too: the best before it is the nearest of those seen before it. Only those lines
        // are cast.
        bool beaten = false;
        // The <= matches the strict < in WithinSight, where a later candidate at an equal angle is
        // not listed. With angles of 30, 10 and 20 and only the last one wanted, the one at 30
        // cannot beat it, but the one at 10 does if it is seen. The outer loop then goes on, as a
        // later collider may still qualify.
        for (int j = 0; j < i && !beaten; ++j)
            beaten = look.inCone(j) && look.angle(j) <= look.angle(i) && look.Seen(j);
        if (!beaten) return look.target(i);
    }
    return nullptr;
}

bool AiCommon::ListedWithinSight(const Transform* head, float fieldOfViewAngle, float viewDistance,
                                 int objectLayerMask, Transform* target) {
    if (!head || !target) return false;
    // An entry's cone test is its object's: outside the cone, no collider of the target is listed.
    float angle = 0;
    // Rejects most hopeless cases with one angle and distance test, before the sphere overlap is
    // paid for.
    if (!InCone(head->position(), head->forward(), fieldOfViewAngle, viewDistance, target, angle))
        return false;
    return FirstWithinSight(head, fieldOfViewAngle, viewDistance, objectLayerMask,
                            [target](Transform* t) { return t == target; }) == target;
}

Transform* AiCommon::WithinSight(const Transform* head, float fieldOfViewAngle, float viewDistance,
                                 Transform* target, float& angle) {
    // With a null head or target `angle` keeps the caller's value; otherwise it is written, even
    // if the result is null.
    if (!head || !target ||
        !InCone(head->position(), head->forward(), fieldOfViewAngle, viewDistance, target, angle))
        return nullptr;
    return LineOfSight(head, target);
}

Transform* AiCommon::WithinSight(const Transform* head, float fieldOfViewAngle, float viewDistance,
                                 Transform* target) {
    float angle = 0;
    return WithinSight(head, fieldOfViewAngle, viewDistance, target, angle);
}

Transform* AiCommon::LineOfSight(const Transform* from, Transform* target) {
    if (!from || !target) return nullptr;
    // Only characters hide a character: the terrain does not block this test.
    return FirstCharacterIs(from->position(), target, nullptr);
}

Transform* AiCommon::RayOfSight(const Transform* from, Transform* target) {
    if (!from || !target) return nullptr;
    // Tests terrain only, the reverse of LineOfSight: a caller that cares about both walls and
    // characters has to ask both.
    if (engine::Physics::Linecast(from->position() + kRaise, target->position() + kRaise,
                                  GameCommon::TerrainLayer))
        return nullptr;
    return target;
}

Transform* AiCommon::WithinHearingRange(const Transform* from, float linearAudibilityThreshold,
                                        Transform* target, float& audibility) {
    if (!from || !target) return nullptr;
    auto* source = target->gameObject()->GetComponent<engine::AudioSource>();
    if (!source || !source->isPlaying()) return nullptr;
    const float distance = Vector3::Distance(from->position(), target->position());
    // Loudness falls with distance: volume 1 at 4 units gives 0.25, which a threshold of 0.25 does
    // not pass because the comparison is strict. Zero distance becomes infinity instead of a
    // division by zero. `audibility` is left untouched when no playing source is found.
    audibility = distance > 0 ? source->volume() / distance : std::numeric_limits<float>::infinity();
    return linearAudibilityThreshold < audibility ? target : nullptr;
}

Transform* AiCommon::WithinHearingRange(const Transform* from, float linearAudibilityThreshold,
                                        Transform* target) {
    float audibility = 0;
    return WithinHearingRange(from, linearAudibilityThreshold, target, audibility);
}

Transform* AiCommon::WithinHearingRange(const Transform* from, float linearAudibilityThreshold,
                                        float hearingRadius, int layerMask) {
    if (!from) return nullptr;
    Transform* loudest = nullptr;
    // Starting at 0 with a strict comparison means a silent source is never chosen, and of two
    // equally loud ones the first found wins.
    float best = 0;
    for (engine::Collider* c : engine::Physics::OverlapSphere(from->position(), hearingRadius, layerMask)) {
        if (!c) continue;
        float audibility = 0;
        if (WithinHearingRange(from, linearAudibilityThreshold, c->transform(), audibility) &&
            audibility > best) {
            loudest = c->transform();
            best = audibility;
        }
    }
    return loudest;
}

Vector3 AiCommon::TransformPointIgnoreScale(const Transform* t, const Vector3& point) {
    // Rotates first, then moves. An unrotated transform at (1, 0, 0) with scale 2 takes (0, 0, 3)
    // to (1, 0, 3), not to (1, 0, 6). Without a transform the point comes back unchanged.
    return t ? t->rotation() * point + t->position() : point;
}

bool AiCommon::TargetIsInsideFanArea(const Transform* from, const Transform* target, Dir_Type dirType,
                                     float dic) {
    if (!from || !target) return false;
    return TargetIsInsideFanArea(from->position(), target->position(), target->up(), dirType, dic);
}

bool AiCommon::TargetIsInsideFanArea(const Vector3& from, const Vector3& target, const Vector3& axis,
                                     Dir_Type dirType, float dic) {
    const Vector3 d = target - from;
    // The sector is measured from `from` itself, a position taken as a direction from the origin.
    float a = Vector3::Angle(from, d);
    // Angle gives 0 to 180 with no side, so the cross product supplies the sign. With `from` (0,
    // 0, 1), target (1, 0, 1) and axis (0, 1, 0), d is (1, 0, 0), the cross product is (0, -1, 0)
    // and a becomes -90, which is Right.
    if (Vector3::Dot(axis, Vector3::Cross(d, from)) < 0) a = -a;
    const bool near = d.magnitude() <= dic;
    bool inside = false;
    // Sector borders are inclusive on both sides, so an angle of exactly 45 is in Front and in
    // Left.
    switch (dirType) {
        case Dir_Type::Left:
            inside = a >= 45 && a <= 135;
            break;
        case Dir_Type::Right:
            inside = a >= -135 && a <= -45;
            break;
        case Dir_Type::Front:
            inside = a >= -45 && a <= 45;
            break;
        case Dir_Type::Back:
            // This sector spans the jump from 180 to -180, hence the "or" where the others use
            // "and".
            inside = a >= 135 || a <= -135;
            break;
        case Dir_Type::Front_L:
            inside = a >= 0 && a <= 45;
            break;
        case Dir_Type::Front_R:
            inside = a >= -45 && a <= 0;
            break;
        case Dir_Type::Back_L:
            inside = a >= 135 && a <= 180;
            break;
        case Dir_Type::Back_R:
            inside = a >= -180 && a <= -135;
            break;
        default:
            inside = a == 0;
            break;
    }
    return inside && near;
}

FanMesh AiCommon::MeshFan(float angle, float maxRadio, float minRadio) {
    constexpr int steps = 60;
    FanMesh mesh;
    // Vertices come in pairs, the even index on the outer arc and the odd one on the inner arc; 60
    // steps need 61 pairs, 122 vertices.
    mesh.vertices.resize(2 * (steps + 1));
    const float radians = angle * engine::Mathf::Deg2Rad;
    for (int k = 0; k <= steps; ++k) {
        // Runs from the full angle down to 0: a fan of 90 degrees starts on the z axis and reaches
        // the x axis in steps of 1.5 degrees.
        const float t = radians * (1.f - static_cast<float>(k) / steps);
        mesh.vertices[2 * k] = Vector3(std::cos(t) * maxRadio, 0, std::sin(t) * maxRadio);
        mesh.vertices[2 * k + 1] = Vector3(std::cos(t) * minRadio, 0, std::sin(t) * minRadio);
    }
    mesh.triangles.reserve(6 * steps);
    for (int k = 0; k < steps; ++k) {
        const int c = 2 * k;
        // Two triangles fill the strip between neighbouring pairs; the first strip gets 0, 3, 1
        // and 2, 3, 0. Both wind the same way, otherwise their normals would cancel when summed
        // below.
        mesh.triangles.insert(mesh.triangles.end(), {c, c + 3, c + 1, c + 2, c + 3, c});
    }
    mesh.normals.assign(mesh.vertices.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[i]];
        const Vector3 n = Vector3::Cross(mesh.vertices[mesh.triangles[i + 1]] - a,
                                         mesh.vertices[mesh.triangles[i + 2]] - a);
        // The cross products are added at full length, so larger triangles weigh more, and are
        // normalised only after the whole sum.
        for (size_t j = 0; j < 3; ++j) mesh.normals[mesh.triangles[i + j]] += n;
    }
    for (auto& n : mesh.normals) n = n.normalized();
    // Seeded with a real vertex, because a box started at the origin would take in the origin even
    // when the fan does not reach it.
    mesh.bounds = engine::Bounds(mesh.vertices[0], Vector3::zero());
    for (const auto& v : mesh.vertices) mesh.bounds.Encapsulate(v);
    return mesh;
}

int AiCommon::ChooseByWeight(const std::vector<int>& weights, int r) {
    for (size_t i = 0; i < weights.size(); ++i) {
        // A negative weight would raise r and shift the later entries, so it is skipped. With
        // weights 30, 0, 70 a draw of 30 gives index 0 and 31 gives index 2. With 30, 50 a draw of
        // 90 is left over and gives -1.
        if (weights[i] <= 0) continue;
        r -= weights[i];
        if (r <= 0) return static_cast<int>(i);
    }
    return -1;
}

int AiCommon::ActIndexForDraw(const ActTable& EnemyAct, long long r) {
    for (size_t i = 0; i < EnemyAct.size(); ++i) {
        // No weight is skipped here, unlike in ChooseByWeight. With weights 2 and 3, draws 0 to 2
        // give index 0 and draws 3 to 5 give index 1.
        r -= EnemyAct[i].second;
        if (r <= 0) return static_cast<int>(i);
    }
    return -1;
}

const std::function<void()>* AiCommon::GetActionFormActionList(const ActTable& EnemyAct) {
    if (EnemyAct.empty()) return nullptr;
    long long sum = 0;
    // Summed in 64 bits so that large weights do not overflow an int before the clamp.
    for (const auto& entry : EnemyAct) sum += entry.second;
    // The integer range takes an int bound; a sum beyond it draws over the widest range there is.
    const long long bound = std::clamp<long long>(sum + 1, INT32_MIN, INT32_MAX);
    const int r = engine::Random::Range(0, static_cast<int>(bound));
    const int i = ActIndexForDraw(EnemyAct, r);
    // Points into the caller's table, so it is good only while that table exists and is not
    // changed.
    return i < 0 ? nullptr : &EnemyAct[i].first;
}

float AiCommon::GetCoolTimeByActionID(SingleEnemyManager* enemy, int id) {
    EnemyAttack* attack = enemy && enemy->_EnemyAttacker ? enemy->_EnemyAttacker->GetAttackById(id) : nullptr;
    // A missing enemy, attacker or attack all end here, so the log line must cope with having no
    // enemy to name.
    if (!attack) {
        engine::Log::Error("{0}: no attack {1}", enemy ? enemy->gameObject()->name() : "?", id);
        return 0;
    }
    return attack->currCoolTime;
}

bool AiCommon::CheckHasNeedTurn(SingleEnemyManager* enemy, float maxTurnAngle,
                                const EnemyBehavior::Ptr& node) {
    if (!enemy || !enemy->CurrTarget || !node) return false;
    const Transform* self = enemy->transform();
    const Vector3 dir = (enemy->CurrTarget->position() - self->position()).normalized();
    if (Vector3::Angle(dir, self->forward()) > maxTurnAngle) return false;
    // A true result has also changed the node; this is not a plain question to repeat freely.
    node->AddFirstSubEnemyBehavior(std::make_shared<TurnToTarget>(10.f, SI::Break, 1, true));
    return true;
}

void AiCommon::PathPlanning(float dic, float& startRunDic, float& startWalkDic) {
    // Drawn for every distance, though only the middle band uses it. From 10 up to 20, draws 1 to
    // 40 set the run distance alone, 41 to 80 set both, and 81 to 100 leave both at 0. A distance
    // of 15 with a draw of 60 gives 15 and 5.
    const int r = engine::Random::Range(1, 101);
    if (dic >= 20) {
        startRunDic = dic;
        startWalkDic = 5;
    } else if (dic >= 10) {
        startRunDic = r <= 80 ? dic : 0;
        startWalkDic = r > 40 && r <= 80 ? 5 : 0;
    } else {
        startRunDic = 0;
        startWalkDic = 0;
    }
}

void AiCommon::DefaultLostSightTargetBreakFun(AIBehaviorManager* manager, const Parms*) {
    if (!manager) return;
    // The battle is cleared before the one-second wait is added, and this needs no battle root to
    // be present.
    manager->ClearBattleBehavior();
    manager->AddLastTopEnemyBehavior(std::make_shared<Wait>(1.f, SI::Common));
    if (manager->_SingleEnemyManager) manager->_SingleEnemyManager->isBattle = false;
}

void AiCommon::DefaultBeParryBreakFun(AIBehaviorManager* manager, const Parms*) {
    // Without a battle there is no act to break.
    if (!manager || !manager->battleBehavior) return;
    manager->ClearBattleBehaviorSub();
    auto& root = manager->battleBehavior;
    // The root may have no child list, hence the check. Emptying it leaves the reaction node as
    // the only child.
    if (root->SubBehaviorList()) root->SubBehaviorList()->clear();
    EnemyBehavior::Ptr node = MakeBeParry
                                  ? MakeBeParry(10.f, SI::Break, GameCommon::BeParryAniName)
                                  : std::make_shared<BeParry>(10.f, SI::Break, GameCommon::BeParryAniName);
    if (node) root->AddFirstSubEnemyBehavior(node);
}

void AiCommon::DefaultYingZhiBreakFun(AIBehaviorManager* manager, const Parms* parms) {
    if (!manager || !manager->battleBehavior || !parms) return;
    // Built before anything is cleared, so a builder that returns null leaves the current act
    // running. The node is made from parms, which is why this handler refuses a null one.
    EnemyBehavior::Ptr node = MakeGetDamaged ? MakeGetDamaged(*parms) : GetDamaged::FromParms(*parms);
    if (!node) return;
    manager->battleBehavior->ClearSubEnemyAction();
    manager->battleBehavior->AddFirstSubEnemyBehavior(node);
}

void AiCommon::DefaultInFallBreakFun(AIBehaviorManager* manager, const Parms*) {
    if (!manager || !manager->battleBehavior) return;
    auto& root = manager->battleBehavior;
    // A wait already under the root is kept, so a repeated interrupt does not start it over.
    if (root->HasSubBehavior<Wait>()) return;
    auto wait = std::make_shared<Wait>(1.f, SI::Break);
    // Clearing has to come before the insertion, or the new wait would be removed with the old
    // actions.
    root->ClearSubEnemyAction();
    root->AddFirstSubEnemyBehavior(wait);
}
