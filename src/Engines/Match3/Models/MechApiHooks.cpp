#include "Engines/Match3/Models/MechApiHooks.h"

#include "Engines/Match3/Models/Mechs/IActivityAffectMech.h"
#include "Engines/Match3/Models/Mechs/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/ICellsHidingMech.h"
#include "Engines/Match3/Models/Mechs/IDestabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/IMoveTilesAtCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/IStateInCellUpdatableMech.h"
#include "Engines/Match3/Models/Mechs/ITileExchangeListenMech.h"
#include "Engines/Match3/Models/Mechs/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/ITileUnfixReactMech.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"

#include <algorithm>
#include <type_traits>

namespace Norvellan::Match3 {

bool HasHigherFixReactPriority(const IFixTilesInCellPossibilityReactMech& a,
                               const IFixTilesInCellPossibilityReactMech& b)
{
    return a.ReactOnFixTilesInCellAffectedPriority() > b.ReactOnFixTilesInCellAffectedPriority();
}

bool HasEarlierStabilizationReactOrder(const IStabilizationReactMech& a, const IStabilizationReactMech& b)
{
    return a.StabilizationReactOrder() < b.StabilizationReactOrder();
}

namespace {

template <class TRow, class TLists>
void CollectRow(HookMoment moment, const Match3Core::BaseMechApi& api, TLists& lists)
{
    using T = typename TRow::Interface;
    if (TRow::MOMENT != moment)
        return;
    std::vector<T*>& list = std::get<std::vector<T*>>(lists);
    // Filled in place: the API and its lists are kept for many loads.
    list.clear();
    if (const Match3Core::BaseLevelRound* round = api.LevelRound())
        round->CollectMechsOfType(list);
    if constexpr (TRow::GOES_BEFORE != nullptr)
        std::stable_sort(list.begin(), list.end(), [](const T* a, const T* b) { return TRow::GOES_BEFORE(*a, *b); });
    // The page-move listeners that hear the moves go first, in registry
    // order: the notices stop at the first that does not. Most listen only so
    // that the tiles are tracked, and a tile enters or leaves the page at
    // every generation and kill.
    // In place (a stable partition would take a buffer each load).
    if constexpr (std::is_same_v<T, ITileMovingListenMech>) {
        auto hearersEnd = list.begin();
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->HearsPageMoves())
                std::rotate(hearersEnd++, it, it + 1);
    }
}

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
