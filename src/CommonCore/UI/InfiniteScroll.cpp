/*
 * Shows a long list through a small pool of item views that are moved and refilled as the list
 * scrolls. InitData sizes the content for the full count, creates the pool and fills the first
 * items; from then on Update calls Recycle, which carries views that have left the viewport to the
 * other end and raises _onFill with their new index. The scroll direction comes from the last two
 * values stored by OnValueChanged. World sizes are measured in the first Recycle after a build,
 * and a requested move waits for that measurement. Changes of count or dimensions clear the pool
 * and build it anew.
 */
#include "CommonCore/UI/InfiniteScroll.h"

#include "App/Time.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"
#include "Ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Norvellan::Core {

namespace {

// Edges in world space with y growing upwards, so top minus bottom is the height.
struct InfiniteScrollBox {
    float left, top, right, bottom;
};

// Corner 1 gives left and top, corner 3 right and bottom; two opposite corners describe a box
// whose sides follow the world axes.
InfiniteScrollBox InfiniteScrollWorldBox(const Engine::RectTransform& rect)
{
    Engine::Vector3 c[4];
    rect.GetWorldCorners(c);
    return {c[1].x, c[1].y, c[3].x, c[3].y};
}

// Compared with normalized scroll positions and with the speed multiplier, while the size epsilon
// below is in world units.
constexpr float INFINITE_SCROLL_MOVE_EPSILON = 1e-4f;
constexpr float INFINITE_SCROLL_SIZE_EPSILON = 1e-3f;

} // namespace

void InfiniteScroll::Awake()
{
    _scroll = GetComponent<Engine::ScrollRect>();
    if (!_scroll) {
        Engine::Log::Warning("InfiniteScroll needs a scroll view on its object");
        return;
    }
    // A type chosen before this point was just stored, as there was no scroll view to apply it to.
    SetType(_type);
    Engine::RectTransform* viewport = _scroll->Viewport();
    if (viewport && viewport->ChildCount() > 0)
        _content = dynamic_cast<Engine::RectTransform*>(viewport->GetChild(0));
    // The viewport's first child is preferred; the scroll view's own content serves when there is
    // no such child or it has no rectangle.
    if (!_content)
        _content = _scroll->Content();
    _valueChanged = _scroll->OnValueChanged().Subscribe([this](Engine::Vector2 value) { OnValueChanged(value); });
    if (auto* own = dynamic_cast<Engine::RectTransform*>(&GetTransform()))
        _dimensionsChanged = own->DimensionsChanged().Subscribe([this] { OnDimensionsChanged(); });
}

void InfiniteScroll::OnDestroy()
{
    // The handlers capture this, so they must not outlive the component.
    _valueChanged.Reset();
    _dimensionsChanged.Reset();
}

// Leaves exactly one axis scrollable. Views already built keep their old arrangement until the
// list is built again.
void InfiniteScroll::SetType(ScrollType type)
{
    _type = type;
    if (_scroll) {
        _scroll->SetVertical(Vertical());
        _scroll->SetHorizontal(!Vertical());
    }
}

// The template is used for measuring; the views themselves come from the instantiate function, and
// without one the pool stays empty.
void InfiniteScroll::SetItemTemplate(Engine::GameObject* itemTemplate, Instantiate instantiate)
{
    _itemTemplate = itemTemplate;
    _instantiate = std::move(instantiate);
}

// Paddings are in the content's local units and are read while building and measuring, so set them
// before InitData.
void InfiniteScroll::SetPaddings(float top, float bottom, float left, float right)
{
    _topPadding = top;
    _bottomPadding = bottom;
    _leftPadding = left;
    _rightPadding = right;
}

// Null for an index that no pooled view shows at the moment, even when the index is within the
// list.
Engine::GameObject* InfiniteScroll::ViewOf(int index) const
{
    const auto it = _objectsByIndex.find(index);
    return it == _objectsByIndex.end() ? nullptr : it->second;
}

int InfiniteScroll::IndexOf(const Engine::GameObject* view) const
{
    const auto it = _indices.find(view);
    return it == _indices.end() ? -1 : it->second;
}

