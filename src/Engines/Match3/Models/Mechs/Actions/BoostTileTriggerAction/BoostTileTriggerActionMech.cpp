/*
 * Decides whether a tap on a cell may fire a booster and passes it to the first mech that accepts
 * it. Load collects the blockers and reactors and must run before any query, because empty lists
 * block nothing and accept nothing. TryTrigger then runs the full gate and dispatch, while the
 * test methods share its blocker check but fire nothing.
 */
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionReactMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMech.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"

#include <algorithm>

namespace Norvellan::Match3 {

namespace {

using BoostTileTriggerActionKeptLists = Match3Core::RoundKeptBuffers<BoostTileTriggerActionMech, std::vector<IBoostTileTriggerActionBlockMech*>,
                                               std::vector<IBoostTileTriggerActionReactMech*>>;

} // namespace

void BoostTileTriggerActionMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // Runs after the base Init because it needs the API pointer; Dispose gives the same two lists
    // back.
    BoostTileTriggerActionKeptLists::Take(api, _blockers, _reactors);
}

void BoostTileTriggerActionMech::Load(Match3Core::BaseLevel& /*level*/)
{
    Match3Core::CollectMechsOfType(*api, _blockers);
    Match3Core::CollectMechsOfType(*api, _reactors);
    // Sorted by falling priority, so 30 is asked before 20 and 20 before 10. The stable sort keeps
    // reactors of equal priority in the order they were collected.
    Match3Core::StableSortMechs(_reactors, [](const auto* a, const auto* b) {
        return a->BoostTriggerActionReactPriority() > b->BoostTriggerActionReactPriority();
    });
    _tutorialMech = api->FindMech<ITutorialMech>();
}

void BoostTileTriggerActionMech::Dispose()
{
    BoostTileTriggerActionKeptLists::Give(api, _blockers, _reactors);
    _tutorialMech = nullptr;
}

bool BoostTileTriggerActionMech::TryTrigger(const Match3Core::GridCell& pos)
{
    BoardCell* cell = api->GetBoardCell(pos);
    if (!cell || !cell->IsEnabled() || !api->IsPosOnCurrentActivePage(pos))
        return false;
    if (!CheckTriggerPossibleFast(*cell))
        return false;
    // Without a tutorial mech this gate is open.
    if (_tutorialMech && !_tutorialMech->TestAllowsDblTapAction(cell->Pos()))
        return false;
    // The first reactor that accepts uses up the tap; those after it are not asked.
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
    // A fixed tile alone is not enough: it must belong to a booster mech.
    if (!IBoostTileMech::OfTile(*api, *cell->fixedTile))
        return false;
    return CheckTriggerPossibleFast(*cell);
}

bool BoostTileTriggerActionMech::CheckTriggerPossible(BoardCell& cell)
{
    return cell.IsEnabled() && CheckTriggerPossibleFast(cell);
}

// Leaves out the enabled test, which the callers here have already made. One blocker is enough to
// refuse.
bool BoostTileTriggerActionMech::CheckTriggerPossibleFast(BoardCell& cell)
{
    for (IBoostTileTriggerActionBlockMech* blocker : _blockers)
        if (blocker->TestBlocksBoostTrigger(cell))
            return false;
    return true;
}

} // namespace Norvellan::Match3
