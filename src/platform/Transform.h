#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace rw::platform {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy itself.
// The world position, rotation and scale are kept and worked out again only after this transform's
// own values or one of its parents' have changed. The local values are plain fields that anyone may
// write, so a change is seen by comparing them with the ones the kept values came from; a parent's
// recomputation changes its version, which marks every child below it as stale.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    GameObject* gameObject() const { return gameObject_; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 lossyScale() const;
    // Changes whenever the world position, rotation or scale of this transform may have changed (its
    // own values, a parent's or the parent itself), so that derived world shapes can be kept too.
    uint64_t worldVersion() const { return World().version; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns about the vertical axis so that +z faces the target; height is ignored.
    void LookAtFlat(const Vector3& target);
    void LookAt(const Vector3& target);

    Transform* parent() const { return parent_; }
    // Keeps the world position by default, as re-parenting in the editor does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    bool IsChildOf(const Transform* ancestor) const;
    size_t GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(size_t index);
    // Changes whenever any transform anywhere gets another parent, so that what was worked out from the
    // shape of the hierarchy can be kept until then.
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }

private:
    struct WorldCache {
        // What the kept values were worked out from.
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        // The kept values; version 0: never worked out.
        uint64_t version = 0;
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
    };
    // The kept values, checked inline (the common case: nothing moved) and worked out again out of line.
    const WorldCache& World() const {
        const WorldCache& w = world_;
        const uint64_t parentVersion = parent_ ? parent_->World().version : 0;
        if (w.version != 0 && w.parent == parent_ && w.parentVersion == parentVersion &&
            SameBits(w.localPosition, localPosition) && SameBits(w.localRotation, localRotation) &&
            SameBits(w.localScale, localScale)) {
            return w;
        }
        return Recompute(parentVersion);
    }
    const WorldCache& Recompute(uint64_t parentVersion) const;
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    void Detach();
    static inline uint64_t hierarchyVersion_ = 0;
    mutable WorldCache world_;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace rw::platform
