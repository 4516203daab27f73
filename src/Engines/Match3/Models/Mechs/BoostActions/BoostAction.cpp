/*
 * Wraps a booster's own start with the checks and bookkeeping shared by all boosters, and passes
 * tutorial questions on to the mech.
 */
#include "Engines/Match3/Models/Mechs/BoostActions/BoostAction.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"

namespace Norvellan::Match3 {

bool BoostAction::TryTriggerActionAtCells(std::span<const Match3Core::GridCell> poses)
{
    // All positions are tested before anything starts, so one closed cell out of two refuses the
    // whole action.
    for (const Match3Core::GridCell& pos : poses)
        if (!_mech.TestTriggerBoostActionAtCellAllowed(pos))
            return false;
    if (!TryTrigger(poses))
        return false;
    _mech.Api().OnAssistActionUsed();
    return true;
}

bool BoostAction::TestActionAllowedByTutorial() const
{
    return _mech.TestBoostActionAllowedByTutorial();
}

bool BoostAction::TestActionAllowedByTutorial(const Match3Core::GridCell& atPos) const
{
    return _mech.TestBoostActionAllowedByTutorial(atPos);
}

} // namespace Norvellan::Match3
