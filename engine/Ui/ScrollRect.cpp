/*
 * Scrolls a content rectangle inside a viewport by changing its anchored position. GetBounds
 * measures both in the viewport's space, and Offset tells what correction a proposed move would
 * need to leave no gap at an end. OnBeginDrag records the start points that OnDrag measures from;
 * LateUpdate samples the velocity during a drag, then springs back or coasts after it. Moves go
 * through MoveContentTo, which raises the change event. GetBounds uses the content unchecked, so
 * callers test Ready first.
 */
#include "Ui/ScrollRect.h"

#include "App/Time.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Resistance past an end: the further out, the less the content follows.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    // Grows ever more slowly towards viewSize: in a view of 100, an overstretch of 100 gives about
    // 35.5.
    const float pulled = (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch < 0.0f ? -pulled : pulled;
}

// A critically damped spring towards target, about smoothTime seconds long.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x): x = 1 gives 1 / 2.715, about 0.368. It stays between 0 and 1 for any x
    // from 0 up, which keeps long frames stable.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

constexpr float SETTLED = 0.01f; // canvas units
} // namespace

RectTransform* ScrollRect::Content() const
{
    // Looked up on first need and tried again on later calls until found. While a path is set,
    // SetContent(nullptr) leads back to this lookup.
    if (!_content && !_contentPath.empty())
        _content = dynamic_cast<RectTransform*>(GetTransform().Find(_contentPath));
    return _content.Get();
}

void ScrollRect::SetContent(RectTransform* content)
{
    _content = content;
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    _viewport = viewport;
}

RectTransform* ScrollRect::Viewport() const
{
    RectTransform* viewport = _viewport.Get();
    return viewport ? viewport : dynamic_cast<RectTransform*>(&GetTransform());
}

ScrollRect::Bounds ScrollRect::GetBounds() const
{
    const RectTransform* viewport = Viewport();
    const Rect view = viewport->GetRect();
    Bounds b{{view.x, view.y}, {view.XMax(), view.YMax()}, {}, {}};
    Vector3 corners[4];
    // Going through world corners takes in the content's own scale and rotation; the bounds are
    // the box around the four converted points.
    _content->GetWorldCorners(corners);
    for (int i = 0; i < 4; ++i) {
        const Vector3 local = viewport->InverseTransformPoint(corners[i]);
        const Vector2 p{local.x, local.y};
        b.contentMin = i == 0 ? p : Vector2{std::min(b.contentMin.x, p.x), std::min(b.contentMin.y, p.y)};
        b.contentMax = i == 0 ? p : Vector2{std::max(b.contentMax.x, p.x), std::max(b.contentMax.y, p.y)};
    }
    return b;
}

Vector2 ScrollRect::Offset(Vector2 move) const
{
    const Bounds b = GetBounds();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical))
            continue;
        // For a view of 0 to 100 and content of 0 to 300, a move of +20 opens a gap at the low end
        // and gives -20, while -220 leaves the high end at 80 and gives +20.
        const float cmin = b.contentMin[axis] + move[axis];
        const float cmax = b.contentMax[axis] + move[axis];
        if (cmax - cmin <= b.viewMax[axis] - b.viewMin[axis]) {
            // Content smaller than the view rests at the left, or the top.
            offset[axis] = axis == 0 ? b.viewMin[axis] - cmin : b.viewMax[axis] - cmax;
        } else if (cmin > b.viewMin[axis]) {
            offset[axis] = b.viewMin[axis] - cmin;
        } else if (cmax < b.viewMax[axis]) {
            offset[axis] = b.viewMax[axis] - cmax;
        }
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const
{
    if (!Ready())
        return _stored;
    const Bounds b = GetBounds();
    // An axis whose content does not exceed the view reports its resting place, left or top.
    Vector2 result{0.0f, 1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
        // With a view of 0 to 100 and content from -50 to 250 the excess is 200 and the result
        // 0.25. It is not clamped, so content pulled past an end reads below 0 or above 1.
        if (excess > 0.0f)
            result[axis] = (b.viewMin[axis] - b.contentMin[axis]) / excess;
    }
    return result;
}

