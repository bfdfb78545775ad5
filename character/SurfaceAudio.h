#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"

class FootStepObject;

// The step sounds of one kind of surface: the step names it answers to and its walk and run clips.
// The clip index is shared by both lists.
class SurfaceAudio : public engine::DataAsset {
public:
    enum class FootstepClipType : int32_t { walk = 0, run = 1 };
    friend constexpr std::pair<FootstepClipType, FootstepClipType> EnumRange(FootstepClipType) {
        return {FootstepClipType::walk, FootstepClipType::run};
    }
    enum class StepClipPlayWay : int32_t { random = 0, sequence = 1 };
    friend constexpr std::pair<StepClipPlayWay, StepClipPlayWay> EnumRange(StepClipPlayWay) {
        return {StepClipPlayWay::random, StepClipPlayWay::sequence};
    }

    std::vector<std::string> surfaceName;  // matched against the lower-cased step name
    std::vector<std::shared_ptr<engine::AudioClip>> walkClips;
    std::vector<std::shared_ptr<engine::AudioClip>> runClips;
    StepClipPlayWay walkClipPlayWay = StepClipPlayWay::random;
    StepClipPlayWay runClipPlayWay = StepClipPlayWay::random;
    int currentIdx = 0;

    // Whether some entry is contained in the step name taken in lower case.
    bool Matches(const std::string& stepName) const;
    // The next clip of that kind, advancing the index; null for an empty list.
    std::shared_ptr<engine::AudioClip> GetClip(FootstepClipType type);
    // Takes a step: chooses its clip (null when there is none) for the step's foot to play.
    std::shared_ptr<engine::AudioClip> PlayStep(const FootStepObject& step, FootstepClipType type,
                                                float volume);

    void Fields(engine::FieldVisitor& v) override;
};
