/*
 * Plays one clip at a time on its object and turns the stretch of time covered by each step into
 * messages. Play only sets up the state; Tick, driven by the animation system while the component
 * is registered, moves the time and sends the events. A clip that does not loop is dropped in the
 * step that reaches its end.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& clipName) const {
    for (const auto& c : clips)
        if (c && c->name == clipName) return c;
    // The default clip can be played by name even when it is not in the list; a listed clip of the
    // same name wins.
    if (clip && clip->name == clipName) return clip;
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added) {
    if (!added) return;
    for (const auto& c : clips)
        if (c == added) return;
    clips.push_back(std::move(added));
}

int Animation::GetClipCount() const {
    int count = 0;
    for (const auto& c : clips) count += c != nullptr;
    return count;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation '{0}': no default clip to play", name());
        return false;
    }
    playing_ = clip;
    time_ = 0;
    // Makes the first Tick include its start time, so an event at second 0 fires once and is not
    // skipped as already passed.
    fresh_ = true;
    return true;
}

bool Animation::Play(const std::string& clipName) {
    auto found = GetClip(clipName);
    if (!found) {
        Log::Warning("Animation '{0}': no clip named '{1}'", name(), clipName);
        return false;
    }
    playing_ = found;
    time_ = 0;
    fresh_ = true;
    return true;
}

void Animation::Stop() {
    playing_.reset();
    time_ = 0;
}

bool Animation::IsPlaying(const std::string& clipName) const {
    return playing_ && playing_->name == clipName;
}

void Animation::Tick(float deltaTime) {
    if (!playing_) return;
    std::shared_ptr<AnimationClip> c = playing_;  // a receiver may switch clips
    // Keeps the divisions below from dividing by zero for a clip without a length.
    float length = c->length > 0 ? c->length : 1e-4f;
    float t0 = time_ / length;
    time_ += deltaTime * speed;
    float t1 = time_ / length;
    std::vector<AnimationEvent> passed;
    c->EventsBetween(t0, t1, fresh_, [&](const AnimationEvent& e, float) { passed.push_back(e); });
    fresh_ = false;
    bool ended = !c->loop && t1 >= 1;
    // The player is reset before the events go out, so a receiver that calls Play in the clip's
    // last event keeps its new clip. With length 2, time 1.9 and a step of 0.2, t1 is 1.05: an
    // event at second 2 still fires and the clip ends.
    if (ended) {
        playing_.reset();
        time_ = 0;
    }
    for (const AnimationEvent& e : passed) {
        if (!IsAlive()) return;
        MessageArg arg;
        arg.intValue = e.intParameter;
        arg.floatValue = e.floatParameter;
        arg.stringValue = e.stringParameter;
        gameObject()->SendMessage(e.functionName, arg);
    }
}

void Animation::Fields(FieldVisitor& visitor) {
    Behaviour::Fields(visitor);
    visitor("clip", clip);
    visitor("clips", clips);
    visitor("playAutomatically", playAutomatically);
    visitor("speed", speed);
}

void Animation::OnEnable() {
    if (registered_) return;
    if (World* w = gameObject() ? gameObject()->world() : World::Current()) {
        w->System<AnimationSystem>().Add(this);
        registered_ = true;
    }
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    // OnDestroy comes through here too; the flag makes the second call do nothing.
    if (!registered_) return;
    registered_ = false;
    if (World* w = gameObject() ? gameObject()->world() : World::Current())
        if (AnimationSystem* s = w->FindSystem<AnimationSystem>()) s->Remove(this);
}

void Animation::OnDestroy() {
    OnDisable();
}

}  // namespace engine
