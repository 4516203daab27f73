/*
 * Keeps the list of managed tweens, steps them by update type, and controls or queries them by
 * target. Create registers a tween here; Update steps the matching ones, and Compact drops those
 * that were killed or have gained a parent. Callbacks may create, kill or reset tweens in the
 * middle of a pass, so the control calls walk copies of the list and Compact does nothing while a
 * pass runs. A tween that throws in its step is logged and killed together with its outermost
 * sequence.
 */
#include "Tween/Tweens.h"

#include "Core/Log.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Engine {

namespace {
struct TweenState {
    std::vector<TweenPtr> tweens; // top-level tweens in creation order
    // Update calls in progress; a count rather than a flag, because a callback may call Update
    // again.
    int passDepth = 0;
    EEase defaultEase = EEase::OutQuad;
};

TweenState& Running()
{
    static TweenState* state = new TweenState(); // outlives objects destroyed at exit
    return *state;
}

// Matches are collected before f runs, since f can fire callbacks that change the list; the copied
// pointers also keep each tween alive. Activity is tested again because an earlier call may have
// killed a later match. f answers whether the tween counts: with three matches, one of them
// already paused, Pause returns 2.
template <typename F>
int ForTarget(const void* target, F&& f)
{
    TweenState& s = Running();
    std::vector<TweenPtr> matching;
    for (const auto& t : s.tweens)
        if (t->IsActive() && !t->IsNested() && t->Target() == target)
            matching.push_back(t);
    int count = 0;
    for (const auto& t : matching)
        if (t->IsActive() && f(*t))
            ++count;
    return count;
}
} // namespace

EEase Tweens::DefaultEase() { return Running().defaultEase; }
void Tweens::SetDefaultEase(EEase ease) { Running().defaultEase = ease; }

void Tweens::Register(TweenPtr tween) { Running().tweens.push_back(std::move(tween)); }

TweenerPtr<Color> Tweens::ToAlpha(Tweener<Color>::Getter getter, Tweener<Color>::Setter setter, float endAlpha,
    float duration)
{
    // The three zeros are never written: with the W axis set, Advance takes the other components
    // from the getter at each step.
    auto tween = To<Color>(std::move(getter), std::move(setter), Color{0.0f, 0.0f, 0.0f, endAlpha}, duration);
    tween->SetOptions(EAxisConstraint::W);
    return tween;
}

std::shared_ptr<RotateTweener> Tweens::ToRotation(Tweener<Vector3>::Getter getter, Tweener<Vector3>::Setter setter,
    Vector3 endEuler, float duration, ERotateMode mode)
{
    return Create<RotateTweener>(std::move(getter), std::move(setter), endEuler, duration, mode);
}

std::shared_ptr<PunchTweener> Tweens::Punch(Tweener<Vector3>::Getter getter, Tweener<Vector3>::Setter setter,
    Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Create<PunchTweener>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
}

std::shared_ptr<PathTweener> Tweens::ToPath(PathTweener::Getter getter, PathTweener::Setter setter, Path path,
    float duration, EPathMode pathMode)
{
    return Create<PathTweener>(std::move(getter), std::move(setter), std::move(path), duration, pathMode);
}

SequencePtr Tweens::NewSequence() { return Create<Sequence>(); }

SequencePtr Tweens::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale)
{
    SequencePtr sequence = NewSequence();
    sequence->AppendInterval(delay);
    // OnStepComplete fires at the end of each loop, so a caller who sets loops on the result gets
    // one call per loop.
    sequence->OnStepComplete(std::move(callback)).SetUpdate(EUpdateType::Normal, ignoreTimeScale).SetAutoKill(true);
    return sequence;
}

int Tweens::Kill(const void* target, bool complete)
{
    int count = ForTarget(target, [complete](Tween& t) {
        t.Kill(complete);
        return true;
    });
    Compact();
    return count;
}

int Tweens::Complete(const void* target, bool withCallbacks)
{
    int count = ForTarget(target, [withCallbacks](Tween& t) {
        // An endless tween has no last loop to jump to, so it is neither touched nor counted.
        if (t.IsComplete() || t.Loops() < 0)
            return false;
        t.Complete(withCallbacks);
        return true;
    });
    Compact();
    return count;
}

