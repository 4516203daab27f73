/*
 * Flies one portion of food to an aquarium in timed steps that Load sets up: a curved delivery, a
 * two-part hop in its last 0.6 seconds, then the crumble with its effects, the fish's meal and the
 * water circles. The delivery tween moves the wrapper and the hop moves the food's own display, so
 * the two motions never write the same transform. ClearForPool stops the tweens, replaces the step
 * token and lets go of the food and the wrapper, which readies the object for another Load.
 */
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/FishFoodFlyView.h"

#include "Core/Random.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/FlightWrapper.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
constexpr float FishFoodFlySideAngle = 45.0f;
// Length of a control arm at which a sideways flight gets its full 45 degrees; shorter arms get a
// proportionally smaller angle. A flight of 4.48 has an arm of about 1.493, half of this, and so
// bends by 22.5 degrees.
constexpr float FishFoodFlySideFullDist = 2.9866667f;
constexpr float FishFoodFlyVerticalAngle = 135.0f;
constexpr float FishFoodFlyDownDist = 4.48f;
constexpr float FishFoodFlyCrumbDelay = 0.183f;
constexpr float FishFoodFlyEatDelay = 0.083f;
constexpr float FishFoodFlySplashDelay = 0.733f;
constexpr float FishFoodFlyCirclesDelay = 1.133f;

