#pragma once

#include "Tween/Tween.h"
#include "Tween/TweenValue.h"

#include <functional>
#include <utility>

namespace Engine {

// Tweens one value from what its getter reads at the first step to an end
// value, writing every step through its setter. A getter or setter may throw
// (a target that is gone): the step stops there and Tweens logs the failure
// and kills the tween.
template <typename T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endValue(endValue)
    {
        SetLoopDuration(duration >= 0.0f ? duration : 0.0f); // NaN too: it would never end
    }

    // Rounds the animated components to whole numbers.
    Tweener& SetOptions(bool snapping)
    {
        _snapping = snapping;
        return *this;
    }
    Tweener& SetOptions(EAxisConstraint axis, bool snapping = false)
    {
        _axis = axis;
        _snapping = snapping;
        return *this;
    }

    // Aims at a new end over a new duration (below 0: the current one). A
    // started tween starts over from the value it has now, so a chase can
    // follow a moving target from its update callback.
    Tweener& ChangeEndValue(T endValue, float duration = -1.0f)
    {
        _endValue = endValue;
        if (duration >= 0.0f)
            SetLoopDuration(duration);
        if (IsStarted()) {
            _start = _getter();
            _change = ComputeChange(_start, _endValue);
            RestartElapsed();
        }
        return *this;
    }

    EAxisConstraint Axis() const { return _axis; }
    bool Snapping() const { return _snapping; }
    T StartValue() const { return _start; }
    // The end value as given; for a started relative tween, start + change.
    T EndValue() const { return IsStarted() && IsRelative() ? _start + _change : _endValue; }

protected:
    void Startup() override
    {
        _start = _getter();
        _change = ComputeChange(_start, _endValue);
    }

    virtual T ComputeChange(const T& start, const T& end) const { return IsRelative() ? end : end - start; }
    virtual T Evaluate(const T& start, const T& change, float eased) const { return start + change * eased; }

    void Advance(int loopIndex, float, float toPos, bool) override
    {
        T start = _start;
        if (LoopType() == ELoopType::Incremental)
            start = start + _change * static_cast<float>(loopIndex);
        T value = Evaluate(start, _change, EasedFraction(loopIndex, toPos));
        if (_snapping)
            SnapValue(value);
        int axis = AxisIndex(_axis);
        if (axis >= 0 && axis < TweenValue<T>::COUNT) {
            T current = _getter();
            TweenValue<T>::At(current, axis) = TweenValue<T>::At(value, axis);
            value = current;
        }
        _setter(value);
    }

    Getter _getter;
    Setter _setter;
    T _endValue;
    T _start{};
    T _change{};
    EAxisConstraint _axis = EAxisConstraint::None;
    bool _snapping = false;
};

template <typename T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

} // namespace Engine
