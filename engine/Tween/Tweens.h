#pragma once

#include "Core/Color.h"
#include "Core/Vector.h"
#include "Tween/Ease.h"
#include "Tween/Path.h"
#include "Tween/PathTweener.h"
#include "Tween/PunchTweener.h"
#include "Tween/RotateTweener.h"
#include "Tween/Sequence.h"
#include "Tween/Tweener.h"

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// The tween library's entry point: makes tweens, steps them every frame
// (through TweenDriver) and controls them by target.
//
// A tween that throws while being stepped, completed or killed (a getter or
// setter whose target is gone, a failing callback) is written to the engine's
// log as an exception and killed, so it fails once and the frame goes on.
class Tweens {
public:
    Tweens() = delete;

    // The ease of new tweeners (sequences start linear). OutQuad unless set.
    static EEase DefaultEase();
    static void SetDefaultEase(EEase ease);

    // Makes a tween of kind TTween and starts managing it.
    template <typename TTween, typename... Args>
    static std::shared_ptr<TTween> Create(Args&&... args)
    {
        auto tween = std::make_shared<TTween>(std::forward<Args>(args)...);
        Register(tween);
        return tween;
    }

    // Tweens a value from its getter to endValue through its setter.
    template <typename T>
    static TweenerPtr<T> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T endValue,
        float duration)
    {
        return Create<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    }
    // Tweens only one component of a vector; the others are left alone.
    template <typename T>
    static TweenerPtr<T> ToAxis(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
        float endValue, float duration, EAxisConstraint axis)
    {
        T end{};
        int index = AxisIndex(axis);
        if (index >= 0 && index < TweenValue<T>::COUNT)
            TweenValue<T>::At(end, index) = endValue;
        auto tween = To<T>(std::move(getter), std::move(setter), end, duration);
        tween->SetOptions(axis);
        return tween;
    }
    // Tweens only the alpha of a colour.
    static TweenerPtr<Color> ToAlpha(Tweener<Color>::Getter getter, Tweener<Color>::Setter setter, float endAlpha,
        float duration);
    // Tweens a rotation given as Euler angles in degrees.
    static std::shared_ptr<RotateTweener> ToRotation(Tweener<Vector3>::Getter getter, Tweener<Vector3>::Setter setter,
        Vector3 endEuler, float duration, ERotateMode mode = ERotateMode::Fast);
    static std::shared_ptr<PunchTweener> Punch(Tweener<Vector3>::Getter getter, Tweener<Vector3>::Setter setter,
        Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<PathTweener> ToPath(PathTweener::Getter getter, PathTweener::Setter setter, Path path,
        float duration, EPathMode pathMode = EPathMode::Full3D);
    static SequencePtr NewSequence();
    // Calls callback once after delay seconds (unscaled by default).
    static SequencePtr DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = true);

    // Control by target; each answers how many tweens it affected.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target, bool withCallbacks = true);
    static int Pause(const void* target);
    static int Play(const void* target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Steps every tween of that update type by its frame time.
    static void Update(EUpdateType updateType, float deltaTime, float unscaledDeltaTime);
    // Kills every tween without callbacks and restores the defaults.
    static void Reset();

    // Runs f for tween (keeping it alive meanwhile); an exception is logged
    // and kills the tween's outermost sequence.
    static void Guarded(Tween& tween, const std::function<void()>& f);

private:
    static void Register(TweenPtr tween);
    static void Compact();
    static void HandleFailure(Tween& tween);
};

} // namespace Engine
