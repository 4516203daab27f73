/*
 * Builds tweens whose getters and setters check on each access that the animated object still
 * exists. A public shortcut picks the accessors for one property and passes them, with its own
 * name, to a local helper or straight to Accessors; the tween is then created through
 * Engine::Tweens and given its target. No state is kept here between calls: the object handle and
 * the caller's tag live in a small record owned by the tween's callbacks. The jump shortcut
 * differs in shape, as it joins two axis tweens in a sequence and adds the height change in an
 * update callback.
 */
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"

#include "Core/Quaternion.h"
#include "Render/Material.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Tween/Ease.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Graphic.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/ScrollRect.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Norvellan::Core {

using Engine::Color;
using Engine::EAxisConstraint;
using Engine::Tweens;
using Vector2 = Engine::Vector2;
using Vector3 = Engine::Vector3;

namespace {

// What every getter and setter of one call shares: the animated object and the tag.
template <typename T>
struct ShortcutClosure {
    // A handle instead of a bare pointer, so that a later access can find out that the object is
    // gone. It is asked again each time, and a null answer counts as destroyed.
    Engine::Ref<T> target;
    // An own copy, because the callbacks run after the shortcut has returned, when the caller's
    // string may no longer exist.
    std::string info;
};

// Throws with both names in the text: "DOFade" and "Shop::Open" give "DOFade tween target fail!
// info: Shop::Open". Since it never returns, callers need no return statement after it before they
// dereference the pointer.
[[noreturn]] void Fail(const char* shortcut, const std::string& info)
{
    throw std::runtime_error(std::string(shortcut) + " tween target fail! info: " + info);
}

// Resolves the handle for a single access and throws through Fail when it yields null. Use the
// reference at once and don't store it, because the object may be destroyed before the next
// access.
template <typename T>
T& Alive(const ShortcutClosure<T>& c, const char* shortcut)
{
    T* t = c.target.Get();
    if (!t)
        Fail(shortcut, c.info);
    return *t;
}

// Getter and setter over one value of the target, both checking it first.
template <typename V, typename T, typename Get, typename Set>
std::pair<std::function<V()>, std::function<void(V)>> Accessors(const char* shortcut, T* target,
    const std::string& info, Get get, Set set)
{
    // Both lambdas share one record, so copying a std::function copies a pointer and not the
    // string. The shortcut name is captured as a bare pointer, so it has to outlive the tween; the
    // callers here pass string literals.
    auto c = std::make_shared<ShortcutClosure<T>>(ShortcutClosure<T>{Engine::Ref<T>(target), info});
    return {[c, shortcut, get] { return get(Alive(*c, shortcut)); },
        [c, shortcut, set](V v) { set(Alive(*c, shortcut), v); }};
}

// Common path for tweens that run a whole value to an end value. V is deduced from endValue, so a
// Vector2 end value gives a Vector2 tween and the getter must return something that converts to
// it. Snapping is left to the caller, since not all of these shortcuts offer it.
template <typename V, typename T, typename Get, typename Set>
Engine::TweenerPtr<V> Value(const char* shortcut, T* target, const std::string& info, V endValue, float duration,
    Get get, Set set)
{
    auto [getter, setter] = Accessors<V>(shortcut, target, info, get, set);
    // The accessors are moved into the tween, so they must not be used in this function after this
    // call.
    auto tween = Tweens::To<V>(std::move(getter), std::move(setter), endValue, duration);
    // The accessors work through their own handle and don't need this. It is what lets the tween
    // be found by its object, so without it a kill by target would miss the tween.
    tween->SetTarget(target);
    return tween;
}

// Like Value, but for one component. The end value is a plain float, so V can't be deduced and
// callers have to name it, as in Axis<Vector3>. The accessors still read and write the whole
// vector; the constraint tells the tween which component to run.
template <typename V, typename T, typename Get, typename Set>
Engine::TweenerPtr<V> Axis(const char* shortcut, T* target, const std::string& info, float endValue, float duration,
    EAxisConstraint axis, bool snapping, Get get, Set set)
{
    auto [getter, setter] = Accessors<V>(shortcut, target, info, get, set);
    auto tween = Tweens::ToAxis<V>(std::move(getter), std::move(setter), endValue, duration, axis);
    // The options call takes the axis again together with the snapping flag, so both calls must be
    // given the same constraint.
    tween->SetOptions(axis, snapping);
    tween->SetTarget(target);
    return tween;
}

// Runs only the alpha to endValue, but through accessors for the full Color. That is why the
// returned tween is typed on Color although the caller gives a float.
template <typename T, typename Get, typename Set>
Engine::TweenerPtr<Color> Alpha(const char* shortcut, T* target, const std::string& info, float endValue,
    float duration, Get get, Set set)
{
    auto [getter, setter] = Accessors<Color>(shortcut, target, info, get, set);
    auto tween = Tweens::ToAlpha(std::move(getter), std::move(setter), endValue, duration);
    tween->SetTarget(target);
    return tween;
}

// These accessors capture nothing, so they can be shared by several shortcuts and copied freely
// into each tween's callbacks. They take a reference to a live object and do no check themselves;
// Accessors puts the check in front of them.
const auto LOCAL_POSITION = [](Engine::Transform& t) { return t.LocalPosition(); };
const auto SET_LOCAL_POSITION = [](Engine::Transform& t, Vector3 v) { t.SetLocalPosition(v); };
const auto POSITION = [](Engine::Transform& t) { return t.Position(); };
const auto SET_POSITION = [](Engine::Transform& t, Vector3 v) { t.SetPosition(v); };
const auto LOCAL_SCALE = [](Engine::Transform& t) { return t.LocalScale(); };
const auto SET_LOCAL_SCALE = [](Engine::Transform& t, Vector3 v) { t.SetLocalScale(v); };
const auto ANCHORED = [](Engine::RectTransform& t) { return t.AnchoredPosition(); };
const auto SET_ANCHORED = [](Engine::RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); };

