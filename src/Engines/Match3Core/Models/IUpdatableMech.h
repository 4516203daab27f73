#pragma once

namespace Norvellan::Match3Core {

class BaseLevelRound;

// A mech that takes the round's regular updates: one call every 10 ms of
// round time, always with passedTime = 10.
//
// A mech whose Update has nothing to do clears its flag and is not called;
// while no loaded mech has it set the round passes its regular stamps over
// without stopping there. The flag must be set again by whatever gives the
// mech work, before the next stamp the work is due at.
class IUpdatableMech {
public:
    virtual ~IUpdatableMech() = default;
    virtual void Update(int passedTime) = 0;

    bool NeedsRegularUpdate() const { return _needsRegularUpdate; }

protected:
    void SetNeedsRegularUpdate(bool needs)
    {
        if (needs == _needsRegularUpdate)
            return;
        _needsRegularUpdate = needs;
        if (_awakeCount)
            *_awakeCount += needs ? 1 : -1;
    }

private:
    friend class BaseLevelRound;
    bool _needsRegularUpdate = true;
    // The loaded round's count of mechs with the flag set, so that it need
    // not ask each of them at every stamp; none outside a load.
    int* _awakeCount = nullptr;
};

} // namespace Norvellan::Match3Core
