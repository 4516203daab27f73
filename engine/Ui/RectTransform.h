#pragma once

#include "Core/Event.h"
#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Scene/Transform.h"

#include <cstdint>

namespace Engine {

// The transform of a UI element: its rectangle relative to the parent's,
// given by anchors (fractions of the parent's rectangle), pivot (fraction of
// its own), anchored position (pivot from the anchors' reference point) and
// size delta (size beyond the anchors' span). Units are canvas units, y up.
// Every setter lays out this subtree at once; the canvas lays out the whole
// tree before it draws or takes rays, which covers objects created or moved
// through the plain Transform interface.
class RectTransform : public Transform {
public:
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    // Sets the size along one axis whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own local space: the pivot is the origin.
    Rect GetRect() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether a world point falls inside the rectangle.
    bool ContainsWorldPoint(Vector3 world) const;

    // Re-parents and keeps (worldPositionStays) the world position by
    // rewriting the anchored position, or keeps the layout values.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Raised once each time a layout finds the size changed.
    Event<>& DimensionsChanged() { return _dimensionsChanged; }

    // Places this object and every rect transform below it.
    void ForceUpdateRectTransforms();
    // Counts every change of a rectangle's layout values or placement by
    // position, so a canvas can tell a layout still standing.
    static std::uint64_t LayoutStamp();

protected:
    // A rectangle placed by position keeps that place through later layouts.
    void OnLocalPositionSet() override;

private:
    friend class Canvas;

    Vector2 ParentReferencePoint(Rect parentRect) const;
    Rect ParentRect() const;

    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _laidOutSize{};
    bool _laidOut = false;
    Event<> _dimensionsChanged;
};

} // namespace Engine
