#pragma once

namespace Norvellan::Match3 {

class StartBonusMech;

// Applies one start bonus; the mech retries it until it reports success.
class StartBonusController {
public:
    explicit StartBonusController(StartBonusMech& mech) : _mech(&mech) {}
    StartBonusController(const StartBonusController&) = delete;
    StartBonusController& operator=(const StartBonusController&) = delete;
    virtual ~StartBonusController() = default;

    // True when the bonus has been applied; false to be tried again later.
    virtual bool TryActivateBonus() = 0;
    virtual void Dispose() { _mech = nullptr; }

    bool isActivated = false;

protected:
    StartBonusMech* _mech;
};

} // namespace Norvellan::Match3
