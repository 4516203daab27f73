/*
 * Converts between local and world space and edits the hierarchy. Only local values are stored, so
 * each world getter walks up the parents on every call, and each world setter solves for the local
 * value against the parent. The links themselves belong to the GameObjects: parent, children and
 * sibling order are read from them, and reparenting hands the owning pointer from one list to
 * another.
 */
#include "Scene/Transform.h"

#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {
// A zero scale gives 0 instead of infinity, so an axis flattened by its scale maps back to 0 and
// no NaN spreads through later positions.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
} // namespace

Transform* Transform::Parent() const
{
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (Transform* p = t->Parent())
        t = p;
    return *t;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    TransformPoints(&local, 1);
    return local;
}

// Overwrites the points in place, at each level scaling first, then turning, then moving. Without
// a turn, scale 2 and position (10, 0, 0) take (1, 0, 0) to (12, 0, 0).
void Transform::TransformPoints(Vector3* points, int count) const
{
    // Up the parents in one walk: each point takes the same steps alone or
    // among others, so a sprite's corners agree to the bit with one point.
    // Most nodes neither turn nor scale: a unit scale and a turn about no
    // axis would give each point back as it is, so they are left out.
    for (const Transform* t = this; t; t = t->Parent()) {
        const Quaternion& turn = t->_localRotation;
        const bool turns = turn.x != 0.0f || turn.y != 0.0f || turn.z != 0.0f;
        const bool scales = t->_localScale != Vector3{1.0f, 1.0f, 1.0f};
        for (int i = 0; i < count; ++i) {
            Vector3 point = scales ? Vector3::Scale(t->_localScale, points[i]) : points[i];
            if (turns)
                point = turn * point;
            points[i] = t->_localPosition + point;
        }
    }
}

// Recurses to the root first, then undoes each level on the way down in reverse order: move, turn,
// scale. With position (10, 0, 0) and scale 2, (12, 0, 0) becomes (2, 0, 0), then (1, 0, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    return {unrotated.x * SafeInverse(_localScale.x), unrotated.y * SafeInverse(_localScale.y),
            unrotated.z * SafeInverse(_localScale.z)};
}

// The local position is already in the parent's space, so this object's own turn and scale play no
// part.
Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world)
{
    const Transform* parent = Parent();
    // Goes through the setter so that OnLocalPositionSet runs for world placements too.
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world)
{
    const Transform* parent = Parent();
    _localRotation = (parent ? Quaternion::Inverse(parent->Rotation()) * world : world).Normalized();
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

// A transform counts as its own child here; SetParent relies on that to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject& self = GetGameObject();
    if (IsDestroyed() || (parent && parent->IsDestroyed())) {
        Log::Error("SetParent: the object or the new parent has been destroyed");
        return;
    }
    // Leaves the sibling index alone when the parent is unchanged; going on would detach and
    // attach the object again.
    if (parent == Parent())
        return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: an object can't become a child of its own descendant (" + self.Name() + ")");
        return;
    }
    // Read before detaching, because all three are computed through the current parent.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = self.ActiveInHierarchy();

    std::unique_ptr<GameObject> owned = self.DetachFromOwner();
    if (!owned)
        return;
    GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
    Scene* scene = newParent ? newParent->GetScene() : self.GetScene();
    self.AttachTo(std::move(owned), newParent, scene, -1);

    // Each local value is solved against the new parent alone. A world scale of 6 under a parent
    // scale of 3 gives a local 2; under a parent scale of 0 it gives 0.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        _localScale = {worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                       worldScale.z * SafeInverse(parentScale.z)};
    }
    // Moving between active and inactive parents can change the effective state, and only such a
    // change is propagated.
    if (wasActive != self.ActiveInHierarchy())
        self.PropagateActivation(self.ActiveInHierarchy());
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().ChildCount()); }

void Transform::ReserveChildren(int count)
{
    // A negative count would turn into a huge size in the cast.
    if (count > 0)
        GetGameObject().ReserveChildren(static_cast<std::size_t>(count));
}

Transform* Transform::GetChild(int index) const
{
    GameObject& self = GetGameObject();
    if (index < 0 || static_cast<std::size_t>(index) >= self.ChildCount())
        return nullptr;
    return &self.GetChildAt(static_cast<std::size_t>(index))->GetTransform();
}

// Takes the first child that matches each name and never goes back: if two children are called "A"
// and only the second has a "B", "A/B" gives null.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" finds the same child as "A/B".
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        for (int i = 0; i < current->ChildCount(); ++i) {
            Transform* child = current->GetChild(i);
            if (child->Name() == part) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    // Still at the start means that the path held no names, as with "" or "/", and that counts as
    // not found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const
{
    auto& list = GetGameObject().Siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &GetGameObject())
            return static_cast<int>(i);
    return 0;
}

// The index is clamped, and it is the object's place after the move: in A, B, C, moving A to 2
// leaves B, C after the erase and B, C, A after the insert.
void Transform::SetSiblingIndex(int index)
{
    auto& list = GetGameObject().Siblings();
    if (list.size() < 2)
        return;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    // Ownership is taken out first, so the erase removes an empty pointer and does not destroy the
    // object.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(GetGameObject().Siblings().size()) - 1); }

} // namespace Engine
