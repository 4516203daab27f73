/*
 * Runs the ticket tapes on the board and the scissors that cut them, and answers other mechs that
 * ask about covered cells. Control goes from a strong hit on scissors, through a flight to a free
 * cutting line, to the start of a cut and then to the tickets leaving. A line that has its
 * scissors but cannot be cut yet waits in the deferred list. The inline covered-cell checks read
 * one shared fact, the ticket pointer in BoardCell, which the tickets set and clear themselves.
 * The live scissors, their creation count, page limit and stability sit in one TileReceiverKit, to
 * which the hooks forward.
 */
#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/ILollipopAffectMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3/Models/Mechs/Ticket/ScissorsTile.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketTape.h"
#include "Engines/Match3/Models/Mechs/TileReceiverKit.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class ITicketMechListener;
class MatchMech;
class ScissorsTileGenerationSource;

// Ticket tapes over rows of cells, and scissors among the tiles. A ticket
// covers its cell: the tile there is out of matches, hits, swaps, shuffles
// and boosters, and nothing enters the cell. Scissors hit strongly fly to a
// free cutting line at one end of a tape (tapes in the seeded group order)
// and cut there: the tickets the cut separates leave 500 ms later, one goal
// step each. The generators make scissors up to the tapes' cutting lines.
class TicketMech final : public Match3Core::BaseApiMech<MechApi>,
                         public ITileOwnMech,
                         public ITileKillListenMech,
                         public IProgressionReactMech,
                         public ITileMovingListenMech,
                         public IGoalProvideMech,
                         public IStabilizableMech,
                         public IConveyorMovingAffectMech,
                         public ITileSpawnOrReplaceAffectMech,
                         public IRobotAffectMech,
                         public IParquetPassageAffectMech,
                         public IHinderingMech,
                         public ICellHitReactMech,
                         public IBoostTileTriggerActionBlockMech,
                         public IGloveAffectMech,
                         public IShuffleAffectMech,
                         public ILollipopAffectMech,
                         public ISpreadableElementSpawnAffectMech,
                         public INearbyPosActionStableAffectMech,
                         public IMultiCellObjectOwnMech,
                         public ICellLayerReportMech {
public:
    static constexpr int SCISSORS_TRANSFER_MIN_FLY_DURATION = 350;
    static constexpr int SCISSORS_TRANSFER_EXTRA_DURATION = 300;
    // In the terms of ReceiverFlight::Duration, 75 ms per cell plus 300 ms: four cells at r = 1
    // give 4 x 75 + 300 = 600 ms.
    static constexpr ReceiverFlight::Coefs SCISSORS_TRANSFER_COEFS = {75.0f, 300.0f};
    // From a cut's start to the freed tickets leaving.
    static constexpr int CUT_APPLY_DELAY = 500;
    static constexpr int GOAL_PRIORITY = 1;
    static constexpr int HIT_REACT_ORDER = -10;

    TicketMech();
    // Defined out of line, like the constructor, because ScissorsTileGenerationSource is only
    // forward declared here and the unique_ptr map needs the complete type to delete its values.
    ~TicketMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    // 144 without the goal, then 140 for more level scissors than cutting lines.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;
    // Asks for a new coloured tile on every call; nothing is looked up or kept for reuse, so call
    // it only when the tile will really be used.
    ScissorsTile& GetTileForGenerationSource(int colorId) { return CreateTile(true, colorId); }
    // One draw of the round's randomizer.
    int GetScissorsTransferDuration(ScissorsTile& scissors, const TicketTapeCuttingLine& line);

    // ---- ITileOwnMech ----
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    // The sub id of scissors is their colour id, the same key that _tileGenerationSourcesByColorId
    // uses.
    int GetOwnTileSubId(const Tile& ownTile) override { return ownTile.ColorId(); }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    // A strong real hit sends the scissors off.
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    // Leaves the marker untouched: for scissors there is no stop that a hit on another cell would
    // have to lift first.
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    // True without a look at the tile. A ticket above it is judged separately, by the cell query
    // WillHaveEffectOnCellStrongHit.
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    // The kit holds raw pointers, so it must hear of silent kills too, or its list would keep a
    // dead tile. It ignores tiles whose parent is another mech.
    void OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/) override { _scissors.OnBeforeTileKill(tileToKill); }
    // This and the next two hooks keep the kit's count of on-page scissors current; that count
    // decides whether there is room for more of them.
    void ReactOnProgressionPageChanged() override { _scissors.ReactOnProgressionPageChanged(); }
    void OnTileEnteredActivePage(Tile& enteredTile) override { _scissors.OnTileEnteredActivePage(enteredTile); }
    void OnTileLeftActivePage(Tile& leftTile) override { _scissors.OnTileLeftActivePage(leftTile); }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    // The goal argument can be ignored because a round holds at most one ticket goal. This is the
    // one inline caller that asks for the search as well.
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkTapeRemoval(marker, true); }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // The answer and both events come from the same kit object, so work that is not registered
    // there does not hold the round unstable.
    bool IsStable() const override { return _scissors.instability.IsStable(); }
    Engine::Event<>& HasBecomeStable() override { return _scissors.instability.HasBecomeStable(); }
    Engine::Event<>& HasBecomeUnstable() override { return _scissors.instability.HasBecomeUnstable(); }

    // ---- a covered cell keeps everyone out ----
    bool AllowsConveyorMoving(BoardCell& /*fromCell*/, BoardCell& toCell) override { return !HasTicketAtCell(toCell); }
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !HasTicketAtCell(cell); }
    // Only the destination is tested: a ticket over the robot's present cell does not refuse the
    // move here.
    bool AllowsRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell) override { return !HasTicketAtCell(toCell); }
    void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& /*fromCell*/,
                                              BoardCell& /*toCell*/) override
    {
        // The two cells are not passed on, since hitting the covered cell does not take its ticket
        // away. Tickets leave through cuts made by scissors, which may stand anywhere on the
        // board.
        MarkTapeRemoval(marker, false);
    }
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasTicketAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& /*targetCell*/) override
    {
        // As for the robot, the way to open the passage is to cut tapes, so the target cell plays
        // no part in the marking.
        MarkTapeRemoval(marker, false);
    }
    bool TestBlocksBoostTrigger(BoardCell& cell) override { return HasTicketAtCell(cell); }
    bool AllowsGloveSwapAtCell(BoardCell& cell) override { return !HasTicketAtCell(cell); }
    bool AllowsShuffleForTile(Tile& targetTile) override;
    bool AllowsLollipopColorizationAtCell(BoardCell& lollipopCell) override { return !HasTicketAtCell(lollipopCell); }
    bool AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        // The source cell is not asked, so this check does not stop an element under a ticket from
        // spreading out to an uncovered cell.
        return !HasTicketAtCell(toCell);
    }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        // One covered cell is enough to block the pair, whichever of the two it is.
        return HasTicketAtCell(cell1) || HasTicketAtCell(cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return HasTicketAtCell(targetCell); }

    // ---- hits: a ticket stops every hit before the tile ----
    int HitReactOrder() const override { return HIT_REACT_ORDER; }
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& /*targetCell*/,
                                                      Hit& /*hypoHit*/) override
    {
        MarkTapeRemoval(marker, false);
    }
    // False for every cell, because a hit alone never removes a ticket; this mech promises an
    // effect only for hits on its scissors.
    bool WillHaveEffectOnCellStrongHit(BoardCell& /*targetCell*/) override { return false; }
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override { MarkTapeRemoval(marker, false); }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override;
    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override;
    // A ticket's cell: level 1, over the covered tile.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    // A ticket counts as covering until OnRemove clears the pointer. During the delay between a
    // cut's start and its tickets leaving, the cell is therefore still closed.
    bool HasTicketAtCell(const BoardCell& cell) const { return cell.ticket != nullptr; }
    // Null for an uncovered cell.
    TicketTapeTicket* GetTicketAtCell(const BoardCell& cell) const { return cell.ticket; }
    // Every live scissors, in creation order.
    const std::vector<ScissorsTile*>& ScissorsList() const { return _scissors.tiles; }
    // The tapes that still have tickets, in target order.
    const std::vector<TicketTape*>& TicketTapes() const { return _ticketTapes; }
    // The live list, not a copy: starting a deferred cut can change it, so do not keep iterators
    // across such a call.
    const std::vector<TicketTapeCuttingLine*>& DeferredCuttingLines() const { return _deferredCuttingLines; }
    Goal* MainGoal() const { return _mainGoal; }
    // Progress against the creation budget. It counts scissors ever created, so it does not fall
    // when one is killed.
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _scissors.CreationProgress(); }

    Engine::Observers<ITicketMechListener> listeners;