// Makes the colour accessors for a given type, which needs only GetColor and SetColor. The lambdas
// name T exactly, so each target type gets its own pair, and Material or SpriteRenderer work as
// well as Graphic.
template <typename T>
auto GraphicColor()
{
    return std::pair{[](T& g) { return g.GetColor(); }, [](T& g, Color c) { g.SetColor(c); }};
}

// Shared end of the four path shortcuts. The local flag selects the accessors and is also passed
// to the tween.
std::shared_ptr<Engine::PathTweener> PathTween(const char* shortcut, Engine::Transform* target,
    const std::string& info, Engine::Path path, float duration, Engine::EPathMode pathMode, bool local)
{
    // Both branches have the same type, because Accessors returns std::function objects that
    // depend only on the value type. The raw lambdas have different types and could not be chosen
    // between in this way.
    auto [getter, setter] = local ? Accessors<Vector3>(shortcut, target, info, LOCAL_POSITION, SET_LOCAL_POSITION)
                                  : Accessors<Vector3>(shortcut, target, info, POSITION, SET_POSITION);
    auto tween = Tweens::ToPath(std::move(getter), std::move(setter), std::move(path), duration, pathMode);
    // Has to agree with the accessors chosen above; otherwise the tween would be marked for one
    // space while its values were read and written in the other.
    tween->SetLocal(local);
    tween->SetTarget(target);
    return tween;
}

} // namespace

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOLocalMoveDbg(Engine::Transform* target,
    const std::string& info, Vector3 endValue, float duration, bool snapping)
{
    auto tween = Value("DOLocalMove", target, info, endValue, duration, LOCAL_POSITION, SET_LOCAL_POSITION);
    // Value has no snapping parameter, so the flag is set on the finished tween before it is
    // handed out.
    tween->SetOptions(snapping);
    return tween;
}

// Runs x alone through the same whole-vector accessors as DOLocalMoveDbg. The axis is part of the
// name passed on, so a failure message tells the X, Y and Z variants apart.
Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOLocalMoveXDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector3>("DOLocalMoveX", target, info, endValue, duration, EAxisConstraint::X, snapping,
        LOCAL_POSITION, SET_LOCAL_POSITION);
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOLocalMoveYDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector3>("DOLocalMoveY", target, info, endValue, duration, EAxisConstraint::Y, snapping,
        LOCAL_POSITION, SET_LOCAL_POSITION);
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOLocalMoveZDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector3>("DOLocalMoveZ", target, info, endValue, duration, EAxisConstraint::Z, snapping,
        LOCAL_POSITION, SET_LOCAL_POSITION);
}

