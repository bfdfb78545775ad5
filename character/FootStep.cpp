/*
 * Turns each trigger contact of the foot into a FootStepObject and finds a sound for it. Ground
 * with a ready name is played at once, while a terrain step goes through a task that waits for the
 * next frame, names the step from the texture mix and then plays it. Both routes end in
 * PlayFootstep, which walks the surface list in order. The terrain members filled by
 * RememberTerrain are what the mix lookup reads, so they must be set before it runs.
 */
#include "character/FootStep.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainCollider.h"
#include "engine/render/TerrainData.h"
#include "engine/task/TaskScheduler.h"

void FootStep::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // While the foot keeps meeting the same collider the step object is reused, so the component
    // lookups and the naming in its constructor run only on a change of ground.
    if (!footstepObj || other != lastCollider.get()) {
        footstepObj = std::make_shared<FootStepObject>(transform(), other);
        lastCollider = other;
    }
    if (footstepObj->isTerrain())
        TerrainStep(footstepObj).Forget();
    else
        PlayFootstep(*footstepObj);
    OnStep.Raise();
}

void FootStep::RememberTerrain(engine::Terrain* stepTerrain) {
    // The terrain's collider, data and position are replaced together, so a lookup never mixes two
    // terrains; a null terrain clears them all.
    if (stepTerrain == terrain.get()) return;
    terrain = stepTerrain;
    terrainCollider = stepTerrain ? stepTerrain->GetComponent<engine::TerrainCollider>() : nullptr;
    terrainData = stepTerrain ? stepTerrain->terrainData : nullptr;
    terrainPos = stepTerrain ? stepTerrain->GetPosition() : engine::Vector3();
}

std::vector<float> FootStep::GetTextureMix(const engine::Vector3& worldPos) const {
    const engine::TerrainData* data = terrainData.get();
    const engine::TerrainCollider* collider = terrainCollider.get();
    if (!data || !collider || !collider->bounds().Contains(worldPos)) return {};
    if (!(data->size.x > 0) || !(data->size.z > 0)) return {};
    // World position to cell: with the terrain at x 100, size 200 and a map 512 wide, x 150 gives
    // 50 / 200 * 512 = cell 128.
    int x = static_cast<int>((worldPos.x - terrainPos.x) / data->size.x *
                             static_cast<float>(data->alphamapWidth));
    int z = static_cast<int>((worldPos.z - terrainPos.z) / data->size.z *
                             static_cast<float>(data->alphamapHeight));
    // The far edge is inside the bounds but one past the last cell.
    x = std::min(x, data->alphamapWidth - 1);
    z = std::min(z, data->alphamapHeight - 1);
    return data->GetAlphamap(x, z);
}

int FootStep::GetMainTexture(const std::vector<float>& mix) {
    int best = 0;
    for (size_t i = 1; i < mix.size(); ++i)
        if (mix[i] > mix[static_cast<size_t>(best)]) best = static_cast<int>(i);
    return best;
}

// The step is taken by value as a shared pointer because footstepObj may be replaced by another
// contact while this task is suspended.
engine::Task<> FootStep::TerrainStep(std::shared_ptr<FootStepObject> step) {
    RememberTerrain(step->terrain.get());
    co_await engine::NextFrame();
    engine::Vector3 at = step->origin ? step->origin->position() : transform()->position();
    int main = GetMainTexture(GetTextureMix(at));
    // The object may be reused from an earlier step on this terrain, so the old texture name has
    // to go before a new one is looked up.
    step->name.clear();
    std::string layers;
    if (const engine::TerrainData* data = terrainData.get()) {
        for (const engine::TerrainLayer& layer : data->terrainLayers)
            layers += (layers.empty() ? "" : ",") + layer.name;
        // An empty mix yields index 0, so a foot outside the terrain's bounds is named after the
        // first layer, if there is one.
        if (main < static_cast<int>(data->terrainLayers.size()))
            step->name = data->terrainLayers[static_cast<size_t>(main)].diffuseTexture;
    }
    if (isShowDebug)
        engine::Log::Message("terrainData.terrainLayers:{0},name={1}", "[" + layers + "]", step->name);
    PlayFootstep(*step);
}

void FootStep::PlayFootstep(const FootStepObject& step) {
    for (const auto& surface : CustomizeSurfaceAudios) {
        if (!surface || !surface->Matches(step.name)) continue;
        std::shared_ptr<engine::AudioClip> clip =
            surface->PlayStep(step, CurrentFootstepClipType, FootStepVolume);
        if (clip)
            if (auto* source = GetComponent<engine::AudioSource>())
                source->PlayOneShot(clip, step.volume * FootStepVolume);
        // The first matching surface ends the search even when it returns no clip.
        return;
    }
    if (isShowDebug) engine::Log::Error("找不到当前表面的音频配置:{0}", step.name);
}

void FootStep::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("isShowDebug", isShowDebug);
    v("FootStepVolume", FootStepVolume);
    v("CustomizeSurfaceAudios", CustomizeSurfaceAudios);
    v("terrain", terrain);
    v("terrainCollider", terrainCollider);
    v("terrainData", terrainData);
    v("terrainPos", terrainPos);
    v("lastCollider", lastCollider);
    // The last step is run-time state: shown, never loaded.
    if (!v.Loading() && footstepObj) v("footstepObj", *footstepObj);
    v("CurrentFootstepClipType", CurrentFootstepClipType);
}
