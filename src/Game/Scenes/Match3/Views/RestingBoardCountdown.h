#pragma once

namespace Norvellan::Game {

// The timing the hint and recommended-boost views share: nothing for an
// initial timeout after loading, then, while active, a countdown from each
// activation; once it has run out, every frame is due until deactivation.
class RestingBoardCountdown {
public:
    RestingBoardCountdown(float initialTimeout, float beforeShowDelay)
        : _initialTimeoutValue(initialTimeout), _beforeShowDelay(beforeShowDelay)
    {
    }

    void Load()
    {
        _isActive = false;
        _initialTimeout = _initialTimeoutValue;
    }
    // False when already active: the countdown is not restarted.
    bool Activate()
    {
        if (_isActive)
            return false;
        _isActive = true;
        _leftTimeTillShow = _beforeShowDelay;
        return true;
    }
    // False when it was not active.
    bool Deactivate()
    {
        if (!_isActive)
            return false;
        _isActive = false;
        return true;
    }
    // One frame of dt seconds; true when the view should show now.
    bool Step(float dt)
    {
        if (_initialTimeout > 0.0f) {
            _initialTimeout -= dt;
            return false;
        }
        if (!_isActive)
            return false;
        if (_leftTimeTillShow > 0.0f) {
            _leftTimeTillShow -= dt;
            return false;
        }
        return true;
    }
    bool IsActive() const { return _isActive; }

private:
    float _initialTimeoutValue;
    float _beforeShowDelay;
    bool _isActive = false;
    float _leftTimeTillShow = 0.0f;
    float _initialTimeout = 0.0f;
};

} // namespace Norvellan::Game
