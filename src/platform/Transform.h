#pragma once
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace rw::platform {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy itself.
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

private:
    void Detach();
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace rw::platform
