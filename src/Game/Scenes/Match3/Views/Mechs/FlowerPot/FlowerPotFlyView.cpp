/*
 * Flies a hit pot to its shelf slot with two layers of motion: the wrapper follows a Bezier curve
 * across the board while the pot hops and shrinks inside it. Load starts the curve, which also
 * settles the hop's size, and then schedules the hop to end with the flight. The hop's rise starts
 * its fall on completion. ClearForPool undoes all of it and leaves the view ready for another
 * Load.
 */
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotFlyView.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlightWrapper.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Scene/Transform.h"
#include "Tween/Path.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {
using FlowerPotFlyTweening = Core::DebugTweenShortcutExtensions;

// Turns the vector about the z axis, counterclockwise for positive degrees: (1, 0) by 90 gives (0,
// 1).
Engine::Vector3 FlowerPotFlyRotate(Engine::Vector3 v, float degrees)
{
    const float a = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

void FlowerPotFlyRegister(const Engine::TweenPtr& tween)
{
    if (M3TweenManager* manager = M3TweenManager::Instance())
        manager->AddTween(tween);
}
} // namespace

void FlowerPotFlyView::Load(M3GfxAnimation& potAnim, const Match3::Shelf::Slot& targetSlot, float duration)
{
    _potAnim = &potAnim;
    _targetSlot = &targetSlot;
    _duration = duration;
    _wrapper = WrapForFlight(*potAnim.Display());
    _jumpCoef = 1.0f;
    StartDeliveryTween();
    // Must follow StartDeliveryTween, which sets _jumpCoef. A 2 s flight starts its hop at 1.4 s
    // with coefficient 1 and at 1.7 s with 0.5; a flight shorter than the hop starts it at once.
    TileElementViews::ScheduleStep(std::max(0.0f, _duration - JUMP_TWEEN_TIME * _jumpCoef), _stepsToken,
                                   [this] { StartJumpTween(); });
}

void FlowerPotFlyView::StartDeliveryTween()
{
    const Engine::Vector3 s = _wrapper->GetTransform().LocalPosition();
    const Engine::Vector3 t = BoardView::GetLocalPosition(_targetSlot->cell->Pos(), 0.5f, 0.5f, s.z);
    _wrapperStartPos = s;
    _wrapperTargetPos = t;
    const Engine::Vector3 d = t - s;
    const float m = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Start and target may coincide; the zero vector then avoids a division by zero.
    const Engine::Vector3 n = m > 0.00001f ? d * (1.0f / m) : Engine::Vector3{};
    // An exact diagonal counts as sideways.
    if (std::abs(s.x - t.x) >= std::abs(s.y - t.y)) {
        // The control points lie a third of the way in from each end. A flight 4.48 long gives m1
        // of about 1.493, half the full magnitude, and so an angle of 22.5 degrees.
        const float m1 = m / 3.0f;
        const float a = m1 >= SIDE_FULL_ANGLE_MAGNITUDE ? SIDE_MAX_ANGLE
                                                        : m1 / SIDE_FULL_ANGLE_MAGNITUDE * SIDE_MAX_ANGLE;
        CreateDeliveryTween(n, -a, m1, a, m1, Engine::EEase::InOutQuad, 1.0f);
    } else if (t.y >= s.y) {
        // At 135 degrees the control points lie behind the start and beyond the target, both on
        // the same side, so the pot backs off before it rises.
        CreateDeliveryTween(n, VERTICAL_ANGLE, m * 0.5f, -VERTICAL_ANGLE, m * 0.5f, Engine::EEase::InOutQuad, 0.5f);
    } else {
        // The downward bow has a fixed size, however short the flight.
        CreateDeliveryTween(n, -VERTICAL_ANGLE, DOWN_MAGNITUDE, VERTICAL_ANGLE, DOWN_MAGNITUDE,
                            Engine::EEase::InOutSine, 0.5f);
    }
}

