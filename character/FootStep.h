#pragma once
#include <memory>
#include <vector>

#include "character/FootStepObject.h"
#include "character/SurfaceAudio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

namespace engine {
class AudioSource;
class Collider;
class Terrain;
class TerrainCollider;
class TerrainData;
}  // namespace engine

// On a foot's trigger volume: each ground collider the foot touches is a step. The step's surface
// is named from the ground's material (or, on a terrain, from the texture layer that dominates
// under the foot), the first surface audio that answers to the name chooses the walk or run clip,
// and the foot's audio source (when it has one) plays it.
class FootStep : public engine::Behaviour {
public:
    bool isShowDebug = false;
    float FootStepVolume = 1;
    std::vector<std::shared_ptr<SurfaceAudio>> CustomizeSurfaceAudios;
    engine::Ref<engine::Terrain> terrain;
    engine::Ref<engine::TerrainCollider> terrainCollider;
    std::shared_ptr<engine::TerrainData> terrainData;
    engine::Vector3 terrainPos;
    engine::Ref<engine::Collider> lastCollider;
    std::shared_ptr<FootStepObject> footstepObj;  // the last step, null before the first
    engine::Delegate<> OnStep;
    SurfaceAudio::FootstepClipType CurrentFootstepClipType = SurfaceAudio::FootstepClipType::walk;

    void SetFootstepClipType(SurfaceAudio::FootstepClipType type) { CurrentFootstepClipType = type; }

    // The weights of the terrain's layers at the alpha-map cell under worldPos; empty outside the
    // terrain collider's bounds or without terrain data.
    std::vector<float> GetTextureMix(const engine::Vector3& worldPos) const;
    // The index of the largest weight (the first on ties), 0 for an empty mix.
    static int GetMainTexture(const std::vector<float>& mix);
    // The first surface that answers to the step's name takes it.
    void PlayFootstep(const FootStepObject& step);
    // Names a terrain step after the texture under the foot at the next point before LateUpdate,
    // then plays it.
    engine::Task<> TerrainStep(std::shared_ptr<FootStepObject> step);

    void OnTriggerEnter(engine::Collider* other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void RememberTerrain(engine::Terrain* stepTerrain);
};
