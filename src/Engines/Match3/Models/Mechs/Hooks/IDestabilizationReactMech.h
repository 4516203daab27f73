#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/CountedMark.h"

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
    bool HearsDestabilisation() const { return _hearsDestabilisation.IsRaised(); }

protected:
    void SetHearsDestabilisation(bool hears) { _hearsDestabilisation.Set(hears); }

private:
    friend class MechApiStabilityMonitor;
    // Counted by the started round, so that a notice with none up asks none
    // of them.
    CountedMark _hearsDestabilisation;
};

} // namespace Norvellan::Match3
