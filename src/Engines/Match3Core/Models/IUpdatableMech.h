#pragma once

namespace Norvellan::Match3Core {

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
    void SetNeedsRegularUpdate(bool needs) { _needsRegularUpdate = needs; }

private:
    bool _needsRegularUpdate = true;
};

} // namespace Norvellan::Match3Core
