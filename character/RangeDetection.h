#pragma once
#include <functional>
#include <map>
#include <string>

#include "character/RangeDetectionConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

class CharacterManger;
class SetRangeDetection;

// The character's weapon hit volumes by key. Switches them on and off on request and, once per
// frame after all per-frame work, sweeps every volume that is on along the path it travelled since
// the previous frame, reporting each collider it touches to HandleAfterDetect.
class RangeDetection : public engine::Behaviour {
public:
    // A sweep finds at most this many colliders per sub-step.
    static constexpr int ResultBufferSize = 20;
    // A volume that jumped far (a teleport) is not split into more sub-steps than this.
    static constexpr int MaxSubSteps = 32;
    // Entries kept in a volume's history; only the newest is needed for the next frame.
    static constexpr size_t MaxHistory = 2 * (MaxSubSteps + 1);

    engine::Ref<CharacterManger> WeaponUser;
    std::function<void(const DetectResult&, engine::Transform*, const engine::Vector3&)> HandleAfterDetect;
    engine::Delegate<> OnEnableDC;
    engine::Delegate<> OnDisEnableDC;
    bool startPosDebugHelp = false;
    std::map<std::string, engine::Ref<SetRangeDetection>> AllDamageCollider;

    void RegisterDamageCollider(const std::string& key, SetRangeDetection* dm);
    SetRangeDetection* GetDM(const std::string& key) const;
    void DMSwitch(const std::string& key, bool detectionSign);
    void CloseAllDM();
    // Whether the volume registered under key is on.
    bool IsOn(const std::string& key) const;

    // Sweeps one volume's config (its histories grow); reports through handle. A radius of 0 or
    // below is refused (logged), as is a capsule without both ends (silently).
    static void Sweep(
        RangeDetectionConfig& config,
        const std::function<void(const DetectResult&, engine::Transform*, const engine::Vector3&)>& handle);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
};
