/*
 * Flies the jet along a circle arc and then along a straight line that leaves the circle at a
 * tangent and ends on the target. Load takes over or fetches the animation and sets a first
 * heading; OnFlightStart plans the path from the current position and heading and joins the
 * juggler, and UpdateM3 then places the jet by the elapsed time. The stored rotation is the
 * heading in degrees less BEE_ANGLE_CORRECTION. ClearForPool leaves the juggler and releases the
 * animation, so Load has to run again before another flight.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetFlyProcessView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetFlightProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

namespace {

constexpr float JET_RAD_TO_DEG = 57.29577951308232f;

Engine::Vector2 JetCirclePoint(Engine::Vector2 centre, float radius, float angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// Whether the circle lies inside the page in play (y grows upward from its bottom).
bool JetCircleOnPage(Engine::Vector2 centre, float radius)
{
    const ProgressionMechView* progression = ProgressionMechView::CurrentInstance();
    if (!progression)
        return true;
    // page.y is the top edge: with y = 10 and height = 8 the whole circle has to lie between 2 and
    // 10.
    const Engine::Rect& page = progression->CurrentPageAreaRect();
    return centre.x - radius >= page.x && centre.x + radius <= page.x + page.width
           && centre.y + radius <= page.y && centre.y - radius >= page.y - page.height;
}

} // namespace

JetFlyProcessView::~JetFlyProcessView()
{
    LeaveJuggler();
}

// Adds or takes off one turn at most, so the input has to lie within a turn of the range 0 to
// PI_2; -90 degrees becomes 270.
float JetFlyProcessView::NormRadAngle(float angle)
{
    if (angle < 0.0f)
        angle += PI_2;
    else if (angle >= PI_2)
        angle -= PI_2;
    return angle;
}

void JetFlyProcessView::Load(Match3::JetFlightProcess& process, const Match3::JetMech& mech, M3GfxAnimation* jetAnim,
                             bool needKeepState)
{
    _mech = &mech;
    Engine::Transform* layer = BoosterFx::FlightLayer();
    if (!jetAnim) {
        // With no animation given, one comes from the jet graphics; without graphics or a flight
        // layer the load stops here, before _jetAnim is set.
        M3Gfx* gfx = BoosterFx::Gfx();
        if (!gfx || !gfx->mechs().jet || !layer)
            return;
        jetAnim = gfx->mechs().jet->GetElementNew(layer);
    }
    _jetAnim = jetAnim;
    Engine::Transform& bee = *_jetAnim->Display();
    if (layer)
        bee.SetParent(layer, true);
    if (const Match3::BoardCell* start = process.StartCell())
        bee.SetLocalPosition(BoardView::GetLocalPosition(*start, 0.5f, 0.5f));
    if (!needKeepState)
        _jetAnim->GotoAndStop("idle", 0.0f);
    if (Engine::GameObject* part = JetMechGfx::FlightPart(*_jetAnim))
        part->SetActive(true);
    // The vector is a heading of about 49.6 degrees, up and to the right, from which the first arc
    // starts.
    SetJetViewDirection({0.85f, 1.0f, 0.0f});
}

void JetFlyProcessView::SetJetViewDirection(Engine::Vector3 vector)
{
    SetBeeRotation(std::atan2(vector.y, vector.x) * JET_RAD_TO_DEG - BEE_ANGLE_CORRECTION);
}

void JetFlyProcessView::SetBeeRotation(float degrees)
{
    _beeRotation = degrees;
    if (_jetAnim)
        _jetAnim->Display()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

Engine::Vector2 JetFlyProcessView::BeePosition() const
{
    if (!_jetAnim)
        return {};
    const Engine::Vector3 p = _jetAnim->Display()->LocalPosition();
    return {p.x, p.y};
}

void JetFlyProcessView::OnFlightStart(Match3Core::GridPoint toPoint, int durationMs)
{
    // Planned before the early return, so a second start on a view already in the juggler just
    // replaces the path.
    MakeFlightToDestPoint(toPoint, static_cast<float>(durationMs));
    if (_isAddedToJuggler)
        return;
    M3Juggler* juggler = M3Juggler::Instance();
    if (!juggler || !juggler->IsActive())
        return;
    juggler->Add(this);
    _isAddedToJuggler = true;
    UpdateM3();
}

// Plans one turn: cwc is 1 for counter-clockwise and -1 for clockwise. Take a jet at (0, 0)
// heading 0 degrees, cwc 1, radius 1, target (-2, 1) and the circle on the page. The centre is (0,
// 1) and the start angle 270. The target is 2 away at 180 degrees, so end = 180 - (90 - 30) = 120,
// raised by a turn to 480. The sweep of 210 degrees is 3.67 long and the straight part 1.73, so a
// duration of 1000 splits into about 679 and 321.
JetFlyProcessView::FlightPlan JetFlyProcessView::GetFlightPlan(Engine::Vector2 beePos, float beeAngle,
                                                               Engine::Vector2 target, float flightDuration,
                                                               float cwc, float radius)
{
    FlightPlan plan;
    plan.cwc = cwc;
    plan.circleRadius = radius;
    plan.circleCenterPos = JetCirclePoint(beePos, radius, beeAngle + cwc * PI_DIV_2);
    if (!JetCircleOnPage(plan.circleCenterPos, radius)) {
        plan.circleRadius = radius * OFF_PAGE_RADIUS_FACTOR;
        // The centre is worked out again because the smaller circle must also pass through the
        // jet.
        plan.circleCenterPos = JetCirclePoint(beePos, plan.circleRadius, beeAngle + cwc * PI_DIV_2);
    }
    const float r = plan.circleRadius;
    plan.circleStartAngle = NormRadAngle(beeAngle - cwc * PI_DIV_2);
    const Engine::Vector2 v{target.x - plan.circleCenterPos.x, target.y - plan.circleCenterPos.y};
    const float g = std::sqrt(v.x * v.x + v.y * v.y);
    // A target inside the circle has no tangent, and asin below needs r / g to be at most 1.
    if (r > g)
        return plan;
    plan.isValid = true;
    float end = NormRadAngle(std::atan2(v.y, v.x)) - (PI_DIV_2 - std::asin(r / g)) * cwc;
    const float start = plan.circleStartAngle;
    // Every arc turns its own way and sweeps at least a quarter turn.
    if (cwc < 0.0f) {
        if (end > start)
            end -= PI_2;
        if (start - end < PI_DIV_2)
            end -= PI_2;
    } else {
        if (end < start)
            end += PI_2;
        if (end - start < PI_DIV_2)
            end += PI_2;
    }
    plan.circleEndAngle = end;
    plan.straightFromPos = JetCirclePoint(plan.circleCenterPos, r, end);
    const float arc = r * (end - start) * cwc;
    const float straight = std::hypot(target.x - plan.straightFromPos.x, target.y - plan.straightFromPos.y);
    const float total = arc + straight;
    // Time is shared out by length, so the speed is the same on both parts.
    plan.circleDuration = total > 0.0f ? arc / total * flightDuration : 0.0f;
    plan.straightDuration = total > 0.0f ? straight / total * flightDuration : flightDuration;
    return plan;
}

void JetFlyProcessView::MakeFlightToDestPoint(Match3Core::GridPoint destPoint, float flightDuration)
{
    _flightStartTime = _mech ? _mech->Api().LevelRoundPassedTime() : 0.0;
    const Engine::Vector3 target = BoardView::GetLocalPosition(destPoint);
    _flightTargetPos = {target.x, target.y};
    // Undoes the correction made in SetJetViewDirection to get the heading back, in radians.
    const float heading = NormRadAngle((_beeRotation + BEE_ANGLE_CORRECTION) / JET_RAD_TO_DEG);
    const FlightPlan a = GetFlightPlan(BeePosition(), heading, _flightTargetPos, flightDuration, -1.0f,
                                       M3RandomUtil::Range(minRadius, maxRadius));
    const FlightPlan b = GetFlightPlan(BeePosition(), heading, _flightTargetPos, flightDuration, 1.0f,
                                       M3RandomUtil::Range(minRadius, maxRadius));
    // The larger turn wins.
    const bool chooseA = a.isValid
                         && (!b.isValid
                             || std::abs(a.circleEndAngle - a.circleStartAngle)
                                    > std::abs(b.circleEndAngle - b.circleStartAngle));
    // An invalid plan loses to a valid one, and equal turns go to b.
    _currentFlightPlan = chooseA ? a : b;
    _flightIsDone = false;
    _needUpdateRotationForStraight = true;
}

void JetFlyProcessView::UpdateM3()
{
    if (_flightIsDone || !_jetAnim)
        return;
    const M3EngineUpdater* updater = M3EngineUpdater::Instance();
    const float t = updater ? static_cast<float>(updater->passedTime - _flightStartTime) : 0.0f;
    const FlightPlan& plan = _currentFlightPlan;
    Engine::Transform& bee = *_jetAnim->Display();
    if (t <= plan.circleDuration && plan.circleDuration > 0.0f) {
        const float angle = plan.circleStartAngle + t / plan.circleDuration * (plan.circleEndAngle - plan.circleStartAngle);
        const Engine::Vector2 p = JetCirclePoint(plan.circleCenterPos, plan.circleRadius, angle);
        bee.SetLocalPosition({p.x, p.y, 0.0f});
        // The heading on a circle is a quarter turn from the radius, on the side the jet is
        // turning to.
        SetBeeRotation(angle * JET_RAD_TO_DEG - BEE_ANGLE_CORRECTION + plan.cwc * 90.0f);
        return;
    }
    // The last step on the arc may fall short of its end, so the final heading is set once when
    // the straight part begins.
    if (_needUpdateRotationForStraight) {
        _needUpdateRotationForStraight = false;
        SetBeeRotation(plan.circleEndAngle * JET_RAD_TO_DEG - BEE_ANGLE_CORRECTION + plan.cwc * 90.0f);
    }
    // Capped at 1 so that a late step stops on the target and not beyond it.
    const float k = plan.straightDuration > 0.0f
                        ? std::min(1.0f, (t - plan.circleDuration) / plan.straightDuration)
                        : 1.0f;
    const Engine::Vector2 from = plan.straightFromPos;
    bee.SetLocalPosition({from.x + (_flightTargetPos.x - from.x) * k, from.y + (_flightTargetPos.y - from.y) * k, 0.0f});
    if (t >= plan.circleDuration + plan.straightDuration)
        _flightIsDone = true;
}

// Both ClearForPool and the destructor come here, and the flag lets only the first call after an
// Add reach the juggler.
void JetFlyProcessView::LeaveJuggler()
{
    if (!_isAddedToJuggler)
        return;
    _isAddedToJuggler = false;
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
        juggler->Remove(this);
}

void JetFlyProcessView::ClearForPool()
{
    LeaveJuggler();
    if (_jetAnim) {
        M3GfxAnimation* bee = _jetAnim;
        _jetAnim = nullptr;
        bee->Release();
    }
    _mech = nullptr;
    _flightIsDone = true;
}

void JetFlyProcessView::Dispose()
{
    ClearForPool();
}

void JetFlyProcessView::Release()
{
    if (_parentPool)
        _parentPool->PutInstance(this);
    else
        ClearForPool();
}

} // namespace Norvellan::Game
