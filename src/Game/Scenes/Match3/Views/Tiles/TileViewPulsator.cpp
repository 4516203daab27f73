/*
 * Moves each axis along a parabola that starts with an impulse and ends when it comes back to
 * rest, then starts a smaller one on the other side. Step advances the axes that need it and
 * writes the result to the target display, position and scale separately.
 */
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"

#include "App/Time.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

void TileViewPulsator::AxisData::AddImpulse(float v)
{
    if (v > -0.001f && v < 0.001f)
        return;
    // _vel is the speed at the start of the current swing, not the present one. An opposing
    // impulse is added to it; one in the same direction replaces it.
    if ((v < 0.0f && _vel > 0.0f) || (v > 0.0f && _vel < 0.0f))
        v = _vel + v;
    // Zero speed would make _acc zero, and the end time divides by it.
    if (v == 0.0f)
        return;
    _vel = v;
    _startPos = pos;
    _time = 0.0f;
    const float a = PulsatorSettings::Current().acc;
    const float towardsRest = pos > 0.0f ? -a : (pos < 0.0f ? a : (v > 0.0f ? -a : a));
    // Pull grows with speed, so a swing from rest lasts 2/a seconds whatever its impulse, and only
    // its height changes.
    _acc = towardsRest * std::fabs(v);
    const float root = std::sqrt(v * v - 2.0f * _acc * pos);
    // The later root of _startPos + _vel * t + _acc * t * t / 2 = 0, the moment of return to rest.
    _endTime = std::max((-v - root) / _acc, (root - v) / _acc);
    needUpdates = true;
}

void TileViewPulsator::AxisData::Update(float dt)
{
    _time += dt;
    // A long frame may pass several returns to rest: a swing's parabola read
    // past its end throws the content far off its cell.
    while (_time >= _endTime) {
        _startPos = 0.0f;
        _vel = (_vel + _acc * _endTime) * PulsatorSettings::Current().slowdownCoef;
        _acc = -_acc;
        _time -= _endTime;
        const float speed = std::fabs(_vel);
        // The pull keeps its size while speed drops, so each swing is shorter than the last if
        // slowdownCoef is below 1.
        _endTime = std::max((-_vel - speed) / _acc, (speed - _vel) / _acc);
        if (_endTime < 0.01f) {
            Reset();
            return;
        }
    }
    pos = _startPos + _vel * _time + _acc * _time * _time / 2.0f;
}

void TileViewPulsator::AxisData::Reset()
{
    pos = 0.0f;
    _vel = 0.0f;
    needUpdates = false;
}

void TileViewPulsator::AddImpulse(float impulseVelX, float impulseVelY, Engine::Vector3 offset)
{
    _xAxisData.AddImpulse(impulseVelX);
    _yAxisData.AddImpulse(impulseVelY);
    _positionOffset = offset;
}

void TileViewPulsator::AddScaleImpulse(float impulseVelX, float impulseVelY)
{
    _xScaleAxisData.AddImpulse(impulseVelX);
    _yScaleAxisData.AddImpulse(impulseVelY);
}

void TileViewPulsator::Reset()
{
    _xAxisData.Reset();
    _yAxisData.Reset();
    _xScaleAxisData.Reset();
    _yScaleAxisData.Reset();
}

void TileViewPulsator::Step(float dt)
{
    // Each pair is stepped before either is read, so both take this frame.
    const auto stepPair = [dt](AxisData& x, AxisData& y) {
        // Read before the updates: an axis that ends clears needUpdates, yet its final rest
        // position must still be written.
        const bool moved = x.needUpdates || y.needUpdates;
        if (x.needUpdates)
            x.Update(dt);
        if (y.needUpdates)
            y.Update(dt);
        return moved;
    };
    if (stepPair(_xAxisData, _yAxisData) && _targetDisplay)
        _targetDisplay->SetLocalPosition(
            {_xAxisData.pos + _positionOffset.x, _yAxisData.pos + _positionOffset.y, _positionOffset.z});
    if (stepPair(_xScaleAxisData, _yScaleAxisData) && _targetDisplay)
        _targetDisplay->SetLocalScale({1.0f + _xScaleAxisData.pos, 1.0f + _yScaleAxisData.pos, 1.0f});
}

void TileViewPulsator::UpdateM3()
{
    Step(Engine::Time::DeltaTime());
}

} // namespace Norvellan::Game
