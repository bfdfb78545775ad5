/*
 * Finds what a weapon volume touched between two frames by testing overlaps at points along its
 * path. Volumes are registered by key and switched through their enabled flag. LateUpdate
 * refreshes and copies the configs of the active ones, then Sweep compares the present position
 * with the last history entry, fills the gap with sub-steps and reports the colliders found.
 * Several sub-steps can report the same collider, so a handler that wants one hit per swing must
 * filter them.
 */
#include "character/RangeDetection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "character/CharacterManger.h"
#include "character/SetRangeDetection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/GameCommon.h"

using engine::Vector3;

// A key registered twice keeps the later volume.
void RangeDetection::RegisterDamageCollider(const std::string& key, SetRangeDetection* dm) {
    AllDamageCollider[key] = dm;
}

SetRangeDetection* RangeDetection::GetDM(const std::string& key) const {
    auto it = AllDamageCollider.find(key);
    return it == AllDamageCollider.end() ? nullptr : it->second.get();
}

void RangeDetection::DMSwitch(const std::string& key, bool detectionSign) {
    if (SetRangeDetection* dm = GetDM(key)) dm->set_enabled(detectionSign);
}

void RangeDetection::CloseAllDM() {
    for (auto& [key, dm] : AllDamageCollider)
        if (dm) dm->set_enabled(false);
}

// Looks at the enabled flag alone, while LateUpdate asks for isActiveAndEnabled.
bool RangeDetection::IsOn(const std::string& key) const {
    SetRangeDetection* dm = GetDM(key);
    return dm && dm->enabled();
}

void RangeDetection::OnEnable() {
    OnEnableDC.Raise();
}

void RangeDetection::OnDisable() {
    OnDisEnableDC.Raise();
}

namespace {

// Drops entries from the front, since the next sweep starts from the back: 70 entries lose the
// oldest 4 to leave 66.
template <class T>
void Bound(std::vector<T>& history) {
    if (history.size() > RangeDetection::MaxHistory)
        history.erase(history.begin(),
                      history.end() - static_cast<std::ptrdiff_t>(RangeDetection::MaxHistory));
}

// Number of extra tests between the old and new position, one per started diameter of travel:
// distance 1 with radius 0.25 gives 2, distance 0 gives none. The negated test also turns NaN into
// 0, and the cap comes before the cast so that a huge value cannot overflow int.
int SubSteps(float distance, float radius) {
    float n = std::ceil(distance / (2 * radius));
    if (!(n > 0)) return 0;
    return static_cast<int>(std::min(n, static_cast<float>(RangeDetection::MaxSubSteps)));
}

}  // namespace

void RangeDetection::Sweep(
    RangeDetectionConfig& config,
    const std::function<void(const DetectResult&, engine::Transform*, const Vector3&)>& handle) {
    // The negated test refuses NaN as well as 0 and negative values.
    if (!(config.radius > 0)) {
        engine::Log::Error("RangeDetection: the volume '{0}' has radius {1}; it must be above 0",
                           config.dmkey, config.radius);
        return;
    }
    std::array<engine::Collider*, ResultBufferSize> buffer{};
    auto report = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine::Collider* c = buffer[static_cast<size_t>(i)];
            if (!c || !handle) continue;
            handle(DetectResult{c->gameObject(), c}, config._mytransform.get(), config.currentVelocity);
        }
    };
    const float r = config.radius;
    if (config._DetectionRange == DetectionRange::Sphere) {
        if (!config.startTf) return;
        if (!config.startPosDebugSpere)
            config.startPosDebugSpere = std::make_shared<std::vector<SphereParms>>();
        auto& h = *config.startPosDebugSpere;
        const Vector3 p = config.startTf->position();
        int n = 0;
        if (h.empty()) {
            h.push_back({p, r});
        } else {
            const Vector3 l = h.back().center;
            n = SubSteps(Vector3::Distance(p, l), r);
            // With n at 2 the steps lie at one third and two thirds of the way, so neither end is
            // repeated.
            for (int i = 1; i <= n; ++i)
                h.push_back(
                    {Vector3::Lerp(p, l, std::clamp(static_cast<float>(i) / (n + 1), 0.0f, 1.0f)), r});
            h.push_back({p, r});
        }
        // Newest first; a copy, since a report may reach back into this volume.
        std::vector<SphereParms> tests(h.end() - (n + 1), h.end());
        Bound(h);
        for (auto it = tests.rbegin(); it != tests.rend(); ++it)
            report(engine::Physics::OverlapSphereNonAlloc(it->center, it->radius, std::span(buffer),
                                                          GameCommon::GetDamageLayer));
        return;
    }
    if (!config.startTf || !config.endTf) return;
    if (!config.startPosDebugCapsle)
        config.startPosDebugCapsle = std::make_shared<std::vector<CapsleParms>>();
    auto& h = *config.startPosDebugCapsle;
    CapsleParms now;
    now.sp = config.startTf->position();
    now.ep = config.endTf->position();
    if (config._mytransform) {
        now.t_up = config._mytransform->up();
        now.t_right = config._mytransform->right();
    }
    now.sp_Loc = config.startTf->localPosition();
    now.ep_Loc = config.endTf->localPosition();
    int n = 0;
    if (!h.empty()) {
        const CapsleParms last = h.back();
        // Capsule steps are counted from the travel of the start point; both ends then use the
        // same t.
        n = SubSteps(Vector3::Distance(now.sp, last.sp), r);
        for (int i = 1; i <= n; ++i) {
            float t = std::clamp(static_cast<float>(i) / (n + 1), 0.0f, 1.0f);
            CapsleParms step = now;
            step.sp = Vector3::Lerp(now.sp, last.sp, t);
            step.ep = Vector3::Lerp(now.ep, last.ep, t);
            h.push_back(step);
        }
    }
    h.push_back(now);
    std::vector<CapsleParms> tests(h.end() - (n + 1), h.end());
    Bound(h);
    for (auto it = tests.rbegin(); it != tests.rend(); ++it)
        report(engine::Physics::OverlapCapsuleNonAlloc(it->sp, it->ep, r, std::span(buffer),
                                                       GameCommon::GetDamageLayer));
}

void RangeDetection::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    // Configs are copied before sweeping so that a handler may register volumes without disturbing
    // the walk over the map. A volume that a handler switches off is still swept this frame if its
    // copy was taken.
    std::vector<RangeDetectionConfig> work;
    work.reserve(AllDamageCollider.size());
    for (auto& [key, dm] : AllDamageCollider) {
        if (!dm || !dm->isActiveAndEnabled()) continue;
        dm->SetConfig(dt);
        work.push_back(dm->currConfig);
    }
    for (auto& config : work) Sweep(config, HandleAfterDetect);
}

// The volume map, the handler and the two delegates are not visited, so code has to set them up.
void RangeDetection::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("WeaponUser", WeaponUser);
    v("startPosDebugHelp", startPosDebugHelp);
}