// Same steps as DOLocalMoveDbg, but with the world position accessors, so endValue is a point in
// world space and not relative to the parent.
Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOMoveDbg(Engine::Transform* target,
    const std::string& info, Vector3 endValue, float duration, bool snapping)
{
    auto tween = Value("DOMove", target, info, endValue, duration, POSITION, SET_POSITION);
    tween->SetOptions(snapping);
    return tween;
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOMoveXDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector3>("DOMoveX", target, info, endValue, duration, EAxisConstraint::X, snapping, POSITION,
        SET_POSITION);
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOMoveYDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector3>("DOMoveY", target, info, endValue, duration, EAxisConstraint::Y, snapping, POSITION,
        SET_POSITION);
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOMoveZDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector3>("DOMoveZ", target, info, endValue, duration, EAxisConstraint::Z, snapping, POSITION,
        SET_POSITION);
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOScaleDbg(Engine::Transform* target,
    const std::string& info, Vector3 endValue, float duration)
{
    return Value("DOScale", target, info, endValue, duration, LOCAL_SCALE, SET_LOCAL_SCALE);
}

// Uniform scale: the number is copied to all three components, so 1.5 runs to (1.5, 1.5, 1.5). It
// reports failures as "DOScale", just like the vector overload, so only the info tag can tell the
// two apart.
Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOScaleDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration)
{
    return Value("DOScale", target, info, Vector3{endValue, endValue, endValue}, duration, LOCAL_SCALE,
        SET_LOCAL_SCALE);
}