// Positive degrees turn from x towards y, so (1, 0) by 90 gives (0, 1). z passes through
// unchanged.
Engine::Vector3 FishFoodFlyRotate(Engine::Vector3 v, float degrees)
{
    const float a = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

// Cubic Bezier: u = 0 gives p[0] and u = 1 gives p[3] exactly, so the food starts and lands on its
// end points. At u = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
Engine::Vector3 FishFoodFlyBezier(const std::array<Engine::Vector3, 4>& p, float u)
{
    const float v = 1.0f - u;
    return p[0] * (v * v * v) + p[1] * (3.0f * v * v * u) + p[2] * (3.0f * v * u * u) + p[3] * (u * u * u);
}

// Null until the block is initialised. ShowCrumble then leaves out crumbs and splash but still
// sends the fish to eat.
AquariumMechGfx* FishFoodFlyGfx()
{
    AquariumMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::aquarium>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

// Expects a cleared object, because the food, wrapper and tweens of an earlier flight would be
// overwritten here without being let go.
void FishFoodFlyView::Load(M3GfxAnimation& fishFoodAnim, const Match3::Aquarium& aquarium, float duration,
                           AquariumMechView& mechView)
{
    _fishFoodAnim = &fishFoodAnim;
    _targetAquarium = &aquarium;
    _mechView = &mechView;
    // A duration of 2.5 gives a delivery of 1.5, a hop starting at 0.9 and the crumble at 1.5. At
    // 1.0 or less the delivery time is zero, and the hop and crumble are both scheduled with no
    // delay.
    _deliveryTweenDuration = std::max(0.0f, duration - MODEL_TAIL);
    // The wrapper has to exist before StartDeliveryTween, which reads the flight's start from its
    // local position.
    _wrapper = WrapForFlight(*fishFoodAnim.Display());
    _jumpCoef = 1.0f;
    StartDeliveryTween();
    TileElementViews::ScheduleStep(std::max(0.0f, _deliveryTweenDuration - JUMP_TWEEN_TIME), _stepsToken,
                                   [this] { StartJumpTween(); });
    TileElementViews::ScheduleStep(_deliveryTweenDuration, _stepsToken, [this] { ShowCrumble(); });
}

void FishFoodFlyView::StartDeliveryTween()
{
    Engine::Transform& wrapper = _wrapper->GetTransform();
    const Engine::Vector3 s = wrapper.LocalPosition();
    const Engine::Vector3 t = BoardView::GetLocalPosition(_targetAquarium->Rect.CenterPoint());
    _wrapperStartPos = s;
    _wrapperTargetPos = t;
    const Engine::Vector3 v = t - s;
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A start right on the target gives a zero direction instead of a division by zero, and the
    // whole path collapses to that point.
    const Engine::Vector3 n = length > 0.00001f ? v * (1.0f / length) : Engine::Vector3{};
    float m = 0.0f;
    float angle1 = 0.0f;
    float angle2 = 0.0f;
    Engine::EEase ease = Engine::EEase::InOutQuad;
    // Ties between width and height count as sideways. Sideways arms take a third of the length
    // and lean off the straight line. In the two vertical cases 135 degrees puts the first control
    // point behind the start and the second beyond the target, so the food swings out and comes
    // back; upward arms are half the length, downward ones have a fixed length however short the
    // flight.
    if (std::abs(s.x - t.x) >= std::abs(s.y - t.y)) {
        m = length / 3.0f;
        const float a = m >= FishFoodFlySideFullDist ? FishFoodFlySideAngle : FishFoodFlySideAngle * m / FishFoodFlySideFullDist;
        angle1 = -a;
        angle2 = a;
        _jumpCoef = 1.0f;
    } else if (t.y >= s.y) {
        m = length / 2.0f;
        angle1 = FishFoodFlyVerticalAngle;
        angle2 = -FishFoodFlyVerticalAngle;
        _jumpCoef = 0.5f;
    } else {
        m = FishFoodFlyDownDist;
        angle1 = -FishFoodFlyVerticalAngle;
        angle2 = FishFoodFlyVerticalAngle;
        _jumpCoef = 0.5f;
        ease = Engine::EEase::InOutSine;
    }
    // Mirroring for leftward flights makes sideways paths bow towards lower y in both directions.
    // When the direction is within about 0.1 of vertical, the side is picked at random.
    if (n.x < -0.1f || (n.x < 0.1f && Engine::Random::Range(0.0f, 1.0f) < 0.5f)) {
        angle1 = -angle1;
        angle2 = -angle2;
    }
    // Start, two control points, end.
    const std::array<Engine::Vector3, 4> path = {s, s + FishFoodFlyRotate(n, angle1) * m,
                                                 t + FishFoodFlyRotate(n * -1.0f, angle2) * m, t};
    Engine::GameObject* wrapperObject = _wrapper;
    // The tween runs u from 0 to 1 and holds the wrapper as a raw pointer, so it must be killed
    // before the wrapper is destroyed.
    auto tween = Engine::Tweens::To<float>([] { return 0.0f; },
                                           [wrapperObject, path](float u) {
                                               wrapperObject->GetTransform().SetLocalPosition(FishFoodFlyBezier(path, u));
                                           },
                                           1.0f, _deliveryTweenDuration);
    tween->SetEase(ease).SetId("FishFoodFlyView::CreateDeliveryTween");
    _deliveryTween = tween;
}

void FishFoodFlyView::StartJumpTween()
{
    if (!_fishFoodAnim)
        return;
    Engine::Transform& food = *_fishFoodAnim->Display();
    const Engine::Vector3 from = food.LocalPosition();
    // Rises in 0.36 seconds to 2.4 for a sideways flight, or 1.9 for a vertical one, where
    // _jumpCoef is 0.5.
    auto tween = ElementViewKit::LocalMove(food, {from.x, _jumpCoef + FISH_FOOD_ABOVE_AQUARIUM_DIST, from.z},
                                           JUMP_TWEEN_TIME * 0.6f);
    tween->SetEase(Engine::EEase::InOutQuad).SetId("FishFoodFlyView::StartJumpTween");
    // The second phase stores its own tween in _jumpTween, so KillTweens reaches whichever phase
    // is running.
    tween->OnComplete([this] { StartJumpTweenPhase2(); });
    _jumpTween = tween;
}

void FishFoodFlyView::StartJumpTweenPhase2()
{
    if (!_fishFoodAnim)
        return;
    Engine::Transform& food = *_fishFoodAnim->Display();
    const Engine::Vector3 from = food.LocalPosition();
    // The remaining 0.24 seconds bring the food down to 1.4, the height at which ShowCrumble
    // places the crumbs.
    auto tween = ElementViewKit::LocalMove(food, {from.x, FISH_FOOD_ABOVE_AQUARIUM_DIST, from.z}, JUMP_TWEEN_TIME * 0.4f);
    tween->SetEase(Engine::EEase::OutQuad).SetId("FishFoodFlyView::StartJumpTweenPhase2");
    _jumpTween = tween;
}

void FishFoodFlyView::ShowCrumble()
{
    if (!_fishFoodAnim || !_wrapper)
        return;
    const Engine::Vector3 p = _wrapper->GetTransform().LocalPosition();
    _fishFoodAnim->PlayOnce("action");
    AquariumMechGfx* gfx = FishFoodFlyGfx();
    Engine::Transform* fx = ElementViewKit::FxLayer();
    if (gfx && fx) {
        M3GfxAnimation* crumbs = gfx->GetFishFoodCrumbFx(fx);
        crumbs->Display()->SetLocalPosition(p + Engine::Vector3{0.0f, FISH_FOOD_ABOVE_AQUARIUM_DIST, 0.0f});
        crumbs->PlayOnceAndRelease(FishFoodFlyCrumbDelay);
        M3GfxAnimation* splash = gfx->GetWaterSplashFx(fx);
        splash->Display()->SetLocalPosition(p + Engine::Vector3{0.027f, 0.6f, 0.0f});
        splash->PlayOnceAndRelease(FishFoodFlySplashDelay);
    }
    // Copied to locals so that the delayed step doesn't read members that ClearForPool sets to
    // null.
    const Match3::Aquarium* aquarium = _targetAquarium;
    AquariumMechView* mechView = _mechView;
    TileElementViews::ScheduleStep(FishFoodFlyEatDelay, _stepsToken,
                                   [mechView, aquarium] { mechView->SendAquariumFishToEat(*aquarium); });
    // The mech view does this scheduling, not this object's token, so the circles don't hang on
    // how long the food view stays out of its pool.
    mechView->ScheduleWaterCirclesForAquarium(*aquarium, FishFoodFlyCirclesDelay);
}

void FishFoodFlyView::KillTweens()
{
    if (_jumpTween)
        _jumpTween->Kill();
    if (_deliveryTween)
        _deliveryTween->Kill();
    _jumpTween = nullptr;
    _deliveryTween = nullptr;
}

void FishFoodFlyView::ClearForPool()
{
    // Tweens go first because they hold pointers to the food and the wrapper. The food is given
    // back before the wrapper made around it is destroyed.
    KillTweens();
    _stepsToken = std::make_shared<const bool>(true);
    if (_fishFoodAnim) {
        M3GfxAnimation* anim = _fishFoodAnim;
        _fishFoodAnim = nullptr;
        anim->Release();
    }
    if (_wrapper) {
        Engine::Object::Destroy(_wrapper);
        _wrapper = nullptr;
    }
    _targetAquarium = nullptr;
    _mechView = nullptr;
}

void FishFoodFlyView::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    // A missing pool context is refused just like a disposal at the wrong time.
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    ClearForPool();
}

void FishFoodFlyView::Release()
{
    if (_parentPool)
        _parentPool->PutInstance(this);
}

} // namespace Norvellan::Game