private:
    ScissorsTile& CreateTile(bool hasColor, int colorId);
    // An untouched tape of n tickets has n - 1 lines, so tapes of 4 and 2 tickets offer 3 + 1 = 4.
    int AvailableCuttingLineSum() const;
    void KillScissors(ScissorsTile& scissors);
    // The line has to be an end of its tape's free run, which is what
    // TicketTape::ReserveCuttingLineForCut relies on.
    TicketTapeCuttingLine* GetNextTargetCuttingLine(bool onActivePageOnly);
    void FinishScissorsTransferProcess(TicketTapeCuttingLine& line);
    // A start can be refused: GetCutTickets yields no ticket while a neighbouring cut is under 200
    // ms old, and the line then has to wait.
    bool TryStartTicketTapeCut(TicketTapeCuttingLine& line);
    void TryStartDeferredCuts();
    // Either ticket may be null, as a cut can free one side only.
    void OnTicketTapeCut(TicketTapeCuttingLine& line, TicketTapeTicket* left, TicketTapeTicket* right);
    // Takes no cell, because the tapes are treated as a whole. The goal hook passes true for
    // withSearch; the robot, parquet, hit and hindrance hooks pass false.
    void MarkTapeRemoval(IJetHitCellMarker& marker, bool withSearch);

    std::map<int, std::unique_ptr<ScissorsTileGenerationSource>> _tileGenerationSourcesByColorId;
    // The kit keeps a reference to its owning mech, so this object must stay at one address for
    // its whole life.
    TileReceiverKit<ScissorsTile> _scissors;
    // Every tape of the level by idx; a state load may bring a removed one back.
    std::vector<std::unique_ptr<TicketTape>> _levelTapes;
    // Raw pointers into _levelTapes, which keeps an emptied tape alive so that its tickets and
    // lines stay valid for a later state load. By ReceiverGroupOrder, groups 0, 2, 1 come out as
    // 1, 2, 0, with the ungrouped tape last.
    std::vector<TicketTape*> _ticketTapes;
    // Lines whose scissors have landed but whose cut has not started, in arrival order.
    std::vector<TicketTapeCuttingLine*> _deferredCuttingLines;
    // These four pointers are null until they are set and are not owned here.
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    MatchMech* _matchMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
