/*
 * Keeps local position, rotation and scale as the stored truth and derives world values through
 * the chain of parents. World setters convert back into the parent's space and call Changed(),
 * whose stamps tell localToWorldMatrix whether its kept product still holds. SetParent is the one
 * place here that moves a transform between child lists and scene roots, and it keeps both sides
 * of the link in step. A change log records transforms by address, so a dying transform clears its
 * own entries.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Transform::~Transform() {
    // With another generation, own_.slot refers to a log dropped since, and following it would
    // touch other transforms' entries.
    if (own_.generation != logGeneration_) return;
    for (size_t s = own_.slot; s != kNoEntry; s = log_[s].previous) log_[s].transform = nullptr;
}

// Links the new entry to this transform's previous one, so the destructor finds them without
// scanning the log. After entries at slots 2 and 5, own_.slot is 5, its previous is 2, and that
// one's previous is kNoEntry.
void Transform::Log() {
    // Has to come before the slot is read, as clearing makes earlier slot numbers meaningless.
    if (log_.size() >= kLogLimit) ClearChangeLog();
    const size_t previous = own_.generation == logGeneration_ ? own_.slot : kNoEntry;
    own_.generation = logGeneration_;
    own_.reads = logReads_;
    own_.slot = log_.size();
    log_.push_back({this, previous});
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Kept from the last time while nothing up the chain changed: the same product, unchanged.
    uint64_t latest = 0;
    // The newest change stamp from here to the root decides: if the product was kept at epoch 7
    // and a grandparent changed at 9, latest is 9 and it is rebuilt. A worldAt_ of 0 means none
    // was kept yet.
    for (const Transform* t = this; t; t = t->parent_) latest = std::max(latest, t->changed_);
    if (worldAt_ != 0 && latest <= worldAt_) return world_;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldAt_ = epoch_;
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(const Vector3& v) {
    // Uses the parent's matrix, not this one's, because a local position is expressed in the
    // parent's space.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v;
    Changed();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    // Solves rotation() for the local part: from world = parent * local follows local =
    // inverse(parent) * world, and the order matters. Normalising keeps rounding errors from
    // building up over repeated turns.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Changed();
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    // Multiplies axis by axis: a parent of (2, 1, 1) and a child of (3, 1, 1) give (6, 1, 1).
    // Rotations in the chain are ignored, so skew from a turned, unevenly scaled parent does not
    // show.
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    set_position(p);
    set_rotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return localToWorldMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    set_position(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(eulers);
    // The side of the product chooses the axes: q on the right turns about the transform's own, q
    // on the left about the world's.
    if (relativeToSelf)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, bool relativeToSelf) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeToSelf)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point, then turns the transform by the same amount. With the
    // point at (1, 0, 0), a position of (2, 0, 0) and 180 degrees about y, the offset (1, 0, 0)
    // becomes (-1, 0, 0) and the position lands on the origin.
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than 0.000001 there is no usable direction, so the rotation stays as it was.
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        // Log before :: looks up only types and namespaces, so this reaches the engine's log class
        // and not the member function Log().
        Log::Error("Transform child out of bounds: {0} of {1}", index, childCount());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Goes down one level for each part between slashes, among direct children only, and returns null
// as soon as a part is missing. The first child of a name wins without going back: if two are
// called Arm and only the second has a Hand, "Arm/Hand" is not found.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

// True for the transform itself too, which SetParent relies on to refuse making it its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& s = parent_->children_;
        return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    Scene* scene = gameObject()->scene();
    if (!scene) return 0;
    auto& roots = scene->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the erase, against the shortened list: moving A in [A, B, C] to 5 leaves
        // [B, C], clamps to 2 and gives [B, C, A]. SetAsLastSibling counts on this when it passes
        // the full count.
        size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (parent_)
        move(parent_->children_, this);
    else if (Scene* scene = gameObject()->scene())
        move(scene->roots_, gameObject());
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(parent_->childCount());
    else if (Scene* scene = gameObject()->scene())
        SetSiblingIndex(static_cast<int>(scene->roots_.size()));
}

// Ends because each SetParent call takes the child out of children_. Working from the back,
// children A, B, C join the roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

std::string Transform::Path() const {
    // The path starts with the root's own name, whereas Find starts at the children, so drop that
    // first name before giving the rest to the root's Find.
    if (!parent_) return gameObject()->name();
    return parent_->Path() + "/" + gameObject()->name();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Setting the same parent again changes nothing, not even the sibling order.
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot parent {0} under its own descendant {1}", gameObject()->name(),
                   newParent->gameObject()->name());
        return;
    }
    // Read before any link changes, since all three depend on the old parent chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    GameObject* go = gameObject();
    Scene* oldScene = go->scene();

    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    } else if (oldScene) {
        auto& roots = oldScene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    parent_ = newParent;
    Changed();
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        // A detached transform stays in the scene it was in; the active scene is used only when it
        // had none.
        Scene* scene = oldScene ? oldScene : go->world()->activeScene();
        if (scene) scene->roots_.push_back(go);
    }
    // Called once the child and root lists agree with parent_, with the old scene passed along
    // because the lists no longer tell it.
    go->world()->OnRootChanged(go, oldScene);

    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's scale
        // is 0 the world value is taken as it is, avoiding a division by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = Vector3(div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                              div(worldScale.z, parentScale.z));
    }
    PropagateHierarchyChange();
}

void Transform::PropagateHierarchyChange() {
    GameObject* go = gameObject();
    // A root has no parent to switch it off, so it counts as being under an active one.
    bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
    go->UpdateActiveInHierarchy(parentActive);
}

void Transform::Fields(FieldVisitor& v) {
    // Only loading overwrites the values, so only then are the matrices kept from before out of
    // date. World values are not visited, as they follow from these three and the parents.
    if (v.Loading()) Changed();
    v("localPosition", localPosition_);
    v("localRotation", localRotation_);
    v("localScale", localScale_);
}

}  // namespace engine
