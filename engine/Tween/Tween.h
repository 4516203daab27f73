#pragma once

#include "Tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Sequence;
class Tweens;

enum class ELoopType {
    Restart,     // every loop runs from the start again
    Yoyo,        // odd loops run backwards
    Incremental, // every loop continues from where the last one ended
};

enum class EUpdateType {
    Normal, // stepped in the frame's update
    Late,   // stepped in the frame's late update
    Manual, // stepped only by Tweens::Update(EUpdateType::Manual, ...)
};

// An animation over time: a tweener (one value), a sequence of tweens, or a
// delayed call. Tweens are made by Tweens (which then steps them every frame)
// and configured by the caller right away: they start on the first step after
// their delay. A finished tween is killed unless auto-kill was turned off.
//
// Time model: Duration() seconds per loop, Loops() loops (-1: endless), Delay()
// seconds before the first loop. Callbacks run in this order within a step:
// OnStart (first step only), OnUpdate, OnStepComplete (end of each loop),
// OnComplete (end of the last loop); OnKill when killed.
//
// Everything here runs on the main thread.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(EEase ease, float overshootOrAmplitude = Ease::DEFAULT_OVERSHOOT, float period = 0.0f);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, ELoopType loopType = ELoopType::Restart);
    // A relative tweener moves by its end value instead of to it.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill = true);
    // The object the tween animates; Tweens::Kill(target) and friends use it.
    Tween& SetTarget(const void* target);
    Tween& SetId(std::string id);
    // With ignoreTimeScale the tween counts unscaled (real) time.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetUpdate(EUpdateType updateType, bool ignoreTimeScale = false);

    Tween& OnStart(Callback callback);
    Tween& OnPlay(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    // Jumps to the end of the last loop (running the callbacks on the way
    // unless withCallbacks is false); endless tweens are left as they are.
    void Complete(bool withCallbacks = true);
    // Stops the tween for good; with complete it first completes.
    void Kill(bool complete = false);
    // Back to the start values, delay included, and playing.
    void Restart();
    void Rewind();

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsStarted() const { return _started; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsRelative() const { return _relative; }
    // Whether the current loop runs backwards (odd loops of a yoyo).
    bool IsBackwards() const;

    float Delay() const { return _delay; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    // Elapsed fraction of the current loop in its playing direction.
    float ElapsedDirectionalPercentage() const;
    int Loops() const { return _loops; }
    int CompletedLoops() const;
    ELoopType LoopType() const { return _loopType; }
    const void* Target() const { return _target; }
    const std::string& Id() const { return _id; }
    EUpdateType UpdateType() const { return _updateType; }
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }

protected:
    Tween();

    // Reads the start values; runs once, before the first step.
    virtual void Startup() {}
    // Moves within one loop from fromPos to toPos (seconds into the loop);
    // loopStart is true when fromPos is the very start of that loop.
    virtual void Advance(int loopIndex, float fromPos, float toPos, bool loopStart) = 0;
    // A Restart or Incremental loop begins: back to the start.
    virtual void RewindForLoop() {}
    virtual void ReleaseOnKill() {}

    void SetLoopDuration(float seconds) { _duration = seconds; }
    // Back to no time elapsed, without moving anything or running callbacks.
    void RestartElapsed();
    float LoopDuration() const { return _duration; }
    // Progress 0..1 (eased) at a position of a loop, in its direction.
    float EasedFraction(int loopIndex, float position) const;
    static void Fire(const Callback& callback);
    // Runs f with every callback (of this and nested tweens) switched off.
    template <typename F>
    static void Silently(F&& f);

private:
    friend class Sequence;
    friend class Tweens;

    float TotalDuration() const;
    void StepBy(float deltaTime);
    void MoveTo(double fullPosition);
    void StartIfNeeded();
    void DoKill();
    void CompleteInternal(bool withCallbacks);
    Tween& Root();

    static int _silentDepth;

    EEase _ease = EEase::OutQuad;
    EaseFunction _customEase;
    float _overshoot = Ease::DEFAULT_OVERSHOOT;
    float _period = 0.0f;
    float _delay = 0.0f;
    float _elapsedDelay = 0.0f;
    float _duration = 0.0f;
    int _loops = 1;
    ELoopType _loopType = ELoopType::Restart;
    bool _relative = false;
    bool _autoKill = true;
    const void* _target = nullptr;
    std::string _id;
    EUpdateType _updateType = EUpdateType::Normal;
    bool _ignoreTimeScale = false;

    Callback _onStart, _onPlay, _onUpdate, _onStepComplete, _onComplete, _onKill;

    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _atLoopStart = true;
    int _loopIndex = 0;
    float _position = 0.0f;     // within the current loop
    // Over all loops. Wide: an endless loop left running for days would
    // outgrow a float's step and stop.
    double _fullPosition = 0.0;
    Sequence* _parent = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

template <typename F>
void Tween::Silently(F&& f)
{
    struct Depth {
        Depth() { ++_silentDepth; }
        ~Depth() { --_silentDepth; }
    } depth;
    f();
}

} // namespace Engine