void ScrollRect::SetNormalizedAxis(int axis, float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (!Ready()) {
        // With no content to move yet, the value is kept for NormalizedPosition to return.
        _stored[axis] = value;
        return;
    }
    const Bounds b = GetBounds();
    const float excess = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    if (excess <= 0.0f)
        return;
    Vector2 anchored = _content->AnchoredPosition();
    // Shifts the content by the gap between its wanted and present low edge: for content of 0 to
    // 300 in a view of 0 to 100, value 0.5 wants the edge at -100.
    anchored[axis] += (b.viewMin[axis] - value * excess) - b.contentMin[axis];
    _velocity[axis] = 0.0f;
    MoveContentTo(anchored);
}

void ScrollRect::MoveContentTo(Vector2 anchored)
{
    // LateUpdate calls this even when the content is at rest, so without this test listeners would
    // be told every frame.
    if (anchored == _content->AnchoredPosition())
        return;
    _content->SetAnchoredPosition(anchored);
    _onValueChanged.Raise(NormalizedPosition());
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const
{
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas)
        return false;
    local = canvas->ScreenToLocal(*Viewport(), screen);
    return true;
}

void ScrollRect::OnDisable()
{
    // Clears leftover motion, so the content does not drift on when the component is enabled
    // again.
    _dragging = false;
    _velocity = {};
    _springVelocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    // From the press, so the content keeps under the finger past the threshold.
    if (!Ready() || !IsActiveAndEnabled() || !LocalPoint(data.pressPosition, _pointerStart))
        return;
    _contentStart = _content->AnchoredPosition();
    // Gives the first velocity sample in LateUpdate a fresh base instead of a position from before
    // this drag.
    _previousPosition = _contentStart;
    _velocity = {};
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    Vector2 local;
    if (!_dragging || !Ready() || !LocalPoint(data.position, local))
        return;
    const Vector2 current = _content->AnchoredPosition();
    // Measured from the start of the drag, not the last event, so the resistance added below does
    // not build up from one event to the next.
    Vector2 position = _contentStart + (local - _pointerStart);
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    const Vector2 offset = Offset(position - current);
    const Bounds b = GetBounds();
    // Adding the offset brings the content back to its end, and taking off the damped part lets
    // some overhang remain: 100 past the end of a view of 100 shows as about 35.5.
    for (int axis = 0; axis < 2; ++axis)
        if (offset[axis] != 0.0f)
            position[axis] += offset[axis] - RubberDelta(offset[axis], b.viewMax[axis] - b.viewMin[axis]);
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    // The velocity is left as it is for LateUpdate to coast on.
    _dragging = false;
}

void ScrollRect::LateUpdate()
{
    if (!Ready())
        return;
    // Unscaled, so scrolling does not follow the game's time scale. The test below also keeps the
    // velocity sample from dividing by zero.
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f)
        return;
    const Vector2 anchored = _content->AnchoredPosition();
    if (_dragging) {
        if (_inertia) {
            const Vector2 measured = (anchored - _previousPosition) / dt;
            // Smooths uneven pointer steps: a frame of 0.02 s takes in 20% of the new sample, and
            // from 0.1 s the sample replaces the old velocity.
            _velocity = Vector2::Lerp(_velocity, measured, std::min(1.0f, dt * 10.0f));
        }
        _previousPosition = anchored;
        return;
    }
    const Vector2 offset = Offset({});
    Vector2 position = anchored;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) {
            _velocity[axis] = 0.0f;
            continue;
        }
        // Past an end the spring takes over from coasting, so the coasting velocity is dropped.
        if (std::abs(offset[axis]) > SETTLED) {
            _velocity[axis] = 0.0f;
            position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], _springVelocity[axis],
                _elasticity, dt);
            // Measured again at the new position. Once close enough, the content lands exactly on
            // its end, so the spring stops and no more changes are raised for it.
            if (std::abs(Offset(position - anchored)[axis]) <= SETTLED) {
                position[axis] += Offset(position - anchored)[axis];
                _springVelocity[axis] = 0.0f;
            }
        } else if (_inertia && _velocity[axis] != 0.0f) {
            // The rate is the share of velocity left after one second, whatever the frame length:
            // at 0.25, two frames of 0.5 s each halve it.
            _velocity[axis] *= std::pow(_decelerationRate, dt);
            // Decay alone would approach zero without a clear end, so slow motion under one unit
            // per second is stopped.
            if (std::abs(_velocity[axis]) < 1.0f)
                _velocity[axis] = 0.0f;
            position[axis] += _velocity[axis] * dt;
        } else {
            _velocity[axis] = 0.0f;
            _springVelocity[axis] = 0.0f;
        }
    }
    _previousPosition = position;
    MoveContentTo(position);
}

} // namespace Engine