// Build appends to the pool, so a filled list has to go through Clear first. The canvases are
// updated beforehand because Build reads rectangle sizes, and the flag makes the next Recycle
// measure the new layout in world units.
void InfiniteScroll::InitData(int count)
{
    Engine::Canvas::ForceUpdateCanvases();
    Build(count);
    _needRecalculateWorldCorners = true;
}

void InfiniteScroll::Build(int count)
{
    if (!_scroll || !_content)
        return;
    const int axis = Vertical() ? 1 : 0;
    const auto* templateRect
        = _itemTemplate ? dynamic_cast<const Engine::RectTransform*>(&_itemTemplate->GetTransform()) : nullptr;
    float sum = 0.0f;
    float first = 0.0f;
    for (int i = 0; i < count; ++i) {
        float size = 0.0f;
        if (templateRect) {
            const Engine::Rect rect = templateRect->GetRect();
            size = Vertical() ? rect.height : rect.width;
        } else {
            Engine::Log::Warning("InfiniteScroll: the item template has no rectangle");
        }
        sum += size;
        if (i == 0)
            first = size;
    }
    const Engine::Rect viewport = _scroll->Viewport()->GetRect();
    const float paddings = Vertical() ? _topPadding + _bottomPadding : _leftPadding + _rightPadding;
    const float spacings = count > 0 ? static_cast<float>((count - 1) * _itemSpacing) : 0.0f;
    // The size delta is relative to the anchors, so the viewport's length is taken off for a
    // content stretched over it. Ten items of 100 with spacing 10, paddings of 20 and 20 and a
    // viewport of 400 give 1000 + 40 + 90 - 400 = 730, a content 1130 long.
    const float extent = sum + paddings + spacings - (Vertical() ? viewport.height : viewport.width);
    // Stored before the early return below, so that Clear still resets the content size of a list
    // that got no views.
    _count = count;
    // The direction of the first scroll counts from where the list stands.
    _currentScrollValue = _previousScrollValue = _scroll->NormalizedPosition();
    Engine::Vector2 sizeDelta = _content->SizeDelta();
    sizeDelta[axis] = extent;
    _content->SetSizeDelta(sizeDelta);
    // Also true for a count of zero and for a template without a rectangle. CreateViews relies on
    // this return, since it uses the template's rectangle unchecked.
    if (first == 0.0f) {
        Engine::Log::Warning(Vertical() ? "Item height is 0, can't create views" : "Item width is 0, can't create views");
        return;
    }
    // A fraction is kept, and spacing is not counted: a viewport of 420 with items of 100 gives
    // 4.2.
    _screenFillCount = (Vertical() ? viewport.height : viewport.width) / first;
    CreateViews();
    LayOut();
}

void InfiniteScroll::CreateViews()
{
    // Enough views for one screen plus four spares to move ahead of the scroll: a fill of 4.2
    // gives 5 + 4 = 9, or fewer when the list itself is shorter.
    const int views = std::min(_count, static_cast<int>(std::ceil(_screenFillCount)) + 4);
    const auto* templateRect = dynamic_cast<const Engine::RectTransform*>(&_itemTemplate->GetTransform());
    const Engine::Vector2 templateSize{templateRect->GetRect().width, templateRect->GetRect().height};
    for (int i = 0; i < views && _instantiate; ++i) {
        Engine::GameObject* object = _instantiate();
        auto* rect = object ? dynamic_cast<Engine::RectTransform*>(&object->GetTransform()) : nullptr;
        if (!rect) {
            Engine::Log::Warning("InfiniteScroll: an item view has no rectangle");
            if (object)
                Engine::Object::Destroy(object);
            // Views made so far stay in the pool and are still laid out and recycled.
            return;
        }
        rect->SetParent(_content, false);
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        object->SetName(std::to_string(i));
        if (Vertical()) {
            // Across the content's width between the side paddings.
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            // The negative size insets the stretched view and the offset shifts its centre. With
            // paddings of 30 left and 10 right in a content 300 wide, the view is 260 wide with
            // its centre at 160, so it spans 30 to 290.
            rect->SetSizeDelta({-(_leftPadding + _rightPadding), templateSize.y});
            rect->SetAnchoredPosition({(_leftPadding - _rightPadding) * 0.5f, 0.0f});
        } else {
            rect->SetPivot({0.0f, 0.5f});
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 1.0f});
            rect->SetSizeDelta({templateSize.x, -(_bottomPadding + _topPadding)});
            rect->SetAnchoredPosition({0.0f, (_bottomPadding - _topPadding) * 0.5f});
        }
        _rects.push_back(rect);
        // The two maps mirror each other and have to change together.
        _indices[object] = i;
        _objectsByIndex[i] = object;
    }
}

