/*
 * Holds the transform tree: local position, rotation and scale, a world matrix cached on demand,
 * and the ownership of child objects. Setters store local values and mark the subtree dirty;
 * localToWorldMatrix rebuilds the matrix at the next read, parents first. World-space setters
 * convert into the parent's space and go through the local ones. SetParent ties it together by
 * moving ownership, restoring the world pose if asked, and then refreshing the active state.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sw {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return &children_[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots = gameObject_.world().roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == &gameObject_)
                return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == &gameObject_)
            return static_cast<int>(i);
    return 0;
}

// The index is the final place, counted after the object is taken out, and is clamped to the list.
// With A, B, C, D, moving A to 2 leaves B, C, D and then gives B, C, A, D.
void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;  // roots keep creation order
    auto& siblings = parent_->children_;
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == index)
        return;
    auto moving = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(moving));
}

// A transform counts as a child of itself, which also lets SetParent refuse to parent an object to
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A name with a slash is a path through direct children: "a/b" takes the first child called a,
// then its child b, without trying a second a. A plain name is looked for among the direct
// children first, then depth first below each of them.
Transform* Transform::Find(std::string_view name) const {
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        const Transform* t = this;
        while (t && !name.empty()) {
            auto cut = name.find('/');
            auto part = name.substr(0, cut);
            const Transform* next = nullptr;
            for (const auto& c : t->children_)
                if (c->name() == part) {
                    next = &c->transform();
                    break;
                }
            t = next;
            name = cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
        }
        return const_cast<Transform*>(t);
    }
    for (const auto& c : children_)
        if (c->name() == name)
            return &c->transform();
    for (const auto& c : children_)
        if (Transform* found = c->transform().Find(name))
            return found;
    return nullptr;
}

Transform* Transform::FindAncestor(std::string_view name) const {
    for (Transform* t = parent_; t; t = t->parent_)
        if (t->gameObject_.name() == name)
            return t;
    return nullptr;
}

// Relies on a dirty transform having only dirty descendants, so the walk can stop at the first
// dirty one.
void Transform::MarkDirty() {
    if (worldDirty_) {
        ++version_;
        return;  // descendants are already dirty
    }
    worldDirty_ = true;
    ++version_;
    for (auto& c : children_)
        c->transform().MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion r) {
    localRotation_ = r.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // Reading the parent through its own getter cleans the ancestors first. A clean transform
        // therefore never sits under a dirty one, which MarkDirty's early return depends on.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion r) {
    // World rotation is parent * local, so the local part is the parent's inverse * world.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate below a rotated
// parent with uneven scale.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // A target at the object's own position gives no direction; the rotation then stays as it is.
    if (dir.SqrLength() > kEpsilon)
        SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// Hands ownership to the caller, and dropping the result destroys the child. Null means it was not
// a direct child.
std::unique_ptr<GameObject> Transform::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end())
        return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    child.transform_.parent_ = nullptr;
    return owned;
}

// A negative or too large index appends. The child keeps its local values, so its world pose
// follows the new parent.
void Transform::AttachChild(std::unique_ptr<GameObject> child, int index) {
    child->transform_.parent_ = this;
    child->transform_.MarkDirty();
    if (index < 0 || index >= childCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    if (newParent && newParent->IsChildOf(*this)) {
        log::Error("cannot parent " + gameObject_.name() + " under its own descendant " +
                   newParent->gameObject_.name());
        return;
    }
    // Read before the move, while the old parent chain still defines them.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    World& world = gameObject_.world();
    std::unique_ptr<GameObject> owned = world.TakeObject(gameObject_);
    if (newParent)
        newParent->AttachChild(std::move(owned));
    else
        world.AdoptRoot(std::move(owned));

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // Divides the parent's scale out: world 6 under a parent of 2 gives local 3. On an axis
        // where the parent is nearly zero the world value is kept, avoiding a division by zero.
        auto div = [](float a, float b) { return std::fabs(b) > kEpsilon ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    MarkDirty();
    // Comes last because it can run component callbacks, which then see the new parent and the
    // final pose. A root counts as having an active parent.
    gameObject_.RefreshActive(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

}  // namespace sw