void FlowerPotFlyView::CreateDeliveryTween(Engine::Vector3 normVector, float angle1, float magnitude1, float angle2,
                                           float magnitude2, Engine::EEase ease, float jumpCoef)
{
    _jumpCoef = jumpCoef;
    _deliveryEase = ease;
    // Mostly vertical flights bow to a random side; the others away from their heading.
    if (normVector.x < -0.1f || (normVector.x < 0.1f && M3RandomUtil::Range(0.0f, 1.0f) < 0.5f)) {
        // Both angles change sign together, which mirrors the curve and keeps both control points
        // on one side. Sideways flights to the left and to the right thus both bow towards
        // negative y.
        angle1 = -angle1;
        angle2 = -angle2;
    }
    _bPath[0] = _wrapperTargetPos;
    _bPath[1] = _wrapperStartPos + FlowerPotFlyRotate(normVector, angle1) * magnitude1;
    _bPath[2] = _wrapperTargetPos + FlowerPotFlyRotate(normVector * -1.0f, angle2) * magnitude2;
    auto tween = FlowerPotFlyTweening::DOLocalPathDbg(
        &_wrapper->GetTransform(), "FlowerPotFlyView::CreateDeliveryTween",
        Engine::Path(Engine::EPathType::CubicBezier, std::vector<Engine::Vector3>(_bPath.begin(), _bPath.end()), 10), _duration);
    tween->SetEase(ease);
    FlowerPotFlyRegister(tween);
    _deliveryTween = tween;
}

void FlowerPotFlyView::StartJumpTween()
{
    // ClearForPool nulls the pot, so a step that comes after it does nothing.
    if (!_potAnim)
        return;
    const float k = _jumpCoef;
    // Height and time shrink together: coefficient 1 rises 2.1 in 0.36 s, coefficient 0.5 rises
    // 1.05 in 0.18 s.
    auto tween = FlowerPotFlyTweening::DOLocalMoveYDbg(_potAnim->Display(), "FlowerPotFlyView::StartJumpTween",
                                                       JUMP_HEIGHT * k, JUMP_TWEEN_TIME * JUMP_RISE_PART * k);
    tween->SetEase(Engine::EEase::InOutQuad);
    tween->OnComplete([this] { StartJumpTweenPhase2(); });
    FlowerPotFlyRegister(tween);
    _jumpTween = tween;
}

void FlowerPotFlyView::StartJumpTweenPhase2()
{
    if (!_potAnim)
        return;
    // The remaining 0.4 of the hop, 0.24 s at coefficient 1. Fall and shrink share it and end
    // together.
    const float fall = JUMP_TWEEN_TIME * (1.0f - JUMP_RISE_PART) * _jumpCoef;
    auto jump
        = FlowerPotFlyTweening::DOLocalMoveYDbg(_potAnim->Display(), "FlowerPotFlyView::StartJumpTweenPhase2 (1)", 0.0f, fall);
    jump->SetEase(Engine::EEase::InQuad);
    FlowerPotFlyRegister(jump);
    _jumpTween = jump;
    auto scale = FlowerPotFlyTweening::DOScaleDbg(_potAnim->Display(), "FlowerPotFlyView::StartJumpTweenPhase2 (2)",
                                                  JUMP_END_SCALE, fall);
    scale->SetEase(Engine::EEase::InQuad);
    FlowerPotFlyRegister(scale);
    _scaleTween = scale;
}

void FlowerPotFlyView::ClearForPool()
{
    // The tweens go first, as they move the pot and the wrapper given up below. Each pointer is
    // emptied before its kill, so a repeated call finds nothing to do.
    for (Engine::TweenPtr* tween : {&_jumpTween, &_scaleTween, &_deliveryTween})
        if (Engine::TweenPtr kill = std::exchange(*tween, nullptr); kill && kill->IsActive())
            kill->Kill();
    // The next flight schedules its hop under this new token, not under the last flight's.
    _stepsToken = std::make_shared<const bool>(true);
    if (M3GfxAnimation* pot = std::exchange(_potAnim, nullptr)) {
        // The fall leaves the pot at up to 0.6 of its size; its next user expects full scale.
        pot->Display()->SetLocalScale({1.0f, 1.0f, 1.0f});
        pot->Release();
    }
    // The pot hangs under the wrapper, so it has to be released before the wrapper is destroyed.
    if (Engine::GameObject* wrapper = std::exchange(_wrapper, nullptr))
        Engine::Object::Destroy(wrapper);
    _targetSlot = nullptr;
}

void FlowerPotFlyView::Release()
{
    // A view without a parent pool cleans up on the spot.
    if (_parentPool)
        _parentPool->PutInstance(this);
    else
        ClearForPool();
}

} // namespace Norvellan::Game
