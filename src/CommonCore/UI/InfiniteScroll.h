#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Norvellan::Core {

// A recycling list on the scroll view of its object: for any number of items
// it makes only enough item views to cover the viewport and a margin, lays
// them out one after another and, as the list scrolls, moves the views that
// left the viewport to the other end and asks the owner (OnFill) to fill them
// for their new item. It can glide to an item. Views are named by their item
// index ("0", "1", ...). The viewport's and the content's pivots sit at their
// top-left corners; the content is the viewport's first child and stretches
// over it.
class InfiniteScroll : public Engine::Component {
public:
    enum class ScrollType { Vertical = 0, Horizontal = 1 };
    enum class MoveDirection { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    static constexpr float DEFAULT_PADDING = 5.0f;
    static constexpr int DEFAULT_ITEM_SPACING = 2;

    // Makes one more view like the template; its parent is set afterwards.
    using Instantiate = std::function<Engine::GameObject*()>;

    int Count() const { return _count; }
    ScrollType Type() const { return _type; }
    // Allows the scroll view's axis of that type only.
    void SetType(ScrollType type);
    float ScrollSpeedMultiplier() const { return _scrollSpeedMultiplier; }
    // A negative speed is stored as 0.
    void SetScrollSpeedMultiplier(float value) { _scrollSpeedMultiplier = value < 0.0f ? 0.0f : value; }
    // The template gives the item size (its rectangle); instantiate makes the views.
    void SetItemTemplate(Engine::GameObject* itemTemplate, Instantiate instantiate);
    void SetPaddings(float top, float bottom, float left, float right);
    void SetItemSpacing(int spacing) { _itemSpacing = spacing; }

    Engine::Event<int, Engine::GameObject*>& OnFill() { return _onFill; }

    void InitData(int count);
    void Clear();
    // A negative multiplier moves at ScrollSpeedMultiplier.
    void MoveTo(int index, float scrollSpeedMultiplier);
    void MoveTo(MoveDirection direction, float scrollSpeedMultiplier);
    void AddLastItem();
    void RemoveLastItem();
    bool IsVisible(int index) const;

    // The views in creation order, and the view holding an index (null when none).
    const std::vector<Engine::RectTransform*>& Views() const { return _rects; }
    Engine::GameObject* ViewOf(int index) const;
    int IndexOf(const Engine::GameObject* view) const;
    bool IsMoving() const { return _needIndexMove; }
    // The normalised position the running (or last) move aims at.
    float MoveIndexPosition() const { return _moveIndexPosition; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct DelayedMoveData {
        int index = 0;
        float scrollSpeedMultiplier = 0.0f;
    };
    bool Vertical() const { return _type == ScrollType::Vertical; }
    void Build(int count);
    void CreateViews();
    void LayOut();
    void RecalculateWorldCorners();
    void Recycle();
    void Reassign(Engine::RectTransform* view, int index, float worldShift);
    void StartMove(int index, float scrollSpeedMultiplier);
    void AdvanceMove();
    float AxisPosition() const;
    void SetAxisPosition(float value);
    void SetAxisScrolling(bool enabled);
    void OnValueChanged(Engine::Vector2 value);
    void OnDimensionsChanged();
    float WorldLength(float local) const;

    int _count = 0;
    Engine::Event<int, Engine::GameObject*> _onFill;
    ScrollType _type = ScrollType::Vertical;
    Engine::GameObject* _itemTemplate = nullptr;
    Instantiate _instantiate;
    float _scrollSpeedMultiplier = 1.0f;
    float _topPadding = DEFAULT_PADDING;
    float _bottomPadding = DEFAULT_PADDING;
    float _leftPadding = DEFAULT_PADDING;
    float _rightPadding = DEFAULT_PADDING;
    int _itemSpacing = DEFAULT_ITEM_SPACING;
    std::map<const Engine::GameObject*, int> _indices;
    std::map<int, Engine::GameObject*> _objectsByIndex;
    Engine::ScrollRect* _scroll = nullptr;
    Engine::RectTransform* _content = nullptr;
    std::vector<Engine::RectTransform*> _rects;
    Engine::Vector2 _previousScrollValue;
    Engine::Vector2 _currentScrollValue;
    float _screenFillCount = 0.0f;
    float _itemHeight = 0.0f;
    float _itemWidth = 0.0f;
    float _viewportHeight = 0.0f;
    float _viewportWidth = 0.0f;
    float _contentHeight = 0.0f;
    float _contentWidth = 0.0f;
    float _transformedTopPadding = 0.0f;
    float _transformedBottomPadding = 0.0f;
    float _transformedLeftPadding = 0.0f;
    float _transformedRightPadding = 0.0f;
    float _transformedItemSpacing = 0.0f;
    bool _needRecalculateWorldCorners = true;
    DelayedMoveData _delayedMoveData;
    bool _needWaitForIndexMove = false;
    bool _needIndexMove = false;
    float _realScrollSpeedMultiplier = 0.0f;
    float _currentMoveTimer = 0.0f;
    float _moveIndexPosition = 0.0f;
    float _moveIndexDistance = 0.0f;
    Engine::EventSubscription _valueChanged;
    Engine::EventSubscription _dimensionsChanged;
};

} // namespace Norvellan::Core
