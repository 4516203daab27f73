#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionReactMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

void BoostTileTriggerActionMech::Load(Match3Core::BaseLevel& /*level*/)
{
    _blockers = api->GetMechsOfType<IBoostTileTriggerActionBlockMech>();
    _reactors = api->GetMechsOfType<IBoostTileTriggerActionReactMech>();
    std::stable_sort(_reactors.begin(), _reactors.end(), [](const auto* a, const auto* b) {
        return a->BoostTriggerActionReactPriority() > b->BoostTriggerActionReactPriority();
    });
    _tutorialMech = api->FindMech<ITutorialMech>();
}

void BoostTileTriggerActionMech::Dispose()
{
    _blockers.clear();
    _reactors.clear();
    _tutorialMech = nullptr;
}

bool BoostTileTriggerActionMech::TryTrigger(const Match3Core::GridCell& pos)
{
    BoardCell* cell = api->GetBoardCell(pos);
    if (!cell || !cell->IsEnabled() || !api->IsPosOnCurrentActivePage(pos))
        return false;
    if (!CheckTriggerPossibleFast(*cell))
        return false;
    if (_tutorialMech && !_tutorialMech->TestAllowsDblTapAction(cell->Pos()))
        return false;
    for (IBoostTileTriggerActionReactMech* reactor : _reactors)
        if (reactor->TryPerformBoostTriggerAction(*cell))
            return true;
    return false;
}

bool BoostTileTriggerActionMech::TestPosIsGoodForTrigger(const Match3Core::GridCell& pos)
{
    BoardCell* cell = api->GetBoardCell(pos);
    if (!cell || !cell->IsEnabled() || !cell->fixedTile)
        return false;
    if (!dynamic_cast<IBoostTileMech*>(cell->fixedTile->ParentMech()))
        return false;
    return CheckTriggerPossibleFast(*cell);
}

bool BoostTileTriggerActionMech::CheckTriggerPossible(BoardCell& cell)
{
    return cell.IsEnabled() && CheckTriggerPossibleFast(cell);
}

bool BoostTileTriggerActionMech::CheckTriggerPossibleFast(BoardCell& cell)
{
    for (IBoostTileTriggerActionBlockMech* blocker : _blockers)
        if (blocker->TestBlocksBoostTrigger(cell))
            return false;
    return true;
}

} // namespace Norvellan::Match3
