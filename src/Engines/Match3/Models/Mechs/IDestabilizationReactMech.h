#pragma once

namespace Norvellan::Match3 {

class MechApiStabilityMonitor;

// Told whenever the board is set in motion.
class IDestabilizationReactMech {
public:
    virtual ~IDestabilizationReactMech() = default;
    virtual void HandleAllMechDestabilized() = 0;

    // Down while the mech has nothing to do when the board is set in motion:
    // the stability monitor does not tell it then. A mech that drops it
    // raises it again whenever its state may give it something to do.
    bool HearsDestabilisation() const { return _hearsDestabilisation; }

protected:
    void SetHearsDestabilisation(bool hears)
    {
        if (hears == _hearsDestabilisation)
            return;
        _hearsDestabilisation = hears;
        if (_hearingCount)
            *_hearingCount += hears ? 1 : -1;
    }

private:
    friend class MechApiStabilityMonitor;
    bool _hearsDestabilisation = true;
    // The started round's count of reactors with the mark up, so that a
    // notice with none up asks none of them; none outside a start.
    int* _hearingCount = nullptr;
};

} // namespace Norvellan::Match3