// The scale shortcuts have no snapping parameter, so the axis variants pass a fixed false to Axis.
Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOScaleXDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration)
{
    return Axis<Vector3>("DOScaleX", target, info, endValue, duration, EAxisConstraint::X, false, LOCAL_SCALE,
        SET_LOCAL_SCALE);
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOScaleYDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration)
{
    return Axis<Vector3>("DOScaleY", target, info, endValue, duration, EAxisConstraint::Y, false, LOCAL_SCALE,
        SET_LOCAL_SCALE);
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOScaleZDbg(Engine::Transform* target,
    const std::string& info, float endValue, float duration)
{
    return Axis<Vector3>("DOScaleZ", target, info, endValue, duration, EAxisConstraint::Z, false, LOCAL_SCALE,
        SET_LOCAL_SCALE);
}

// The tween works on Euler angles, while the transform is written as a rotation: the getter
// returns angles and the setter turns each new set into a quaternion. The mode is handed on to the
// rotation tween. Accessors is called directly because Value creates a plain tween and not a
// RotateTweener.
std::shared_ptr<Engine::RotateTweener> DebugTweenShortcutExtensions::DORotateDbg(Engine::Transform* target,
    const std::string& info, Vector3 endValue, float duration, Engine::ERotateMode mode)
{
    auto [getter, setter] = Accessors<Vector3>(
        "DORotate", target, info, [](Engine::Transform& t) { return t.EulerAngles(); },
        [](Engine::Transform& t, Vector3 v) { t.SetRotation(Engine::Quaternion::Euler(v)); });
    auto tween = Tweens::ToRotation(std::move(getter), std::move(setter), endValue, duration, mode);
    tween->SetTarget(target);
    return tween;
}

// Works as DORotateDbg does, but reads and writes the rotation relative to the parent. Getter and
// setter must stay in the same space, or each step would mix local and world angles.
std::shared_ptr<Engine::RotateTweener> DebugTweenShortcutExtensions::DOLocalRotateDbg(Engine::Transform* target,
    const std::string& info, Vector3 endValue, float duration, Engine::ERotateMode mode)
{
    auto [getter, setter] = Accessors<Vector3>(
        "DOLocalRotate", target, info, [](Engine::Transform& t) { return t.LocalEulerAngles(); },
        [](Engine::Transform& t, Vector3 v) { t.SetLocalRotation(Engine::Quaternion::Euler(v)); });
    auto tween = Tweens::ToRotation(std::move(getter), std::move(setter), endValue, duration, mode);
    tween->SetTarget(target);
    return tween;
}

Engine::TweenerPtr<Vector3> DebugTweenShortcutExtensions::DOPunchScaleDbg(Engine::Transform* target,
    const std::string& info, Vector3 punch, float duration, int vibrato, float elasticity)
{
    // Leaves before the accessors exist, so a destroyed target is not reported in this case.
    // Callers must test the result before chaining options on it; the other shortcuts here have no
    // such early return.
    if (duration <= 0.0f)
        return nullptr;
    auto [getter, setter] = Accessors<Vector3>("DOPunchScale", target, info, LOCAL_SCALE, SET_LOCAL_SCALE);
    auto tween = Tweens::Punch(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<Engine::PathTweener> DebugTweenShortcutExtensions::DOPathDbg(Engine::Transform* target,
    const std::string& info, std::vector<Vector3> path, float duration, Engine::EPathType pathType,
    Engine::EPathMode pathMode, int resolution, std::optional<Color> gizmoColor)
{
    // Takes over the caller's point list and keeps the resolution at 1 or more, so 0 or -5 becomes
    // 1 and 10 stays 10.
    Engine::Path p(pathType, std::move(path), std::max(1, resolution), gizmoColor);
    return PathTween("DOPath", target, info, std::move(p), duration, pathMode, false);
}

std::shared_ptr<Engine::PathTweener> DebugTweenShortcutExtensions::DOLocalPathDbg(Engine::Transform* target,
    const std::string& info, std::vector<Vector3> path, float duration, Engine::EPathType pathType,
    Engine::EPathMode pathMode, int resolution, std::optional<Color> gizmoColor)
{
    Engine::Path p(pathType, std::move(path), std::max(1, resolution), gizmoColor);
    return PathTween("DOLocalPath", target, info, std::move(p), duration, pathMode, true);
}

// Takes a path that is already built and moves it on as it is. The resolution limit of the point
// list overload is not applied here.
std::shared_ptr<Engine::PathTweener> DebugTweenShortcutExtensions::DOPathDbg(Engine::Transform* target,
    const std::string& info, Engine::Path path, float duration, Engine::EPathMode pathMode)
{
    return PathTween("DOPath", target, info, std::move(path), duration, pathMode, false);
}

std::shared_ptr<Engine::PathTweener> DebugTweenShortcutExtensions::DOLocalPathDbg(Engine::Transform* target,
    const std::string& info, Engine::Path path, float duration, Engine::EPathMode pathMode)
{
    return PathTween("DOLocalPath", target, info, std::move(path), duration, pathMode, true);
}

// A canvas group has its alpha as a plain float, so this goes through Value and gives a float
// tween, unlike the fades that work on a Color.
Engine::TweenerPtr<float> DebugTweenShortcutExtensions::DOFadeDbg(Engine::CanvasGroup* target,
    const std::string& info, float endValue, float duration)
{
    return Value(
        "DOFade", target, info, endValue, duration, [](Engine::CanvasGroup& g) { return g.Alpha(); },
        [](Engine::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

// The five DOFadeDbg overloads report the same name "DOFade", so a message does not show which
// kind of target was lost. The info tag has to make that clear.
Engine::TweenerPtr<Color> DebugTweenShortcutExtensions::DOFadeDbg(Engine::Graphic* target, const std::string& info,
    float endValue, float duration)
{
    auto [get, set] = GraphicColor<Engine::Graphic>();
    return Alpha("DOFade", target, info, endValue, duration, get, set);
}

Engine::TweenerPtr<Color> DebugTweenShortcutExtensions::DOFadeDbg(Engine::Image* target, const std::string& info,
    float endValue, float duration)
{
    auto [get, set] = GraphicColor<Engine::Image>();
    return Alpha("DOFade", target, info, endValue, duration, get, set);
}

Engine::TweenerPtr<Color> DebugTweenShortcutExtensions::DOFadeDbg(Engine::Material* target, const std::string& info,
    float endValue, float duration)
{
    auto [get, set] = GraphicColor<Engine::Material>();
    return Alpha("DOFade", target, info, endValue, duration, get, set);
}

Engine::TweenerPtr<Color> DebugTweenShortcutExtensions::DOFadeDbg(Engine::SpriteRenderer* target,
    const std::string& info, float endValue, float duration)
{
    auto [get, set] = GraphicColor<Engine::SpriteRenderer>();
    return Alpha("DOFade", target, info, endValue, duration, get, set);
}

// Runs the whole colour to endValue. It writes through the same SetColor as the fade for this
// type, so a fade and a colour tween running together on one object both write the same property.
Engine::TweenerPtr<Color> DebugTweenShortcutExtensions::DOColorDbg(Engine::Graphic* target, const std::string& info,
    Color endValue, float duration)
{
    auto [get, set] = GraphicColor<Engine::Graphic>();
    return Value("DOColor", target, info, endValue, duration, get, set);
}

Engine::TweenerPtr<Color> DebugTweenShortcutExtensions::DOColorDbg(Engine::Image* target, const std::string& info,
    Color endValue, float duration)
{
    auto [get, set] = GraphicColor<Engine::Image>();
    return Value("DOColor", target, info, endValue, duration, get, set);
}

// Changes only the orthographic size; the camera's projection mode is neither checked nor switched
// here.
Engine::TweenerPtr<float> DebugTweenShortcutExtensions::DOOrthoSizeDbg(Engine::SceneCamera* target,
    const std::string& info, float endValue, float duration)
{
    return Value(
        "DOOrthoSize", target, info, endValue, duration, [](Engine::SceneCamera& c) { return c.OrthographicSize(); },
        [](Engine::SceneCamera& c, float v) { c.SetOrthographicSize(v); });
}

// The accessors are written in place because no other shortcut uses the size delta.
Engine::TweenerPtr<Vector2> DebugTweenShortcutExtensions::DOSizeDeltaDbg(Engine::RectTransform* target,
    const std::string& info, Vector2 endValue, float duration, bool snapping)
{
    auto tween = Value(
        "DOSizeDelta", target, info, endValue, duration, [](Engine::RectTransform& t) { return t.SizeDelta(); },
        [](Engine::RectTransform& t, Vector2 v) { t.SetSizeDelta(v); });
    tween->SetOptions(snapping);
    return tween;
}

Engine::TweenerPtr<Vector2> DebugTweenShortcutExtensions::DOAnchorPosDbg(Engine::RectTransform* target,
    const std::string& info, Vector2 endValue, float duration, bool snapping)
{
    auto tween = Value("DOAnchorPos", target, info, endValue, duration, ANCHORED, SET_ANCHORED);
    tween->SetOptions(snapping);
    return tween;
}

// Names Vector2 as the value type, because the property is two-dimensional while the end value is
// a single float.
Engine::TweenerPtr<Vector2> DebugTweenShortcutExtensions::DOAnchorPosXDbg(Engine::RectTransform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector2>("DOAnchorPosX", target, info, endValue, duration, EAxisConstraint::X, snapping, ANCHORED,
        SET_ANCHORED);
}

Engine::TweenerPtr<Vector2> DebugTweenShortcutExtensions::DOAnchorPosYDbg(Engine::RectTransform* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    return Axis<Vector2>("DOAnchorPosY", target, info, endValue, duration, EAxisConstraint::Y, snapping, ANCHORED,
        SET_ANCHORED);
}

// Builds a jump from three parts: a linear run in x, an up and down movement in y that ends at its
// start height, and an update callback that adds the climb to endValue.y. The x and y tweens share
// one pair of accessors and one record, which also carries the start height to the callback.
Engine::SequencePtr DebugTweenShortcutExtensions::DOJumpAnchorPosDbg(Engine::RectTransform* target,
    const std::string& info, Vector2 endValue, float jumpPower, int numJumps, float duration, bool snapping)
{
    static constexpr const char* NAME = "DOJumpAnchorPos";
    struct JumpClosure {
        Engine::Ref<Engine::RectTransform> target;
        std::string info;
        // Filled when the vertical tween starts, not when the sequence is built, so movement of
        // the rect in between is taken into account.
        float startPosY = 0.0f;
        bool offsetYSet = false;
        // The starting value is never used: the first update replaces it before it is read,
        // guarded by offsetYSet.
        float offsetY = -1.0f;
        Engine::Sequence* s = nullptr; // the sequence owns this record through its callbacks
        Vector2 endValue;
    };
    // Also keeps the division by numJumps * 2 below from dividing by zero.
    if (numJumps < 1)
        numJumps = 1;
    auto c = std::make_shared<JumpClosure>();
    c->target = Engine::Ref<Engine::RectTransform>(target);
    c->info = info;
    c->endValue = endValue;
    // Does the work of Alive for this larger record. Holding the shared pointer by value keeps the
    // record alive for as long as one of the callbacks exists.
    auto alive = [c]() -> Engine::RectTransform& {
        Engine::RectTransform* t = c->target.Get();
        if (!t)
            Fail(NAME, c->info);
        return *t;
    };
    auto getter = [alive] { return alive().AnchoredPosition(); };
    auto setter = [alive](Vector2 v) { alive().SetAnchoredPosition(v); };

    // Each jump takes two legs, up and back, so 3 jumps in a duration of 1.2 give 6 legs of 0.2
    // each. All legs together last as long as the horizontal tween.
    auto vertical = Tweens::ToAxis<Vector2>(getter, setter, jumpPower, duration / static_cast<float>(numJumps * 2),
        EAxisConstraint::Y);
    vertical->SetOptions(EAxisConstraint::Y, snapping);
    // Relative, so jumpPower is a height above the start and not an absolute y. The loop count is
    // even, which makes the last yoyo leg end at the start height.
    vertical->SetRelative()
        .SetEase(Engine::EEase::OutQuad)
        .SetLoops(numJumps * 2, Engine::ELoopType::Yoyo)
        .OnStart([c, alive] { c->startPosY = alive().AnchoredPosition().y; });

    // The accessors are passed as copies in both calls, because the two tweens need the same pair.
    // Each tween writes a whole Vector2, so the jump relies on the axis constraint to leave the
    // other component as it was.
    auto horizontal = Tweens::ToAxis<Vector2>(getter, setter, endValue.x, duration, EAxisConstraint::X);
    horizontal->SetOptions(EAxisConstraint::X, snapping);
    horizontal->SetEase(Engine::EEase::Linear);

    Engine::SequencePtr s = Tweens::NewSequence();
    // Stored as a bare pointer on purpose: a SequencePtr in the record would let sequence and
    // record keep each other alive forever.
    c->s = s.get();
    // Join places the vertical tween beside the horizontal one; a second Append would run it
    // afterwards.
    s->Append(horizontal).Join(vertical);
    // Only the sequence gets the target, not the two inner tweens, so a kill by target acts on the
    // jump as a whole.
    s->SetTarget(target).SetEase(Tweens::DefaultEase());
    s->OnUpdate([c, alive] {
        Engine::RectTransform& t = alive();
        // Worked out once, on the first update, when the start height is known and the caller has
        // had the chance to make the returned sequence relative. With a start of 20 and an end of
        // 50 the offset is 30; in a relative sequence the 50 itself is the offset.
        if (!c->offsetYSet) {
            c->offsetYSet = true;
            c->offsetY = c->s->IsRelative() ? c->endValue.y : c->endValue.y - c->startPosY;
        }
        Vector2 p = t.AnchoredPosition();
        // Adds to the y now in the rect, so the vertical tween must have written a fresh y before
        // this runs, or the offsets would pile up. With an offset of 30, half way gives 30 * 0.75
        // = 22.5 and the end gives the full 30, which takes a start height of 20 to 50.
        p.y += c->offsetY * Engine::Ease::Evaluate(Engine::EEase::OutQuad, c->s->ElapsedDirectionalPercentage());
        t.SetAnchoredPosition(p);
    });
    return s;
}

Engine::TweenerPtr<Vector2> DebugTweenShortcutExtensions::DONormalizedPosDbg(Engine::ScrollRect* target,
    const std::string& info, Vector2 endValue, float duration, bool snapping)
{
    auto tween = Value(
        "DONormalizedPos", target, info, endValue, duration,
        [](Engine::ScrollRect& s) { return s.NormalizedPosition(); },
        [](Engine::ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); });
    tween->SetOptions(snapping);
    return tween;
}

// Uses the scroll rect's own horizontal property as a plain float, so it goes through Value and
// needs no axis constraint. The vertical shortcut below is built the same way.
Engine::TweenerPtr<float> DebugTweenShortcutExtensions::DOHorizontalNormalizedPosDbg(Engine::ScrollRect* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    auto tween = Value(
        "DOHorizontalNormalizedPos", target, info, endValue, duration,
        [](Engine::ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
        [](Engine::ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
    tween->SetOptions(snapping);
    return tween;
}

Engine::TweenerPtr<float> DebugTweenShortcutExtensions::DOVerticalNormalizedPosDbg(Engine::ScrollRect* target,
    const std::string& info, float endValue, float duration, bool snapping)
{
    auto tween = Value(
        "DOVerticalNormalizedPos", target, info, endValue, duration,
        [](Engine::ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](Engine::ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
    tween->SetOptions(snapping);
    return tween;
}

} // namespace Norvellan::Core