// Places view i as item i and fills it. From the top anchor y runs downwards into negative values:
// padding 20, height 100 and spacing 10 put the views at -20, -130 and -240.
void InfiniteScroll::LayOut()
{
    float along = Vertical() ? -_topPadding : _leftPadding;
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        Engine::RectTransform* rect = _rects[i];
        Engine::Vector2 anchored = rect->AnchoredPosition();
        (Vertical() ? anchored.y : anchored.x) = along;
        rect->SetAnchoredPosition(anchored);
        const Engine::Rect own = rect->GetRect();
        along += Vertical() ? -(own.height + static_cast<float>(_itemSpacing)) : own.width + static_cast<float>(_itemSpacing);
        _onFill.Raise(static_cast<int>(i), &rect->GetGameObject());
    }
}

// Converts a length in the content's units to world units. Subtracting two transformed points
// cancels the content's position and leaves its scale: 20 at scale 0.5 becomes 10.
float InfiniteScroll::WorldLength(float local) const
{
    const Engine::Vector3 from = _content->TransformPoint({0.0f, 0.0f, 0.0f});
    const Engine::Vector3 to = _content->TransformPoint({0.0f, local, 0.0f});
    return std::fabs(to.y - from.y);
}

void InfiniteScroll::RecalculateWorldCorners()
{
    const InfiniteScrollBox viewport = InfiniteScrollWorldBox(*_scroll->Viewport());
    const InfiniteScrollBox content = InfiniteScrollWorldBox(*_content);
    _viewportHeight = viewport.top - viewport.bottom;
    _viewportWidth = viewport.right - viewport.left;
    _contentHeight = content.top - content.bottom;
    _contentWidth = content.right - content.left;
    // The first view stands for the whole pool, because CreateViews sizes the views from one
    // template. With no views the previous item size remains.
    if (!_rects.empty()) {
        const InfiniteScrollBox item = InfiniteScrollWorldBox(*_rects.front());
        _itemHeight = item.top - item.bottom;
        _itemWidth = item.right - item.left;
    }
    _transformedTopPadding = WorldLength(_topPadding);
    _transformedBottomPadding = WorldLength(_bottomPadding);
    _transformedLeftPadding = WorldLength(_leftPadding);
    _transformedRightPadding = WorldLength(_rightPadding);
    _transformedItemSpacing = WorldLength(static_cast<float>(_itemSpacing));
}

// Turns a pooled view into the item at the new index. Indices start as 0 to n-1 and change by the
// pool size n, so each view keeps its own remainder modulo n and two views cannot claim the same
// index.
void InfiniteScroll::Reassign(Engine::RectTransform* view, int index, float worldShift)
{
    Engine::GameObject* object = &view->GetGameObject();
    // The shift in the content's units, along the list's axis only.
    const Engine::Vector3 origin = _content->InverseTransformPoint({0.0f, 0.0f, 0.0f});
    // Converting a point also applies the content's position; subtracting the converted origin
    // leaves the shift alone. At scale 0.5 a world shift of -440 becomes -880.
    const Engine::Vector3 moved = _content->InverseTransformPoint(
        Vertical() ? Engine::Vector3{0.0f, worldShift, 0.0f} : Engine::Vector3{worldShift, 0.0f, 0.0f});
    Engine::Vector2 anchored = view->AnchoredPosition();
    if (Vertical())
        anchored.y += moved.y - origin.y;
    else
        anchored.x += moved.x - origin.x;
    view->SetAnchoredPosition(anchored);
    _objectsByIndex.erase(_indices[object]);
    _indices[object] = index;
    _objectsByIndex[index] = object;
    object->SetName(std::to_string(index));
    // Raised after both maps are updated, so a handler that calls ViewOf or IndexOf gets the new
    // index.
    _onFill.Raise(index, object);
}

