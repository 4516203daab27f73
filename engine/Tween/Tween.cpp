/*
 * Runs the life of a tween: delay, loops, position, callbacks and kill. StepBy uses up the delay
 * and passes the rest to MoveTo, which walks to an absolute position loop by loop, calling the
 * virtual Advance for the actual change and firing callbacks on the way. Complete and Rewind use
 * the same MoveTo, with callbacks silenced where needed. A callback may kill or restart the tween,
 * so _active is tested again after the calls that can run one, before more state is touched.
 */
#include "Tween/Tween.h"

#include "Core/Log.h"
#include "Tween/Sequence.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// Shared by all tweens, so silencing a sequence also silences the children it moves.
int Tween::_silentDepth = 0;

Tween::Tween() : _ease(Tweens::DefaultEase()) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(EEase ease, float overshootOrAmplitude, float period)
{
    _ease = ease;
    // EasedFraction prefers a custom curve, so a leftover one would hide the new ease.
    _customEase = nullptr;
    _overshoot = overshootOrAmplitude;
    _period = period;
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve)
{
    _customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Inside a sequence the delay has already been folded into the item's start time.
    if (!_started && !_parent)
        _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, ELoopType loopType)
{
    if (_started)
        return *this;
    // Negative counts become -1, meaning endless, and 0 becomes 1.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = loopType;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    if (!_started)
        _relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    _target = target;
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    _id = std::move(id);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    _ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetUpdate(EUpdateType updateType, bool ignoreTimeScale)
{
    _updateType = updateType;
    _ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::OnStart(Callback callback) { _onStart = std::move(callback); return *this; }
Tween& Tween::OnPlay(Callback callback) { _onPlay = std::move(callback); return *this; }
Tween& Tween::OnUpdate(Callback callback) { _onUpdate = std::move(callback); return *this; }
Tween& Tween::OnStepComplete(Callback callback) { _onStepComplete = std::move(callback); return *this; }
Tween& Tween::OnComplete(Callback callback) { _onComplete = std::move(callback); return *this; }
Tween& Tween::OnKill(Callback callback) { _onKill = std::move(callback); return *this; }

void Tween::Fire(const Callback& callback)
{
    if (!callback || _silentDepth != 0)
        return;
    // A copy runs: the callback may kill its tween, which drops the original.
    Callback run = callback;
    run();
}

float Tween::TotalDuration() const
{
    // Also what lets MoveTo's clamp leave an endless tween without an upper limit.
    if (_loops < 0)
        return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

float Tween::Duration(bool includeLoops) const { return includeLoops ? TotalDuration() : _duration; }

float Tween::Elapsed(bool includeLoops) const
{
    return includeLoops ? static_cast<float>(_fullPosition) : _position;
}

float Tween::ElapsedPercentage(bool includeLoops) const
{
    // There is no length to divide by, so the result jumps from 0 to 1 on completion.
    if (_duration <= 0.0f)
        return _complete ? 1.0f : 0.0f;
    if (includeLoops && _loops > 0)
        return static_cast<float>(std::clamp(_fullPosition / TotalDuration(), 0.0, 1.0));
    return std::clamp(_position / _duration, 0.0f, 1.0f);
}

bool Tween::IsBackwards() const { return _loopType == ELoopType::Yoyo && (_loopIndex % 2) == 1; }

float Tween::ElapsedDirectionalPercentage() const
{
    float p = ElapsedPercentage(false);
    return IsBackwards() ? 1.0f - p : p;
}

// At the end _loopIndex stays on the last loop, one short of the number completed.
int Tween::CompletedLoops() const { return _complete ? _loops : _loopIndex; }

// Yoyo mirrors the time before easing, so odd loops retrace the same curve: position 0.5 of
// duration 2 is 0.25 in loop 0 and 0.75 in loop 1. A custom curve also decides its own end values.
float Tween::EasedFraction(int loopIndex, float position) const
{
    float p = _duration > 0.0f ? std::clamp(position / _duration, 0.0f, 1.0f) : 1.0f;
    if (_loopType == ELoopType::Yoyo && (loopIndex % 2) == 1)
        p = 1.0f - p;
    if (_customEase)
        return _customEase(p);
    // The ends are exact whatever rounding the curve does.
    if (p <= 0.0f)
        return 0.0f;
    if (p >= 1.0f)
        return 1.0f;
    return Ease::Evaluate(_ease, p, _overshoot, _period);
}

Tween& Tween::Root()
{
    Tween* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

void Tween::StartIfNeeded()
{
    if (_started)
        return;
    // Set before Startup and the callbacks, so a step made from inside them doesn't start the
    // tween twice.
    _started = true;
    Startup();
    Fire(_onStart);
    if (!_parent)
        Fire(_onPlay);
}

void Tween::StepBy(float deltaTime)
{
    if (!_active || !_playing || _complete)
        return;
    if (_elapsedDelay < _delay) {
        _elapsedDelay += deltaTime;
        if (_elapsedDelay < _delay)
            return;
        // Time beyond the delay isn't lost: delay 1 with 0.9 elapsed and a step of 0.3 moves the
        // tween by 0.2.
        deltaTime = _elapsedDelay - _delay;
        _elapsedDelay = _delay;
    }
    MoveTo(_fullPosition + deltaTime);
}

// The target is measured from the start over all loops, without the delay, and may lie before or
// after the current position.
void Tween::MoveTo(double to)
{
    if (!_active)
        return;
    StartIfNeeded();
    if (!_active)
        return;
    const float total = TotalDuration();
    to = std::clamp(to, 0.0, static_cast<double>(total));
    const bool finite = _loops > 0;

    if (_duration <= 0.0f) {
        // Nothing to animate: a zero-length tween ends on its first step.
        if (_complete)
            return;
        Advance(0, 0.0f, 0.0f, true);
        _atLoopStart = false;
        _fullPosition = _position = 0.0f;
        if (!_active)
            return;
        Fire(_onUpdate);
        if (!_active)
            return;
        Fire(_onStepComplete);
        // Set before the callback, so that a restart made in it clears the flag and the test below
        // then spares the tween.
        _complete = true;
        Fire(_onComplete);
        if (_active && _complete && _autoKill && !_parent)
            DoKill();
        return;
    }

    int targetLoop;
    float targetPos;
    // At the very end the division would name a loop past the last one, so the last loop at full
    // length is used. Otherwise, with duration 2, a target of 5 is loop 2 at position 1.
    if (finite && to >= total) {
        targetLoop = _loops - 1;
        targetPos = _duration;
    } else {
        targetLoop = static_cast<int>(std::floor(to / _duration));
        targetPos = static_cast<float>(
            std::clamp(to - static_cast<double>(targetLoop) * _duration, 0.0, static_cast<double>(_duration)));
    }

    if (to >= _fullPosition) {
        // Crossed loops are finished one at a time, so a long frame still reaches each loop's end
        // and fires its step callback.
        while (_loopIndex < targetLoop) {
            Advance(_loopIndex, _position, _duration, _atLoopStart);
            _atLoopStart = false;
            if (!_active)
                return;
            Fire(_onStepComplete);
            if (!_active)
                return;
            ++_loopIndex;
            _position = 0.0f;
            _atLoopStart = true;
            // A yoyo loop runs back from where the last one ended, so it must not be rewound.
            if (_loopType != ELoopType::Yoyo)
                Silently([this] { RewindForLoop(); });
        }
        // The loop's start is passed once advanced over, even to where it
        // stands: a frame landing on a loop's end runs the next loop's start
        // then, and the frame after must not run it again.
        Advance(_loopIndex, _position, targetPos, _atLoopStart);
        _atLoopStart = false;
    } else {
        // Going back, each loop is unwound to its start and the one before is entered at its end;
        // no step callbacks fire.
        while (_loopIndex > targetLoop) {
            Advance(_loopIndex, _position, 0.0f, false);
            --_loopIndex;
            _position = _duration;
        }
        Advance(_loopIndex, _position, targetPos, false);
        // Back at a loop's start, the start counts as not yet passed, so callbacks lying there
        // fire again on the way forward.
        _atLoopStart = targetPos <= 0.0f;
    }
    if (!_active)
        return;
    _position = targetPos;
    _fullPosition = to;
    bool reachedEnd = finite && to >= total;
    // Once moved off the end, the tween can be stepped and completed again.
    if (!reachedEnd)
        _complete = false;
    Fire(_onUpdate);
    if (!_active)
        return;
    // The update callback may have started the tween over (a chase's new end).
    if (reachedEnd && !_complete && _fullPosition >= TotalDuration()) {
        Fire(_onStepComplete);
        if (!_active)
            return;
        _complete = true;
        Fire(_onComplete);
        // A restart from the complete callback keeps the tween.
        if (_active && _complete && _autoKill && !_parent)
            DoKill();
    }
}

void Tween::Play()
{
    if (!_active || _parent || _playing)
        return;
    _playing = true;
    // Before the first step this stays quiet, since StartIfNeeded fires the play callback itself.
    if (_started)
        Tweens::Guarded(*this, [this] { Fire(_onPlay); });
}

void Tween::Pause()
{
    if (!_active || _parent)
        return;
    _playing = false;
}

void Tween::CompleteInternal(bool withCallbacks)
{
    if (!_active || _complete || _loops < 0)
        return;
    // Counts the delay as spent, so a later step doesn't wait for it.
    _elapsedDelay = _delay;
    if (withCallbacks) {
        MoveTo(TotalDuration());
    } else {
        Silently([this] { MoveTo(TotalDuration()); });
        if (_active && _complete && _autoKill && !_parent)
            DoKill();
    }
}

void Tween::Complete(bool withCallbacks)
{
    if (_parent) {
        Log::Warning("A tween inside a sequence can't be completed on its own; complete the sequence");
        return;
    }
    Tweens::Guarded(*this, [this, withCallbacks] { CompleteInternal(withCallbacks); });
}

void Tween::Kill(bool complete)
{
    if (!_active)
        return;
    if (_parent) {
        Log::Warning("A tween inside a sequence can't be killed on its own; kill the sequence");
        return;
    }
    Tweens::Guarded(*this, [this, complete] {
        if (complete)
            CompleteInternal(true);
        // Completing may already have killed the tween through auto-kill; an endless or finished
        // one skips completion and still dies here.
        if (_active)
            DoKill();
    });
}

void Tween::DoKill()
{
    if (!_active)
        return;
    // Cleared first, so a nested kill returns at once and the kill callback runs at most once.
    // That callback is moved out before the members are emptied and fires last, after the derived
    // class has released its items.
    _active = false;
    _playing = false;
    Callback onKill = std::move(_onKill);
    // Dropping the callbacks breaks cycles through closures that hold the tween.
    _onStart = _onPlay = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
    ReleaseOnKill();
    Fire(onKill);
}

// Resets the counters without moving the target, reading the start value again or repeating the
// delay.
void Tween::RestartElapsed()
{
    _loopIndex = 0;
    _position = 0.0f;
    _fullPosition = 0.0f;
    _atLoopStart = true;
    _complete = false;
}

void Tween::Rewind()
{
    if (!_active || _parent)
        return;
    Tweens::Guarded(*this, [this] {
        // An unstarted tween hasn't touched its target, so just the delay is reset. The flag is
        // cleared below because MoveTo leaves a completed zero-length tween as it is.
        if (_started)
            Silently([this] { MoveTo(0.0f); });
        _elapsedDelay = 0.0f;
        _complete = false;
    });
}

void Tween::Restart()
{
    if (!_active || _parent)
        return;
    Rewind();
    // Sets the flag directly instead of calling Play, so a restart doesn't fire the play callback.
    if (_active)
        _playing = true;
}

} // namespace Engine
