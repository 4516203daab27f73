#pragma once

#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"

#include <string>

namespace Norvellan::Match3 {
class JetFlightProcess;
class JetMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;

// Flies one bee along the legs of one flight, frame by frame: each leg an
// arc on a circle touching the bee's heading, then the tangent straight to
// the leg's point, at one speed, ending exactly when the model's leg ends.
class JetFlyProcessView final : public IM3Poolable, private IM3Updatable {
public:
    static constexpr float PI_2 = 6.2831854820251465f;
    static constexpr float PI_DIV_2 = 1.5707963705062866f;
    // The picture's zero rotation heads this many degrees above the x axis.
    static constexpr float BEE_ANGLE_CORRECTION = 54.5f;
    static constexpr float OFF_PAGE_RADIUS_FACTOR = 0.7f;
    static inline float minRadius = 1.12f;
    static inline float maxRadius = 2.24f;

    // A leg: an arc, then a straight line.
    struct FlightPlan {
        float circleStartAngle = 0.0f;
        float circleEndAngle = 0.0f;
        Engine::Vector2 circleCenterPos;
        float circleRadius = 0.0f;
        float circleDuration = 0.0f;
        // -1 clockwise, +1 counter-clockwise.
        float cwc = 0.0f;
        Engine::Vector2 straightFromPos;
        float straightDuration = 0.0f;
        bool isValid = false;
    };

    JetFlyProcessView() = default;
    JetFlyProcessView(const JetFlyProcessView&) = delete;
    JetFlyProcessView& operator=(const JetFlyProcessView&) = delete;
    ~JetFlyProcessView() override;

    // Takes the bee (a new one when none is given) to the start cell,
    // heading up and right.
    void Load(Match3::JetFlightProcess& process, const Match3::JetMech& mech, M3GfxAnimation* jetAnim, bool needKeepState);
    // durationMs of engine time to the board point.
    void OnFlightStart(Match3Core::GridPoint toPoint, int durationMs);
    void SetJetViewDirection(Engine::Vector3 vector);

    // A plan from the bee's position and heading (radians) to the target;
    // invalid when the target lies inside the circle.
    static FlightPlan GetFlightPlan(Engine::Vector2 beePos, float beeAngle, Engine::Vector2 target,
                                    float flightDuration, float cwc, float radius);
    static float NormRadAngle(float angle);

    M3GfxAnimation* JetAnim() const { return _jetAnim; }
    const FlightPlan& CurrentFlightPlan() const { return _currentFlightPlan; }
    bool FlightIsDone() const { return _flightIsDone; }
    bool IsAddedToJuggler() const { return _isAddedToJuggler; }

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override;
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "JetFlyProcessView"; }

    void UpdateM3() override;

private:
    void MakeFlightToDestPoint(Match3Core::GridPoint destPoint, float flightDuration);
    void SetBeeRotation(float degrees);
    Engine::Vector2 BeePosition() const;
    void LeaveJuggler();

    const Match3::JetMech* _mech = nullptr;
    M3GfxAnimation* _jetAnim = nullptr;
    bool _isAddedToJuggler = false;
    // Round milliseconds, as precise as the round's clock: a float would round
    // them to steps of many frames in a round open for days.
    double _flightStartTime = 0.0;
    Engine::Vector2 _flightTargetPos;
    bool _flightIsDone = true;
    bool _needUpdateRotationForStraight = false;
    float _beeRotation = 0.0f;
    FlightPlan _currentFlightPlan;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
};

} // namespace Norvellan::Game
