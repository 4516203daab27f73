#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {
class BaseMechApi;
} // namespace Norvellan::Match3Core

namespace Norvellan::Match3 {

class IActivityAffectMech;
class ICellTileSlotOccupyMech;
class ICellsHidingMech;
class IDestabilizationReactMech;
class IFixTilesInCellAffectMech;
class IFixTilesInCellPossibilityReactMech;
class IHidingMech;
class IHinderingMech;
class IMoveTilesAtCellPossibilityReactMech;
class IProgressionReactMech;
class IStabilizableMech;
class IStabilizationReactMech;
class IStateInCellUpdatableMech;
class ITileExchangeListenMech;
class ITileFixReactMech;
class ITileGeneratingMech;
class ITileKillListenMech;
class ITileMovingListenMech;
class ITileSpawnOrReplaceAffectMech;
class ITileUnfixReactMech;

// When the mech API collects a hook's implementers. A list collected at Start
// reaches nobody while the level loads.
enum class HookMoment { LOAD, POST_LOAD, START };

// One row of the hook table: the interface, the moment its implementers are
// collected (in registry order) and, optionally, a stable sort by a "goes
// before" test, equal mechs keeping registry order.
template <class T, HookMoment Moment, bool (*GoesBefore)(const T&, const T&) = nullptr>
struct HookRow {
    using Interface = T;
    static constexpr HookMoment MOMENT = Moment;
    static constexpr auto GOES_BEFORE = GoesBefore;
};

// Highest priority first.
bool HasHigherFixReactPriority(const IFixTilesInCellPossibilityReactMech& a,
                               const IFixTilesInCellPossibilityReactMech& b);
// Lowest order first.
bool HasEarlierStabilizationReactOrder(const IStabilizationReactMech& a, const IStabilizationReactMech& b);
// The listeners that hear the page moves first: the notices stop at the first
// that does not. Most listen only so that the tiles are tracked, and a tile
// enters or leaves the page at every generation and kill.
bool HearsPageMovesFirst(const ITileMovingListenMech& a, const ITileMovingListenMech& b);

// The hook table: adding a hook interface is one row here.
using MechApiHookRows = std::tuple<
    HookRow<IFixTilesInCellAffectMech, HookMoment::LOAD>,
    HookRow<ITileSpawnOrReplaceAffectMech, HookMoment::LOAD>,
    HookRow<ICellTileSlotOccupyMech, HookMoment::LOAD>,
    HookRow<ITileExchangeListenMech, HookMoment::LOAD>,
    HookRow<ITileGeneratingMech, HookMoment::LOAD>,
    HookRow<IHidingMech, HookMoment::LOAD>,
    HookRow<IHinderingMech, HookMoment::LOAD>,
    HookRow<IActivityAffectMech, HookMoment::LOAD>,
    HookRow<ICellsHidingMech, HookMoment::POST_LOAD>,
    HookRow<ITileFixReactMech, HookMoment::START>,
    HookRow<ITileUnfixReactMech, HookMoment::START>,
    HookRow<ITileKillListenMech, HookMoment::START>,
    HookRow<IFixTilesInCellPossibilityReactMech, HookMoment::START, &HasHigherFixReactPriority>,
    HookRow<IMoveTilesAtCellPossibilityReactMech, HookMoment::START>,
    HookRow<IStabilizableMech, HookMoment::START>,
    HookRow<IStabilizationReactMech, HookMoment::START, &HasEarlierStabilizationReactOrder>,
    HookRow<IDestabilizationReactMech, HookMoment::START>,
    HookRow<IStateInCellUpdatableMech, HookMoment::START>,
    HookRow<IProgressionReactMech, HookMoment::START>,
    HookRow<ITileMovingListenMech, HookMoment::START, &HearsPageMovesFirst>>;

// The round mechs that implement each hook interface, one list per row of
// the table, looked up by interface.
class MechApiHooks {
public:
    // The implementers of T; empty before T's moment and after Clear.
    template <class T>
    const std::vector<T*>& Of() const
    {
        return std::get<std::vector<T*>>(_lists);
    }

    // Fills the lists of every row collected at that moment.
    void Collect(HookMoment moment, const Match3Core::BaseMechApi& api);
    // The lists keep their storage: the API is kept for many loads.
    void Clear()
    {
        std::apply([](auto&... lists) { (lists.clear(), ...); }, _lists);
    }

private:
    template <class TRows>
    struct ListsOf;
    template <class... TRows>
    struct ListsOf<std::tuple<TRows...>> {
        using Type = std::tuple<std::vector<typename TRows::Interface*>...>;
    };

    ListsOf<MechApiHookRows>::Type _lists;
};

} // namespace Norvellan::Match3