// Moves a view at most once per call and by exactly one pool length, so after a long jump the
// views catch up over several frames.
void InfiniteScroll::Recycle()
{
    if (!_scroll || !_content)
        return;
    const InfiniteScrollBox viewport = InfiniteScrollWorldBox(*_scroll->Viewport());
    // The sizes are in world units: a window scaling in around the list (its
    // opening) changes them after a build measured them.
    const bool rescaled = std::fabs(viewport.top - viewport.bottom - _viewportHeight) > INFINITE_SCROLL_SIZE_EPSILON
                          || std::fabs(viewport.right - viewport.left - _viewportWidth) > INFINITE_SCROLL_SIZE_EPSILON;
    if (_needRecalculateWorldCorners || rescaled) {
        RecalculateWorldCorners();
        _needRecalculateWorldCorners = false;
    }
    if (_rects.empty())
        return;
    const auto n = static_cast<float>(_rects.size());
    const float f = _screenFillCount;
    const float item = Vertical() ? _itemHeight : _itemWidth;
    // Limits how far beyond the viewport a view may be placed. With a fill of 4 and items of 100,
    // near is 100 and far is 700.
    const float far = (f + 3.0f) * item;
    const float near = (f < 1.0f ? 0.5f : 1.0f) * item;
    const float pitch = item + _transformedItemSpacing;
    const InfiniteScrollBox content = InfiniteScrollWorldBox(*_content);
    const int count = static_cast<int>(_rects.size());
    for (Engine::RectTransform* view : _rects) {
        const InfiniteScrollBox box = InfiniteScrollWorldBox(*view);
        const int index = _indices[&view->GetGameObject()];
        if (Vertical()) {
            // The vertical position runs from 1 at the top to 0 at the bottom, so a falling value
            // means scrolling toward the end. An unchanged value counts as toward the start.
            const bool towardEnd = _currentScrollValue.y - _previousScrollValue.y < 0.0f;
            const float viewportBottom = viewport.top - _viewportHeight;
            const float contentBottom = content.top - _contentHeight;
            // With 8 views, pitch 110 and a viewport of 400, view 0 whose top is 110 above the
            // viewport's top passes near (100). Its new top is 110 - 880 = -770, within the limit
            // of -400 - 700 = -1100, and it becomes item 8 if the list has at least 9 items.
            if (towardEnd && box.top - viewport.top > near) {
                const float newTop = box.top - n * pitch;
                if (newTop < viewportBottom - far || newTop <= contentBottom || index + count >= _count)
                    continue;
                Reassign(view, index + count, newTop - box.top);
            } else if (!towardEnd && viewportBottom - box.top > near) {
                const float newTop = box.top + n * pitch;
                if (newTop > viewport.top + far || newTop > content.top || index - count < 0)
                    continue;
                Reassign(view, index - count, newTop - box.top);
            }
        } else {
            // The horizontal position grows from 0 at the left to 1 at the right, so the sign is
            // the reverse of the vertical case; here an unchanged value counts as toward the end.
            const bool towardEnd = _currentScrollValue.x - _previousScrollValue.x >= 0.0f;
            const float viewportRight = viewport.left + _viewportWidth;
            const float contentRight = content.left + _contentWidth;
            if (towardEnd && viewport.left - box.left > near) {
                const float newLeft = box.left + n * pitch;
                if (newLeft > viewportRight + far || newLeft >= contentRight || index + count >= _count)
                    continue;
                Reassign(view, index + count, newLeft - box.left);
            } else if (!towardEnd && box.left - viewportRight > near) {
                const float newLeft = box.left - n * pitch;
                if (newLeft < viewport.left - far || newLeft < content.left || index - count < 0)
                    continue;
                Reassign(view, index - count, newLeft - box.left);
            }
        }
    }
}

