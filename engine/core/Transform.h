#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the hierarchy of children in order.
class Transform : public Component {
public:
    ~Transform() override;
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& v) {
        localPosition_ = v;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q) {
        localRotation_ = q.normalized();
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& v) {
        localScale_ = v;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(const Vector3& v);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_forward(const Vector3& v) { set_rotation(Quaternion::LookRotation(v)); }
    void set_right(const Vector3& v) { set_rotation(Quaternion::FromToRotation(Vector3::right(), v)); }
    void set_up(const Vector3& v) { set_rotation(Quaternion::FromToRotation(Vector3::up(), v)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulers, bool relativeToSelf = true);
    void Rotate(const Vector3& axis, float angle, bool relativeToSelf = true);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void set_parent(Transform* p) { SetParent(p, true); }
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name or by a path of names separated by "/".
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // The path of names from the root, "Root/Child".
    std::string Path() const;

    void Fields(FieldVisitor& v) override;

    // Counts changes to any transform, so that caches of world poses (the physics scene) can tell
    // cheaply that nothing moved.
    static uint64_t changeEpoch() { return epoch_; }
    // A change that no transform records (a collider's shape); counted apart as well.
    static void MarkChanged() {
        ++epoch_;
        ++marks_;
    }
    static uint64_t markCount() { return marks_; }
    // The count at this transform's own last change (its local values or its parent); a world
    // pose is unchanged since count N when no transform up its chain changed after N.
    uint64_t changedAt() const { return changed_; }

    // Transforms changed since the log was last cleared, in the order of their changes; a
    // destroyed one leaves null entries. A transform is listed again once some reader has caught
    // up after its last listing. A cache
    // of world poses that has read the log up to some entry looks again only below the transforms
    // listed after it, then says it has caught up. Clearing starts a new generation: a reader of an
    // older one may have missed entries and must look at everything.
    struct Change {
        Transform* transform;
        size_t previous;  // the same transform's entry before this one, or kNoEntry
    };
    static constexpr size_t kNoEntry = ~size_t{0};
    static const std::vector<Change>& changeLog() { return log_; }
    static uint64_t changeLogGeneration() { return logGeneration_; }
    static void ClearChangeLog() {
        log_.clear();
        ++logGeneration_;
    }
    static void CaughtUpWithChangeLog() { ++logReads_; }
    // Readers say when they come and go: with none, nothing is listed; with one, it clears the log
    // when it has looked at everything; with more, the log is cleared only when it has grown too
    // long. A reader's first look is at everything.
    static void AddChangeLogReader() { ++logReaders_; }
    static void RemoveChangeLogReader() { --logReaders_; }
    static int changeLogReaders() { return logReaders_; }
    // A number never handed out before: a walk over transforms marks those it has visited with it.
    static uint64_t NewVisit() { return ++visits_; }
    bool Visit(uint64_t visit) {
        if (own_.visit == visit) return false;
        own_.visit = visit;
        return true;
    }

private:
    static inline uint64_t epoch_ = 1;
    static inline uint64_t marks_ = 0;
    static inline std::vector<Change> log_;
    static inline uint64_t logGeneration_ = 1;
    static inline uint64_t logReads_ = 0;
    static inline int logReaders_ = 0;
    static inline uint64_t visits_ = 0;
    // The log never holds more; past that it starts again.
    static constexpr size_t kLogLimit = size_t{1} << 20;
    friend class GameObject;
    friend class World;
    void PropagateHierarchyChange();
    void Changed() {
        changed_ = ++epoch_;
        if (logReaders_ != 0 && (own_.generation != logGeneration_ || own_.reads != logReads_)) Log();
    }
    void Log();

    // Bookkeeping that belongs to this object alone: a copy starts without it.
    struct Own {
        // Its latest entry in the change log, and the log's generation and reads then.
        uint64_t generation = 0;
        uint64_t reads = 0;
        size_t slot = 0;
        uint64_t visit = 0;  // the last walk that visited it
        Own() = default;
        Own(const Own&) {}
        Own& operator=(const Own&) { return *this; }
    };
    // What a walk up the chain reads of each transform and the local pose lie together, so that
    // one or two cache lines serve them; the cached matrix and what is read seldom follow.
    Transform* parent_ = nullptr;
    uint64_t changed_ = 0;
    mutable uint64_t worldAt_ = 0;  // the epoch world_ was made at; 0 while not made
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    mutable Matrix4x4 world_;
    std::vector<Transform*> children_;
    Own own_;
};

}  // namespace engine
