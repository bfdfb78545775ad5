/*
 * Decides whether a surface answers to a step name and picks the clip to play for it. PlayStep
 * only forwards to GetClip, ignoring the step and the volume, so playback is left to the caller.
 */
#include "character/SurfaceAudio.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"

bool SurfaceAudio::Matches(const std::string& stepName) const {
    std::string lower = stepName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only the step name is lowered, so entries have to be authored in lower case; an empty entry
    // matches every name.
    return std::any_of(surfaceName.begin(), surfaceName.end(),
                       [&](const std::string& entry) { return lower.find(entry) != std::string::npos; });
}

std::shared_ptr<engine::AudioClip> SurfaceAudio::GetClip(FootstepClipType type) {
    bool run = type == FootstepClipType::run;
    const auto& clips = run ? runClips : walkClips;
    StepClipPlayWay way = run ? runClipPlayWay : walkClipPlayWay;
    // Must come before the modulo below, which would divide by zero.
    if (clips.empty()) return nullptr;
    const int count = static_cast<int>(clips.size());
    // In sequence with 3 clips, index 2 wraps to 0, 7 gives 2, and -5 gives -4 % 3 = -1, then 2.
    if (way == StepClipPlayWay::random) {
        currentIdx = engine::Random::Range(0, count);
    } else {
        // The index may have been left beyond this list by the other one, or authored negative.
        currentIdx = ((currentIdx + 1) % count + count) % count;
    }
    return clips[static_cast<size_t>(currentIdx)];
}

std::shared_ptr<engine::AudioClip> SurfaceAudio::PlayStep(const FootStepObject& /*step*/,
                                                          FootstepClipType type, float /*volume*/) {
    return GetClip(type);
}

void SurfaceAudio::Fields(engine::FieldVisitor& v) {
    v("surfaceName", surfaceName);
    v("walkClips", walkClips);
    v("runClips", runClips);
    v("walkClipPlayWay", walkClipPlayWay);
    v("runClipPlayWay", runClipPlayWay);
    v("currentIdx", currentIdx);
}