void InfiniteScroll::Update()
{
    // Runs first because StartMove computes its target from the world sizes that Recycle
    // refreshes.
    Recycle();
    if (_needWaitForIndexMove && !_needRecalculateWorldCorners) {
        _needWaitForIndexMove = false;
        StartMove(_delayedMoveData.index, _delayedMoveData.scrollSpeedMultiplier);
    }
    if (_needIndexMove)
        AdvanceMove();
}

// Records the request for a later Update; a second call before that replaces the first. A negative
// multiplier selects the component's own speed.
void InfiniteScroll::MoveTo(int index, float scrollSpeedMultiplier)
{
    _delayedMoveData = {index, scrollSpeedMultiplier};
    _needWaitForIndexMove = true;
}

void InfiniteScroll::MoveTo(MoveDirection direction, float scrollSpeedMultiplier)
{
    const bool sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (Vertical() && sideways) {
        Engine::Log::Warning("Can't move to left or to right because scroll type is vertical");
        return;
    }
    if (!Vertical() && !sideways) {
        Engine::Log::Warning("Can't move to top or to bottom because scroll type is horizontal");
        return;
    }
    const bool start = direction == MoveDirection::Top || direction == MoveDirection::Left;
    // An empty list gives -1 for its end, which StartMove clamps to 0.
    MoveTo(start ? 0 : _count - 1, scrollSpeedMultiplier);
}

float InfiniteScroll::AxisPosition() const
{
    return Vertical() ? _scroll->VerticalNormalizedPosition() : _scroll->HorizontalNormalizedPosition();
}

void InfiniteScroll::SetAxisPosition(float value)
{
    if (Vertical())
        _scroll->SetVerticalNormalizedPosition(value);
    else
        _scroll->SetHorizontalNormalizedPosition(value);
}

void InfiniteScroll::SetAxisScrolling(bool enabled)
{
    if (Vertical())
        _scroll->SetVertical(enabled);
    else
        _scroll->SetHorizontal(enabled);
}

void InfiniteScroll::StartMove(int index, float scrollSpeedMultiplier)
{
    if (!_scroll || !_content)
        return;
    _realScrollSpeedMultiplier = scrollSpeedMultiplier >= 0.0f ? scrollSpeedMultiplier : _scrollSpeedMultiplier;
    _needIndexMove = true;
    _currentMoveTimer = 0.0f;
    // The last screenful is not scrolled past.
    float a = static_cast<float>(std::clamp(index, 0, std::max(0, _count - 1)));
    // With 10 items and a fill of 4 the furthest first item is 6, so a move to item 9 stops there
    // with the end of the list in view.
    a = std::max(std::min(a, static_cast<float>(_count) - _screenFillCount), 0.0f);
    if (Vertical()) {
        // Item 2 begins at 20 + 200 + 20 = 240; over a scrollable length of 1130 - 400 = 730 that
        // is about 0.33, and the vertical position is 1 - 0.33 = 0.67.
        const float p = (_transformedTopPadding + a * _itemHeight + a * _transformedItemSpacing)
                        / (_contentHeight - _viewportHeight);
        // A list shorter than the viewport makes the divisor negative, and the move then goes to
        // the top.
        _moveIndexPosition = p < 0.0f ? 1.0f : 1.0f - std::min(p, 1.0f);
    } else {
        const float p = (_transformedLeftPadding + a * _itemWidth + a * _transformedItemSpacing)
                        / (_contentWidth - _viewportWidth);
        _moveIndexPosition = std::clamp(p, 0.0f, 1.0f);
    }
    _moveIndexDistance = std::fabs(AxisPosition() - _moveIndexPosition);
    // The player's scrolling is off during the move; AdvanceMove or Clear has to turn it on again.
    SetAxisScrolling(false);
}

