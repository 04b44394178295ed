#pragma once
// Position, rotation and scale of a GameObject, relative to its parent, and the ordered list of
// its children, which it owns.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"

namespace sw {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }

    // Hierarchy -------------------------------------------------------------------------
    Transform* parent() const { return parent_; }
    // Moves this object under newParent (nullptr: a root of its world). With worldPositionStays
    // the object keeps its world placement; otherwise its local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform* root();
    // Finds a descendant by name: direct children first, then depth-first through each child
    // in order. A name with '/' is a path of direct children ("Shelf/A/Stack").
    Transform* Find(std::string_view name) const;
    // The nearest ancestor (not this object) with the given name.
    Transform* FindAncestor(std::string_view name) const;

    // Local placement -------------------------------------------------------------------
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World placement -------------------------------------------------------------------
    Vector3 position() const { return localToWorldMatrix().GetTranslation(); }
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vector3 localEulerDegrees) {
        SetLocalRotation(localRotation_ * Quaternion::Euler(localEulerDegrees));
    }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }

    // Bumped whenever the world matrix may have changed; renderers cache against it.
    uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;

    void MarkDirty();
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void AttachChild(std::unique_ptr<GameObject> child, int index = -1);

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
    uint64_t version_ = 0;
};

}  // namespace sw
