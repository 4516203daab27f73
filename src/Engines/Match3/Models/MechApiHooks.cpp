/*
 * Fills the per-interface hook lists from the current round, one load moment at a time. Collect
 * walks the row table at compile time, and each row whose moment matches empties its list, refills
 * it from the round and, if it names an ordering test, sorts it. The ordering tests must be
 * strict, since the sort swaps neighbours for as long as the test holds.
 */
#include "Engines/Match3/Models/MechApiHooks.h"

#include "Engines/Match3/Models/Mechs/Hooks/IActivityAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellsHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IDestabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMoveTilesAtCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStateInCellUpdatableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileExchangeListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileUnfixReactMech.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"

#include <cstddef>
#include <utility>

namespace Norvellan::Match3 {

bool HasHigherFixReactPriority(const IFixTilesInCellPossibilityReactMech& a,
                               const IFixTilesInCellPossibilityReactMech& b)
{
    // Equal priorities compare false both ways, so such mechs are never swapped.
    return a.ReactOnFixTilesInCellAffectedPriority() > b.ReactOnFixTilesInCellAffectedPriority();
}

bool HasEarlierStabilizationReactOrder(const IStabilizationReactMech& a, const IStabilizationReactMech& b)
{
    return a.StabilizationReactOrder() < b.StabilizationReactOrder();
}

bool HearsPageMovesFirst(const ITileMovingListenMech& a, const ITileMovingListenMech& b)
{
    // Splits the list in two groups: answers of no, yes, no, yes become yes, yes, no, no, with
    // registry order kept inside each group. The answer is read only while sorting, so a later
    // change does not move a mech.
    return a.HearsPageMoves() && !b.HearsPageMoves();
}

namespace {

// With priorities 1, 3, 3 and highest first, the first 3 passes the 1, then the second 3 passes
// the 1 and stops behind its equal.
template <class TRow, class TLists>
void CollectRow(HookMoment moment, const Match3Core::BaseMechApi& api, TLists& lists)
{
    using T = typename TRow::Interface;
    // Returns before the clear, so collecting at START leaves the LOAD and POST_LOAD lists as they
    // were.
    if (TRow::MOMENT != moment)
        return;
    // Lookup by type compiles only if each interface has a single row.
    std::vector<T*>& list = std::get<std::vector<T*>>(lists);
    // Filled in place: the API and its lists are kept for many loads.
    list.clear();
    // Without a round the list stays empty and the sort has nothing to do.
    if (const Match3Core::BaseLevelRound* round = api.LevelRound())
        round->CollectMechsOfType(list);
    // A stable insertion sort: the lists hold a few mechs, and std::stable_sort
    // would take a buffer at every load.
    if constexpr (TRow::GOES_BEFORE != nullptr)
        for (std::size_t i = 1; i < list.size(); ++i)
            for (std::size_t j = i; j > 0 && TRow::GOES_BEFORE(*list[j], *list[j - 1]); --j)
                std::swap(list[j], list[j - 1]);
}

// The unnamed tuple pointer serves only to deduce the rows; it is null and never read.
template <class TLists, class... TRows>
void CollectRows(HookMoment moment, const Match3Core::BaseMechApi& api, TLists& lists, std::tuple<TRows...>*)
{
    (CollectRow<TRows>(moment, api, lists), ...);
}

} // namespace

void MechApiHooks::Collect(HookMoment moment, const Match3Core::BaseMechApi& api)
{
    CollectRows(moment, api, _lists, static_cast<MechApiHookRows*>(nullptr));
}

} // namespace Norvellan::Match3
