#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Scene/Component.h"
#include "Scene/Object.h"
#include "Ui/EventHandlers.h"

#include <string>

namespace Engine {

class RectTransform;

// A scroll view: a content rectangle, a child of the viewport, moved by
// drags along the enabled axes. Past an end the content follows the drag
// with growing resistance and springs back after the release; a release in
// motion glides on and slows down (inertia). Normalized positions run 0..1:
// horizontal 0 is the content's left end in view, vertical 0 its bottom.
// Without content and viewport they are plain stored values.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // Content found on first use by its path below this object (prefabs
    // name it before the child exists).
    void SetContentPath(std::string path) { _contentPath = std::move(path); }
    // The own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // Share of the velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    // Seconds the spring back from past an end takes, roughly.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value)
    {
        SetNormalizedAxis(0, value.x);
        SetNormalizedAxis(1, value.y);
    }

    // Raised with the normalized position whenever the content moves.
    Event<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    // A view hidden mid-drag gets no end of it: it lets go here, and springs
    // back or rests once shown again.
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 viewMin, viewMax, contentMin, contentMax;
    };
    bool Ready() const { return Content() && Viewport() && Content() != Viewport(); }
    Bounds GetBounds() const;
    // How far the content must move to be back within its ends.
    Vector2 Offset(Vector2 move) const;
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    void SetNormalizedAxis(int axis, float value);
    void MoveContentTo(Vector2 anchored);

    // Held weakly: a content or viewport destroyed (a list rebuilt) leaves
    // the view at rest, or its content found again by its path.
    mutable Ref<RectTransform> _content;
    std::string _contentPath;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _elasticity = 0.1f;
    Vector2 _stored{0.0f, 1.0f};
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    Vector2 _velocity;
    Vector2 _springVelocity;
    Event<Vector2> _onValueChanged;
};

} // namespace Engine