// Covers a growing share of the remaining way, so the motion is eased rather than even. The timer
// reaches the distance at the latest after distance divided by speed: 0.6 at multiplier 2 takes
// about 0.3 seconds.
void InfiniteScroll::AdvanceMove()
{
    float t = _currentMoveTimer / _moveIndexDistance;
    // Zero over zero, when the list already stands at the target: the move ends in this call.
    if (std::isnan(t))
        t = 1.0f;
    const float current = AxisPosition();
    const float position
        = std::clamp(current + (_moveIndexPosition - current) * std::clamp(t, 0.0f, 1.0f), 0.0f, 1.0f);
    SetAxisPosition(position);
    if (t >= 1.0f || std::fabs(position - _moveIndexPosition) < INFINITE_SCROLL_MOVE_EPSILON) {
        SetAxisScrolling(true);
        _needIndexMove = false;
    }
    // A multiplier of about zero means a jump: the timer is set to its end, so the next call gets
    // t = 1 and lands on the target.
    if (_realScrollSpeedMultiplier < INFINITE_SCROLL_MOVE_EPSILON)
        _currentMoveTimer = _moveIndexDistance;
    else
        _currentMoveTimer += Engine::Time::DeltaTime() * _realScrollSpeedMultiplier;
}

// Destroys the pool and empties the list, while the type, template and paddings stay for the next
// InitData.
void InfiniteScroll::Clear()
{
    if (_count == 0)
        return;
    // An interrupted move would otherwise leave the scroll view locked.
    if (_needIndexMove && _scroll)
        SetAxisScrolling(true);
    // A move still waiting to start is not dropped; it begins after the next measurement.
    _needIndexMove = false;
    _needRecalculateWorldCorners = true;
    for (Engine::RectTransform* rect : _rects)
        Engine::Object::Destroy(&rect->GetGameObject());
    if (_content)
        _content->SetSizeDelta({0.0f, 0.0f});
    // These hold pointers to the objects just destroyed, so they are emptied together.
    _rects.clear();
    _indices.clear();
    _objectsByIndex.clear();
    _count = 0;
}

// Rebuilds the whole pool, so the visible items are filled again. The count is copied first
// because Clear sets it to zero.
void InfiniteScroll::AddLastItem()
{
    const int count = _count;
    Clear();
    InitData(count + 1);
}

void InfiniteScroll::RemoveLastItem()
{
    const int count = _count;
    Clear();
    // Removing the sole item, or calling this on an empty list, leaves it cleared without a build.
    if (count - 1 > 0)
        InitData(count - 1);
}

// Tests whether the view's box overlaps the viewport's; boxes that merely touch do not count. The
// cast needs no check, because CreateViews admits just objects with a rectangle to the maps.
bool InfiniteScroll::IsVisible(int index) const
{
    const Engine::GameObject* view = ViewOf(index);
    if (!view || !_scroll)
        return false;
    const InfiniteScrollBox a = InfiniteScrollWorldBox(static_cast<const Engine::RectTransform&>(view->GetTransform()));
    const InfiniteScrollBox b = InfiniteScrollWorldBox(*_scroll->Viewport());
    return a.left < b.right && a.right > b.left && a.bottom < b.top && a.top > b.bottom;
}

void InfiniteScroll::OnValueChanged(Engine::Vector2 value)
{
    _previousScrollValue = _currentScrollValue;
    // Overshoot below zero is stored as 0, so going from 0.02 to -0.05 counts as a change of
    // -0.02.
    _currentScrollValue = {std::max(value.x, 0.0f), std::max(value.y, 0.0f)};
}

void InfiniteScroll::OnDimensionsChanged()
{
    // An empty list has nothing to rebuild.
    if (!_content || _count == 0)
        return;
    // The number of views depends on the viewport's size, so the pool is rebuilt with the same
    // count.
    const int count = _count;
    Clear();
    InitData(count);
    // LayOut has filled the views with the first items, so the list goes back to its start: 1 is
    // the top, 0 the left edge.
    if (Vertical())
        _scroll->SetVerticalNormalizedPosition(1.0f);
    else
        _scroll->SetHorizontalNormalizedPosition(0.0f);
}

} // namespace Norvellan::Core
