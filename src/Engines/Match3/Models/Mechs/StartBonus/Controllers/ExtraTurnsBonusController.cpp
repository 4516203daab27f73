/*
 * Adds the bonus's turns to the turn mech and reports success on the first try, with no condition
 * to wait for.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/ExtraTurnsBonusController.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

namespace Norvellan::Match3 {

bool ExtraTurnsBonusController::TryActivateBonus()
{
    // The count is read here, not at construction, so the bonus must still be alive.
    if (_turnMech && _bonus)
        _turnMech->AddExtraAvailableTurns(_bonus->ExtraTurnCount);
    return true;
}

void ExtraTurnsBonusController::Dispose()
{
    StartBonusController::Dispose();
    _bonus = nullptr;
    _turnMech = nullptr;
}

} // namespace Norvellan::Match3
