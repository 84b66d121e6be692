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
// own values or one of its parents' have changed: every change goes through a setter, which marks the
// transform and everything below it dirty. A dirty transform's descendants are all dirty, so marking
// stops at a child that is dirty already, and reading a clean transform costs nothing but the read.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    // The same bits as now change nothing, so they mark nothing either.
    void SetLocalPosition(const Vector3& v) {
        if (SameBits(v, localPosition_)) return;
        localPosition_ = v;
        MarkDirty();
    }
    void SetLocalRotation(const Quaternion& q) {
        if (SameBits(q, localRotation_)) return;
        localRotation_ = q;
        MarkDirty();
    }
    void SetLocalScale(const Vector3& v) {
        if (SameBits(v, localScale_)) return;
        localScale_ = v;
        MarkDirty();
    }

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

    // Watching, for whatever keeps world shapes of its own (the physics broad phase): a watched
    // transform goes on the moved list, once, when its world pose may have changed (its own values, a
    // parent's, its parent) or when a watcher notes that something it derives from the pose changed.
    void Watch() { ++watchers_; }
    void Unwatch() { --watchers_; }
    void NoteWatchedChange() {
        if (watchers_ != 0 && movedSlot_ == kNotMoved) AddToMoved();
    }
    // The watched transforms listed since the list was last cleared, in the order they were listed; a
    // null where one was destroyed meanwhile.
    static const std::vector<Transform*>& Moved() { return moved_; }
    static void ClearMoved();
    // A number the one who drains the moved list may keep here to find its own data on this transform.
    uint32_t watchTag() const { return watchTag_; }
    void SetWatchTag(uint32_t tag) { watchTag_ = tag; }

private:
    struct WorldCache {
        // version 0: never worked out.
        uint64_t version = 0;
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
    };
    const WorldCache& World() const { return dirty_ ? Recompute() : world_; }
    const WorldCache& Recompute() const;
    // Marks this transform and everything below it dirty (world pose may have changed).
    void MarkDirty() {
        NoteWatchedChange();
        if (!dirty_) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    void AddToMoved();
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    void Detach();
    static inline uint64_t hierarchyVersion_ = 0;

    static constexpr uint32_t kNotMoved = UINT32_MAX;
    static inline std::vector<Transform*> moved_;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable bool dirty_ = true;
    mutable WorldCache world_;
    uint32_t watchers_ = 0;
    uint32_t movedSlot_ = kNotMoved;  // index in moved_ while listed there
    uint32_t watchTag_ = 0;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace rw::platform
