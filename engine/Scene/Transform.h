#pragma once

#include "Core/Quaternion.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <string_view>

namespace Engine {

// Position, rotation and scale of a scene object relative to its parent, and
// the object's place in the hierarchy. Every scene object has exactly one.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 value)
    {
        _localPosition = value;
        OnLocalPositionSet();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion value) { _localRotation = value.Normalized(); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) { _localScale = value; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the scales up the chain (exact without rotation).
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    // The same for several points, walking up the parents once.
    void TransformPoints(Vector3* points, int count) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    Transform& Root();
    // Moves the object under `parent` (null: a root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept,
    // otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const;
    // Room for count children in all (GameObject::ReserveChildren).
    void ReserveChildren(int count);
    Transform* GetChild(int index) const;
    // Child by path of names separated by "/", relative to this transform;
    // inactive children count. Null when any step is missing.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // A placement of the object by position (SetLocalPosition, SetPosition).
    virtual void OnLocalPositionSet() {}

private:
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

} // namespace Engine
