#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/IM3Updatable.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// The damped wobble of a tile view's content: each axis of position and
// scale swings through rest, losing speed at every pass, until a swing would
// be too short to see.
class TileViewPulsator final : public IM3Updatable {
public:
    // One damped oscillating coordinate, in board units and seconds.
    class AxisData {
    public:
        // Impulses below 0.001 are ignored; one against the motion slows it.
        void AddImpulse(float v);
        void Update(float dt);
        void Reset();

        bool needUpdates = false;
        float pos = 0.0f;
        float Velocity() const { return _vel; }
        float Acceleration() const { return _acc; }
        float EndTime() const { return _endTime; }

    private:
        float _vel = 0.0f;
        float _acc = 0.0f;
        float _startPos = 0.0f;
        float _time = 0.0f;
        float _endTime = 0.0f;
    };

    explicit TileViewPulsator(Engine::Transform* targetDisplay) : _targetDisplay(targetDisplay) {}

    void AddImpulse(float impulseVelX, float impulseVelY, Engine::Vector3 offset);
    void AddScaleImpulse(float impulseVelX, float impulseVelY);
    void Reset();
    void ChangeTargetDisplay(Engine::Transform* target) { _targetDisplay = target; }
    // One frame of the given seconds.
    void Step(float dt);
    // One frame of the engine's frame time.
    void UpdateM3() override;

    const AxisData& XAxis() const { return _xAxisData; }
    const AxisData& YAxis() const { return _yAxisData; }
    const AxisData& XScaleAxis() const { return _xScaleAxisData; }
    const AxisData& YScaleAxis() const { return _yScaleAxisData; }

private:
    AxisData _xAxisData;
    AxisData _yAxisData;
    AxisData _xScaleAxisData;
    AxisData _yScaleAxisData;
    Engine::Transform* _targetDisplay;
    Engine::Vector3 _positionOffset;
};

} // namespace Norvellan::Game
