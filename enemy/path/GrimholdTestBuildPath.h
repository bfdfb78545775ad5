#pragma once
#include <functional>
#include <vector>

#include "character/AICharacterInputs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/RepathPolicy.h"

namespace engine {
class Rigidbody;
class Rigidbody2D;
class RVOController;
class Seeker;
class Transform;
}  // namespace engine
class CharacterManger;
class GrimholdTestCharacterController;

namespace GrimholdTest {

// Moves an enemy along navigation paths. The behaviour nodes only say where to go
// (`Destination`), where to look (`targetLookVector3`) and whether to sprint; once a frame the enemy
// manager calls OnUpdate, which asks for paths when the re-path policy says so, picks the next
// corner and hands one AI input record to the movement controller. After each motor move the
// follower advances along the path. It never moves the body itself.
class GrimholdTestBuildPath : public engine::Behaviour {
public:
    bool isDebug = false;
    engine::Ref<engine::Seeker> seeker;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Rigidbody2D> rigid2D;
    engine::Ref<engine::RVOController> rvoController;
    engine::Ref<GrimholdTestCharacterController> GrimController;
    engine::Ref<CharacterManger> characterManger;
    std::vector<engine::Vector3> nextCorners;
    std::vector<engine::Vector3> wallBuffer;
    engine::Vector3 simulatedPosition;
    bool waitingForPathCalculation = false;
    engine::RepathPolicy autoRepath;
    bool reachedEndOfPath = false;
    // The current path; the follower holds a claim on it while it is here.
    engine::NavPathPtr path;
    bool hasChangeDes = false;
    AICharacterInputs aiCharacterInputs;
    bool lastFrameHasMove = false;
    // Raised before every path request.
    std::function<void()> onSearchPath;
    int currentPathIndex = 0;
    engine::Vector3 destination;
    engine::Vector3 targetLookVector3;
    float endReachedDistance = 0.01f;
    bool needAgent = false;
    static const engine::Color ShapeGizmoColor;

    // Properties.
    bool canSearch() const;
    // false turns re-pathing off; true turns it on (every N seconds) when it was off.
    void set_canSearch(bool value);
    int CurrentPathIndex() const { return currentPathIndex; }
    // Clamped to 0 .. the last corner's index; 0 without a path.
    void set_CurrentPathIndex(int value);
    engine::Vector3 Destination() const { return destination; }
    void set_Destination(const engine::Vector3& value);
    engine::Vector3 currentPathTargetV3() const;
    bool isLastIndex() const;
    float remainingDistance() const;
    bool reachedDestination() const;
    virtual bool shouldRecalculatePath() const;
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    float radius() const;
    float height() const;

    // The per-frame rule, called by the enemy manager after the behaviour scheduler.
    void OnUpdate(float deltime);
    void SetDestination(const engine::Vector3& pos) { set_Destination(pos); }
    // A sprint for this frame only.
    void SetAiInputSprint(bool isSprint) { aiCharacterInputs.Sprint = isSprint; }
    void SetLookVector3(const engine::Vector3& pos) { targetLookVector3 = pos; }
    // Cancels any request, releases and forgets the path, clears reachedEndOfPath.
    void ClearPath();
    void CancelCurrentPathRequest();
    // Requests a path from the feet to the destination; nothing when the destination's x is +inf.
    void SearchPath();
    // Hands a path to the requester: an unstarted path is started; a finished path that is not the
    // requester's own is taken at once. A path under calculation, or the requester's own finished
    // path, throws std::invalid_argument. Null clears.
    void SetPath(const engine::NavPathPtr& p, bool updateDestinationFromPath);
    // Takes a finished path from the requester.
    void OnPathComplete(engine::NavPathPtr p);
    // Advances along the path after the motor moved the character.
    void AfterCharacterMove();
    // The vector from the current position to the current corner, not normalised.
    engine::Vector3 GetMoveDirTemp();
    engine::Vector3 GetMoveDir();
    virtual engine::Vector3 GetFeetPosition() const;
    virtual void CalculatePathRequestEndpoints(engine::Vector3& start, engine::Vector3& end) const;
    // Early each frame: the next corner once the current one is reached.
    void UpdatePathIndex();

    virtual void FindComponents();
    virtual void OnTargetReached();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ReleasePath();
    void Subscribe();
    void Unsubscribe();
    engine::Ref<GrimholdTestCharacterController> subscribedController_;
    engine::Ref<engine::Seeker> subscribedSeeker_;
};

}  // namespace GrimholdTest
