#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/LimbSolver.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// The great snake's body: a chain of bones behind the head, each easing towards the bone in front of
// it and turning to face it while the head moves. The head's hiss replays at most every 6 seconds.
class SnakeController : public engine::Behaviour {
public:
    // Used when no positive smoothing time is set, so the follow never divides by zero.
    static constexpr float kDefaultBodySpeed = 0.2f;
    static constexpr float kSoundInterval = 6.0f;
    // The chain follows each time the head has gone this far since the last follow. Compared with
    // one frame's travel, a walking head would move the body at 30 frames a second and never at 144.
    static constexpr float kFollowDistance = 0.1f;
    // The longest time one follow covers, so a head that rested long does not snap the body onto it.
    static constexpr float kMaxFollowTime = 0.1f;

    struct Tail {
        float weight = 1;
        float rotationWeight = 1;
        bool fixBoneTwist = false;
        engine::Ref<engine::Transform> bone;
        engine::Ref<engine::Transform> target;
        bool initiated = false;
        engine::Vector3 boneDefaultLocalPosition;
        engine::Quaternion boneDefaultRotation = engine::Quaternion::identity();
        engine::Vector3 defaultBendNormal;
        engine::Vector3 lastFramePos;
        // Pulls the bone and up to two bones below it (first children) towards the target.
        engine::LimbSolver solver;

        engine::Vector3 IKPosition() const { return solver.IKPosition; }
        void set_IKPosition(const engine::Vector3& p) { solver.IKPosition = p; }
        engine::Quaternion IKRotation() const { return solver.IKRotation; }
        void set_IKRotation(const engine::Quaternion& q) { solver.IKRotation = q; }

        bool IsValid(std::string& errorMessage) const;
        void Initiate(engine::Transform* hand, int idex);
        // `step` is the time the follow covers; negative: the frame's.
        void Update(engine::Transform* lastTail, const engine::Vector3& moveDic, float masterWeight,
                    float smooth, float step = -1);
        // Puts the bones below the bone back to their local state. The bone itself keeps the place
        // and turn the follow gave it, so a chain whose head stops stays where it got to.
        void FixTransforms();
        void StoreDefaultLocalState();
        void Fields(engine::FieldVisitor& v);
    };

    engine::Ref<engine::AudioSource> headAS;
    engine::Ref<engine::Transform> FirstTail;
    float bodySpeed = kDefaultBodySpeed;
    float bodySpeedAttenuation = 0;
    std::vector<engine::Vector3> tailsInterval;
    float weight = 1;
    std::vector<Tail> tails;
    bool initiated = false;
    bool isUpdateThisFrame = false;
    engine::Vector3 firstTailsLastFramePos;
    engine::Vector3 currentVelocity;
    float lastPlaySnakeSplitSound = 0;

    void InitiateSolver();
    void FixTransforms();
    void UpdateSolver();
    // Moves the chain after the head moved; runs once a frame after the head.
    void UpdateAtferHeadMove();
    void UpdateAtferHeadMove1();
    void SetUpdateState(const engine::Vector3& velocity);
    void UpdateFingerSolvers();
    void FixFingerTransforms();
    void GetInterval();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    float sinceFollow_ = 0;  // game time since the chain last followed
    float followTime_ = -1;  // the time the running follow covers; negative: the frame's
};