int Tweens::Pause(const void* target)
{
    return ForTarget(target, [](Tween& t) {
        bool was = t.IsPlaying();
        t.Pause();
        return was;
    });
}

int Tweens::Play(const void* target)
{
    return ForTarget(target, [](Tween& t) {
        bool was = t.IsPlaying();
        t.Play();
        // Counts only tweens this call set going, not those already playing or still not playing
        // afterwards.
        return !was && t.IsPlaying();
    });
}

int Tweens::KillAll(bool complete)
{
    std::vector<TweenPtr> all = Running().tweens;
    int count = 0;
    for (const auto& t : all) {
        if (t->IsActive() && !t->IsNested()) {
            t->Kill(complete);
            ++count;
        }
    }
    Compact();
    return count;
}

// A paused tween counts unless alsoCheckIfIsPlaying is set; a completed one kept alive without
// auto-kill never does.
bool Tweens::IsTweening(const void* target, bool alsoCheckIfIsPlaying)
{
    for (const auto& t : Running().tweens)
        if (t->IsActive() && !t->IsNested() && t->Target() == target && !t->IsComplete()
            && (!alsoCheckIfIsPlaying || t->IsPlaying()))
            return true;
    return false;
}

int Tweens::TotalActiveTweens()
{
    int n = 0;
    for (const auto& t : Running().tweens)
        if (t->IsActive() && !t->IsNested())
            ++n;
    return n;
}

int Tweens::TotalPlayingTweens()
{
    int n = 0;
    for (const auto& t : Running().tweens)
        if (!t->IsNested() && t->IsPlaying())
            ++n;
    return n;
}

void Tweens::HandleFailure(Tween& tween)
{
    Tween& root = tween.Root();
    // Kill quietly: the failure is the news, and OnKill may touch the same target.
    Tween::Silently([&root] { root.DoKill(); });
}

void Tweens::Guarded(Tween& tween, const std::function<void()>& f)
{
    // The tween must already be owned by a shared_ptr, as Create makes it, or shared_from_this
    // throws outside the try.
    TweenPtr keep = tween.shared_from_this();
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
        HandleFailure(tween);
    } catch (...) {
        Log::Error("A tween failed with an unknown exception");
        HandleFailure(tween);
    }
}

void Tweens::Compact()
{
    TweenState& s = Running();
    // Erasing now would shift the indices Update is walking and skip tweens; the outermost pass
    // compacts when it ends.
    if (s.passDepth > 0)
        return;
    std::erase_if(s.tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

void Tweens::Update(EUpdateType updateType, float deltaTime, float unscaledDeltaTime)
{
    TweenState& s = Running();
    Compact();
    ++s.passDepth;
    // Tweens made during the pass take their first step next frame.
    const std::size_t count = s.tweens.size();
    // The size check covers a Reset made by a callback during the pass.
    for (std::size_t i = 0; i < count && i < s.tweens.size(); ++i) {
        // A copy, not a reference: a callback can make the list reallocate, or Reset can empty it,
        // while this tween is still being stepped.
        TweenPtr t = s.tweens[i];
        if (!t->IsActive() || t->IsNested() || t->UpdateType() != updateType)
            continue;
        float dt = t->IgnoreTimeScale() ? unscaledDeltaTime : deltaTime;
        // Caught per tween, so the others still get their step and passDepth is lowered again; if
        // it stayed above 0, Compact would never erase.
        try {
            t->StepBy(dt);
        } catch (const std::exception& e) {
            Log::Exception(e);
            HandleFailure(*t);
        } catch (...) {
            Log::Error("A tween failed with an unknown exception");
            HandleFailure(*t);
        }
    }
    --s.passDepth;
    Compact();
}

void Tweens::Reset()
{
    TweenState& s = Running();
    std::vector<TweenPtr> all;
    // The list is detached before the first kill, so anything that runs during DoKill already
    // finds it empty.
    all.swap(s.tweens);
    for (const auto& t : all)
        if (t->IsActive() && !t->IsNested())
            Tween::Silently([&t] { t->DoKill(); });
    s.defaultEase = EEase::OutQuad;
}

} // namespace Engine
