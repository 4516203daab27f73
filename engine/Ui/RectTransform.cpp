/*
 * Works out a rectangle from its parent's rectangle, anchors, pivot and size delta, and writes the
 * outcome into the local position of the plain transform. The setters store a value, raise the
 * shared change count and call ForceUpdateRectTransforms, which places this object before its
 * children because their places depend on its rectangle. A position set directly goes the other
 * way, and OnLocalPositionSet recovers the anchored position from it.
 */
#include "Ui/RectTransform.h"

#include <cstdint>

namespace Engine {

namespace {
const RectTransform* AsRect(const Transform* t)
{
    return dynamic_cast<const RectTransform*>(t);
}
std::uint64_t RectTransformChanges = 0;
// Layouts under way: a layout's own placements are no change of its values.
int RectTransformLayouts = 0;
} // namespace

std::uint64_t RectTransform::LayoutStamp()
{
    return RectTransformChanges;
}

void RectTransform::OnLocalPositionSet()
{
    if (RectTransformLayouts == 0)
        ++RectTransformChanges;
    const Vector3 local = LocalPosition();
    // The inverse of the placement in ForceUpdateRectTransforms: with the reference point at x 50,
    // a local x of 70 gives an anchored x of 20.
    _anchoredPosition = Vector2{local.x, local.y} - ParentReferencePoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    _anchoredPosition = value;
    ++RectTransformChanges;
    ForceUpdateRectTransforms();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    _sizeDelta = value;
    ++RectTransformChanges;
    ForceUpdateRectTransforms();
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    _anchorMin = value;
    ++RectTransformChanges;
    ForceUpdateRectTransforms();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    _anchorMax = value;
    ++RectTransformChanges;
    ForceUpdateRectTransforms();
}

void RectTransform::SetPivot(Vector2 value)
{
    _pivot = value;
    ++RectTransformChanges;
    ForceUpdateRectTransforms();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    const Rect parent = ParentRect();
    const float span = axis == 0 ? parent.width * (_anchorMax.x - _anchorMin.x)
                                 : parent.height * (_anchorMax.y - _anchorMin.y);
    Vector2 delta = _sizeDelta;
    // The size is the anchors' span plus the delta: in a parent 400 wide with anchors 0 and 1, a
    // size of 300 needs a delta of -100.
    delta[axis] = size - span;
    SetSizeDelta(delta);
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* parent = AsRect(Parent());
    return parent ? parent->GetRect() : Rect{};
}

// Nothing is cached: each call recurses through the parent rectangles, so its cost grows with
// depth.
Rect RectTransform::GetRect() const
{
    const Rect parent = ParentRect();
    const float w = parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    const float h = parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

Vector2 RectTransform::ParentReferencePoint(Rect parent) const
{
    // The pivot picks the point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4
    // of the parent's width.
    const Vector2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
        _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const
{
    const Rect r = GetRect();
    corners[0] = TransformPoint({r.x, r.y, 0.0f});
    corners[1] = TransformPoint({r.x, r.YMax(), 0.0f});
    corners[2] = TransformPoint({r.XMax(), r.YMax(), 0.0f});
    corners[3] = TransformPoint({r.XMax(), r.y, 0.0f});
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const
{
    // A rect flattened by a zero scale covers nothing on screen; its inverse
    // would map every point onto its origin and so take every ray.
    for (const Transform* t = this; t; t = t->Parent()) {
        const Vector3 scale = t->LocalScale();
        if (scale.x == 0.0f || scale.y == 0.0f)
            return false;
    }
    // Tested in local space, so rotation and scale are accounted for. Points on the edges count as
    // inside.
    const Vector3 local = InverseTransformPoint(world);
    const Rect r = GetRect();
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays)
{
    Transform::SetParent(parent, worldPositionStays);
    ++RectTransformChanges;
    // The anchored position must be rewritten before the layout below, which would otherwise place
    // the object by its old value and lose the kept world position.
    if (worldPositionStays) {
        const Vector3 local = LocalPosition();
        _anchoredPosition = Vector2{local.x, local.y} - ParentReferencePoint(ParentRect());
    }
    ForceUpdateRectTransforms();
}

void RectTransform::ForceUpdateRectTransforms()
{
    const Vector2 reference = ParentReferencePoint(ParentRect());
    const Vector3 local = LocalPosition();
    // Held only around the position write, so that OnLocalPositionSet leaves the change count
    // alone and a repeated layout does not look like a new change.
    ++RectTransformLayouts;
    SetLocalPosition({reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, local.z});
    --RectTransformLayouts;
    const Rect rect = GetRect();
    const Vector2 size{rect.width, rect.height};
    // The first layout only records the size and raises nothing.
    const bool changed = _laidOut && size != _laidOutSize;
    _laidOutSize = size;
    _laidOut = true;
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)))
            child->ForceUpdateRectTransforms();
    // Raised after the children are placed, so handlers find them laid out for the new size.
    if (changed)
        _dimensionsChanged.Raise();
}

} // namespace Engine
