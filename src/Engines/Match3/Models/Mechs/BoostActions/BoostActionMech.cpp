/*
 * Owns the three booster actions and decides whether a use may start. A request passes the input
 * and page checks here, then goes to the chosen action, whose base class comes back to this mech
 * to test each cell. Only a use that really started is counted. Load must run first, as it creates
 * the actions and looks up the mechs they work with.
 */
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/BoostActions/HammerAction.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionAffectMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/MaulAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

BoostActionMech::BoostActionMech() = default;
// Defined here because destroying the unique_ptr members needs the full action types, which the
// header only forward declares.
BoostActionMech::~BoostActionMech() = default;

void BoostActionMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    // The tutorial and input mechs may be missing from a round; the tests below then treat their
    // part as allowed.
    _tutorialMech = api->FindMech<TutorialMech>();
    _inputMech = api->FindMech<InputMech>();
    auto* hitMech = api->FindMech<HitMech>();
    _hammerAction = std::make_unique<HammerAction>(*this, hitMech);
    _maulAction = std::make_unique<MaulAction>(*this, hitMech, api->FindMech<LineMech>());
    _gloveAction = std::make_unique<GloveAction>(*this, api->FindMech<SwapMech>(), api->GetMechsOfType<IGloveAffectMech>());
    _boostActionAffectMechs = api->GetMechsOfType<IBoostActionAffectMech>();
    successfulTriggerCountsByType.clear();
}

// The use counts are kept here and cleared by the next Load, so they can still be read after
// disposal.
void BoostActionMech::Dispose()
{
    _boostActionAffectMechs.clear();
    _tutorialMech = nullptr;
    _inputMech = nullptr;
    EndListeners(listeners);
}

bool BoostActionMech::TryTriggerBoostActionAtPos(BoostActionType type, std::span<const Match3Core::GridCell> poses)
{
    // The empty list is refused here because the loops over positions would let it through.
    if ((_inputMech && !_inputMech->IsInputEnabled()) || poses.empty())
        return false;
    // A glove use with its source on the page and its destination off it is refused as a whole.
    for (const Match3Core::GridCell& pos : poses)
        if (!api->IsPosOnCurrentActivePage(pos))
            return false;
    BoostAction* action = nullptr;
    switch (type) {
    case BoostActionType::Glove:
        action = _gloveAction.get();
        break;
    case BoostActionType::Maul:
        action = _maulAction.get();
        break;
    case BoostActionType::Hammer:
        action = _hammerAction.get();
        break;
    default:
        return false;
    }
    if (!action || !action->TryTriggerActionAtCells(poses))
        return false;
    // The map creates a missing entry as 0, so the first successful hammer use makes it 1; refused
    // uses leave no entry.
    ++successfulTriggerCountsByType[type];
    return true;
}

// Handles the glove's first cell alone and leaves the use counts untouched. Before Load there is
// no glove action and the answer is false.
bool BoostActionMech::TryTriggerGloveFirstCellAction(const Match3Core::GridCell& pos)
{
    return _gloveAction && _gloveAction->TryTriggerFirstCellAction(pos);
}

bool BoostActionMech::TestTriggerBoostActionAtCellAllowed(const Match3Core::GridCell& pos)
{
    BoardCell* cell = api->GetBoardCell(pos);
    // The null test has to stay first, since the other two read the cell.
    if (!cell || !cell->IsEnabled() || api->IsCellHidden(*cell))
        return false;
    // One objecting mech is enough to close the cell; with no such mechs in the round, all_of over
    // the empty list gives true.
    return std::all_of(_boostActionAffectMechs.begin(), _boostActionAffectMechs.end(),
                       [&pos](IBoostActionAffectMech* affectMech) {
                           return affectMech->TestAllowTriggerBoostActionAtCell(pos);
                       });
}

// Without a tutorial mech every booster is allowed.
bool BoostActionMech::TestBoostActionAllowedByTutorial() const
{
    return !_tutorialMech || _tutorialMech->TestAllowsBoostAction();
}

bool BoostActionMech::TestBoostActionAllowedByTutorial(const Match3Core::GridCell& atPos) const
{
    return !_tutorialMech || _tutorialMech->TestAllowsBoostAction(atPos);
}

} // namespace Norvellan::Match3
