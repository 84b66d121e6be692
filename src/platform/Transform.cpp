#include "platform/Transform.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace rw::platform {

namespace {

// Versions are unique across all transforms, so a child never mistakes a new parent for its old one.
std::atomic<uint64_t> nextVersion{1};

}  // namespace

const Transform::WorldCache& Transform::Recompute(uint64_t parentVersion) const {
    WorldCache& w = world_;
    w.localPosition = localPosition;
    w.localRotation = localRotation;
    w.localScale = localScale;
    w.parent = parent_;
    w.parentVersion = parentVersion;
    // The same arithmetic, in the same order, as walking the hierarchy each time: results are unchanged
    // to the last bit.
    if (parent_) {
        w.position = parent_->TransformPoint(localPosition);
        w.rotation = parent_->World().rotation * localRotation;
        w.lossyScale = Vector3::Scale(parent_->World().lossyScale, localScale);
    } else {
        w.position = localPosition;
        w.rotation = localRotation;
        w.lossyScale = localScale;
    }
    w.version = nextVersion.fetch_add(1, std::memory_order_relaxed);
    return w;
}

Vector3 Transform::position() const { return World().position; }

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const { return World().rotation; }

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const { return World().lossyScale; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = localRotation * Vector3::Scale(localScale, local) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation.Inverse() * (p - localPosition);
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.f; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

void Transform::LookAtFlat(const Vector3& target) {
    Vector3 d = target - position();
    d.y = 0;
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d));
}

void Transform::LookAt(const Vector3& target) {
    Vector3 d = target - position();
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++hierarchyVersion_;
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
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    ++hierarchyVersion_;
}

}  // namespace rw::platform
