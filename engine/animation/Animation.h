#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// The simple clip player: plays one clip at a time by name, fires its events through SendMessage,
// and stops at the end of a clip that does not loop.
class Animation : public Behaviour {
public:
    std::shared_ptr<AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;  // the clips playable by name
    bool playAutomatically = true;
    float speed = 1;

    // The default clip; false (with a warning) when there is none.
    bool Play();
    // From the start; false (with a warning) when no clip has that name.
    bool Play(const std::string& clipName);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& clipName) const;
    std::shared_ptr<AnimationClip> GetClip(const std::string& clipName) const;
    void AddClip(std::shared_ptr<AnimationClip> added);
    int GetClipCount() const;
    // Seconds into the playing clip.
    float time() const { return time_; }

    void Tick(float deltaTime);

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AnimationClip> playing_;
    float time_ = 0;
    bool fresh_ = false;
    bool registered_ = false;
};

}  // namespace engine
