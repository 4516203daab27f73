/*
 * Applies the double jet bonus by switching the jet mech over and then telling the listeners. Only
 * an unfinished tutorial makes it report false; a missing jet mech or an empty listener list just
 * skips its own step.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/DoubleJetBonusController.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/IStartBonusMechListener.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

namespace Norvellan::Match3 {

bool DoubleJetBonusController::TryActivateBonus()
{
    // Checked before anything changes, so a refused attempt has no effect to undo.
    if (_tutorialMech && !_tutorialMech->isDone)
        return false;
    if (_jetMech)
        _jetMech->SetDoubleSpawn();
    if (_mech && !_mech->listeners.Empty())
        _mech->listeners.Notify(&IStartBonusMechListener::OnDoubleJetFlightActivate);
    return true;
}

void DoubleJetBonusController::Dispose()
{
    StartBonusController::Dispose();
    _tutorialMech = nullptr;
    _jetMech = nullptr;
}

} // namespace Norvellan::Match3
