/*
 * Puts one robot step, from cell to cell, to two lists of mechs: the first can bar the step, the
 * second reports readiness and then reacts. Empty lists allow the step, count as ready and react
 * with false.
 */
#include "Engines/Match3/Models/Mechs/Robot/RobotStepMechs.h"

#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"

namespace Norvellan::Match3 {

bool RobotStepMechs::AllowsMove(BoardCell& fromCell, BoardCell& toCell, IRobotAffectMech** refusedBy) const
{
    for (IRobotAffectMech* mech : _affectMechs)
        if (!mech->AllowsRobotMove(fromCell, toCell)) {
            if (refusedBy)
                *refusedBy = mech;
            return false;
        }
    // Clears any mech left in the caller's pointer by an earlier refusal.
    if (refusedBy)
        *refusedBy = nullptr;
    return true;
}

bool RobotStepMechs::AreReactorsReady(BoardCell& fromCell, BoardCell& toCell) const
{
    for (IRobotReactMech* mech : _reactMechs)
        if (!mech->IsReadyToReactOnRobotMove(fromCell, toCell))
            return false;
    return true;
}

bool RobotStepMechs::React(BoardCell& fromCell, BoardCell& toCell) const
{
    bool reacted = false;
    // The call stands left of ||, so a reactor still runs after an earlier one returned true.
    for (IRobotReactMech* mech : _reactMechs)
        reacted = mech->ReactOnRobotMove(fromCell, toCell) || reacted;
    return reacted;
}

} // namespace Norvellan::Match3
