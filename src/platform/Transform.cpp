/*
 * Keeps local poses in a parent-child tree and derives world poses from them lazily. Setters mark
 * a subtree dirty, and the next read recomputes the ancestors that need it before the transform
 * itself, giving each result a fresh version. World setters convert to local values through the
 * parent and then use the local setters, so that marking happens in one place. Watched transforms
 * are also put on a shared list when their pose may have changed.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace rw::platform {

namespace {

// Versions are unique across all transforms and threads, so that no derived value is mistaken for
// another's. Each thread takes them from a block of its own: a locked increment on every recomputation
// costs more than the recomputation.
std::atomic<uint64_t> nextBlock{1};
constexpr uint64_t kBlockSize = uint64_t{1} << 16;

// Both counters start at 0, so a thread's first call claims a block: 1 to 65536 for the first
// thread, from 65537 for the next. Version 0 stays free to mean "never worked out". Compare
// versions only for equality, as their order across threads means nothing.
uint64_t NextVersion() {
    thread_local uint64_t next = 0, end = 0;
    if (next == end) {
        next = nextBlock.fetch_add(kBlockSize, std::memory_order_relaxed);
        end = next + kBlockSize;
    }
    return next++;
}

}  // namespace

Transform::~Transform() {
    // The slot is nulled, not erased, because the other listed transforms hold their own indices
    // into the list.
    if (movedSlot_ != kNotMoved) moved_[movedSlot_] = nullptr;
}

const Transform::WorldCache& Transform::Recompute() const {
    WorldCache& w = world_;
    // The same arithmetic, in the same order, as walking the hierarchy each time: results are unchanged
    // to the last bit.
    if (parent_) {
        // Cleans the parent first, so that no clean transform is left below a dirty one;
        // MarkSubtreeDirty relies on that when it stops early.
        const WorldCache& p = parent_->World();
        w.position = parent_->TransformPoint(localPosition_);
        w.rotation = p.rotation * localRotation_;
        w.lossyScale = Vector3::Scale(p.lossyScale, localScale_);
    } else {
        w.position = localPosition_;
        w.rotation = localRotation_;
        w.lossyScale = localScale_;
    }
    w.version = NextVersion();
    dirty_ = false;
    return w;
}

// Notes watched changes only for the descendants; MarkDirty has done so for this transform.
void Transform::MarkSubtreeDirty() {
    dirty_ = true;
    for (Transform* child : children_) {
        if (child->dirty_) continue;  // and so is everything below it
        child->NoteWatchedChange();
        child->MarkSubtreeDirty();
    }
}

void Transform::AddToMoved() {
    movedSlot_ = static_cast<uint32_t>(moved_.size());
    moved_.push_back(this);
}

void Transform::ClearMoved() {
    for (Transform* t : moved_) {
        // Without this reset a transform would count as listed still and never be listed again.
        if (t) t->movedSlot_ = kNotMoved;
    }
    moved_.clear();
}

Vector3 Transform::position() const { return World().position; }

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return World().rotation; }

void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const { return World().lossyScale; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint from the root down: position, then rotation, then scale. With local
    // position (1, 0, 0), no turn and scale 2, world (5, 0, 0) gives (2, 0, 0). An axis of scale 0
    // cannot be undone and gives 0.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse() * (p - localPosition_);
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.f; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::LookAtFlat(const Vector3& target) {
    Vector3 d = target - position();
    d.y = 0;
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d));
}

void Transform::LookAt(const Vector3& target) {
    Vector3 d = target - position();
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent from the transform's own subtree, which would close a loop and make every
    // walk up the hierarchy endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Has to be read before Detach(), while the old parent still defines the world pose.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++hierarchyVersion_;
    MarkDirty();  // under another parent, or none: the world pose follows the new one
    // Only position and rotation are restored; the local scale stays, so the world scale follows
    // the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Clamping
    // lets SIZE_MAX mean last.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Does not mark the pose dirty; SetParent does that once the new parent is in place.
void Transform::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    ++hierarchyVersion_;
}

}  // namespace rw::platform
