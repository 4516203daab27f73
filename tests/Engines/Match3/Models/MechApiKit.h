/*
 * Builds whole level rounds around scripted mechs, so that a test can act on a real MechApi and
 * compare the resulting lines in order. MechSpecs go into KitEngine, which turns them into
 * descriptors; KitWorld owns that engine with one level, and AddRound loads a LevelRound holding a
 * fresh MechApi. After loading, a test reaches in through ApiOf, MechOf and CellOf, and steers the
 * fakes through their public fields, callbacks and setters. The journal belongs to the test and is
 * held by raw pointer or reference, so it has to outlive the world and any listener writing to it.
 */
#pragma once

// Rounds on the game's MechApi with small fake mechs: each fake implements one
// hook or core-mech interface and writes what it is told to a shared journal
// as "<mech name>.<call>", so a test reads the fan-out order directly.

#include "Core/Log.h"
#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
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
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixStateReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Painter/IPainterMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMech.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputMech.h"
#include "Engines/Match3Core/Models/RoundTestKit.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::Api {

using Match3Core::BaseMech;
using Match3Core::BaseMechState;
using Match3Core::GridCell;
using Match3Core::GridRect;
using Journal = std::vector<std::string>;

// Several hooks pass a cell pointer that may be null. The word "null" keeps such a call visible in
// the journal, as in "unfixed(5,null)".
inline std::string CellText(const BoardCell* cell)
{
    return cell ? cell->ToString() : "null";
}

// ---- Tiles ----

class KitTileState final : public TileState {};

// Adds no data to Tile, so the save and load hooks have nothing to do and the state object exists
// only because one must be created.
class KitTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<KitTileState>(); }
    void Perform2SaveState(TileState&) override {}
    void Perform2LoadState(const TileState&) override {}
};

// Another kind, to be refused where a KitTile is asked for.
class OtherTile final : public Tile {
protected:
    // Shares KitTileState with KitTile, so the state's type does not tell the two kinds apart;
    // only the tile's C++ type and its pool do.
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<KitTileState>(); }
    void Perform2SaveState(TileState&) override {}
    void Perform2LoadState(const TileState&) override {}
};

using KitTilePool = Match3Core::M3Pool<KitTile, Match3Core::BaseTile>;
using OtherTilePool = Match3Core::M3Pool<OtherTile, Match3Core::BaseTile>;

// Creates the tile without placing it. Whether it has a colour is derived from the id: colorId 3
// gives a tile with colour 3, while 0 or a negative id gives one without colour. A null owner
// means that no mech is named as its owner.
inline KitTile& NewTile(MechApi& api, int colorId, BaseMech* owner = nullptr)
{
    return api.CreateTile<KitTile>(owner, api.RoundShared<KitTilePool>(8), true, colorId > 0, colorId);
}

// A new tile on the board, fixed in the cell.
inline KitTile& PlaceTile(MechApi& api, BoardCell& cell, int colorId, BaseMech* owner = nullptr,
                          bool ignoreNotification = true)
{
    // The tile joins the board before it is fixed in a cell. ignoreNotification is handed on to
    // FixTileInCell and is true by default, so a test that is about fix notifications has to pass
    // false.
    KitTile& tile = NewTile(api, colorId, owner);
    api.AddTileOnBoard(tile);
    api.FixTileInCell(tile, cell, ignoreNotification);
    return tile;
}

// ---- Mechs ----

class KitMech : public Match3Core::BaseApiMech<MechApi> {
public:
    // The journal is borrowed, not owned, and may be null for a fake whose calls do not matter;
    // Note then writes nothing.
    explicit KitMech(Journal* journal) : _journal(journal) {}

    void Dispose() override {}
    // The fakes carry no saved state: this returns null, and SaveState and LoadState do nothing.
    // Values a test sets on a fake, such as a page index or a stability flag, are therefore not
    // rolled back when a round state is loaded.
    std::unique_ptr<BaseMechState> CreateState() override { return nullptr; }
    void SaveState(BaseMechState&) override {}
    void LoadState(const BaseMechState&) override {}

    // Dereferences the base class's api pointer without a check, so it may be used only once that
    // is set. The Load overrides below call KitMech::Load first for this reason.
    MechApi& Api() const { return *api; }

protected:
    // Prefixes the line with the mech's name: a mech named "a" noting "react" adds "a.react". Two
    // fakes of one class can be told apart only if their specs have different names.
    void Note(const std::string& line) const
    {
        if (_journal)
            _journal->push_back(std::string(Name()) + "." + line);
    }

private:
    Journal* _journal;
};

class KitInputMech final : public Match3Core::BaseInputMech<MechApi> {
protected:
    // Reports success for whatever action it gets and does nothing with it.
    bool TryPerformExecuteAction(Match3Core::BaseInputAction&) override { return true; }
};

class KitStabilizable final : public KitMech, public IStabilizableMech {
public:
    using KitMech::KitMech;
    // Raises its unstable signal as gravity does: the monitor told straight.
    KitStabilizable(Journal* journal, bool tellsMonitorStraight) : KitMech(journal)
    {
        // Passing false gives the same mech as the inherited constructor that takes only a
        // journal.
        if (tellsMonitorStraight)
            TellMonitorStraight();
    }
    bool IsStable() const override { return _isStable; }
    Engine::Event<>& HasBecomeStable() override { return _stable; }
    Engine::Event<>& HasBecomeUnstable() override { return _unstable; }
    // The flag changes before the signal goes out, so a subscriber that asks IsStable from its
    // handler sees the new value. Repeats are not filtered: SetStable(true) twice raises the
    // stable event twice. The unstable side goes through RaiseUnstable instead of raising the
    // event itself.
    void SetStable(bool isStable)
    {
        _isStable = isStable;
        if (isStable)
            _stable.Raise();
        else
            RaiseUnstable(_unstable);
    }
    // Adds up both events, so one party listening to both counts as 2. A test can use it to see
    // that subscriptions are dropped again.
    std::size_t SubscriberCount() const { return _stable.Count() + _unstable.Count(); }

private:
    bool _isStable = true;
    Engine::Event<> _stable;
    Engine::Event<> _unstable;
};

class KitStabilizationReactor final : public KitMech, public IStabilizationReactMech {
public:
    // The order is a constructor argument because it has to be known as soon as the mech exists;
    // it is fixed for the mech's lifetime.
    KitStabilizationReactor(Journal* journal, int order) : KitMech(journal), _order(order) {}
    int StabilizationReactOrder() const override { return _order; }
    void ReactOnSystemStabilization() override
    {
        // The note comes before the callback, so whatever the callback sets off is journalled
        // after "react". The other fakes that have such callbacks keep the same order.
        Note("react");
        if (onReact)
            onReact();
    }
    // Optional, and checked before the call. It is not a constructor argument, so a test normally
    // sets it on the loaded mech that MechOf returns.
    std::function<void()> onReact;

private:
    int _order;
};

class KitDestabilizationReactor final : public KitMech, public IDestabilizationReactMech {
public:
    using KitMech::KitMech;
    void HandleAllMechDestabilized() override { Note("destabilized"); }
    // Gives tests a public switch for the base's hearing flag, so it can be flipped in the middle
    // of a round.
    void SetHears(bool hears) { SetHearsDestabilisation(hears); }
};

class KitFixReactor final : public KitMech, public ITileFixStateReactMech {
public:
    using KitMech::KitMech;
    void OnTileFixedInCell(Tile& tile, BoardCell& cell) override
    {
        Note("fixed(" + std::to_string(tile.Id()) + "," + CellText(&cell) + ")");
        if (onFixed)
            onFixed(tile, cell);
    }
    // The cell is a pointer here but a reference in OnTileFixedInCell: a tile can be reported as
    // unfixed with no cell, and the onUnfixed callback must be ready for null as well.
    void OnTileUnfixedFromCell(Tile& tile, BoardCell* cell) override
    {
        Note("unfixed(" + std::to_string(tile.Id()) + "," + CellText(cell) + ")");
        if (onUnfixed)
            onUnfixed(tile, cell);
    }
    std::function<void(Tile&, BoardCell&)> onFixed;
    std::function<void(Tile&, BoardCell*)> onUnfixed;
};

// Hear only one of the two: the API calls each on its own list.
class KitFixOnlyReactor final : public KitMech, public ITileFixReactMech {
public:
    using KitMech::KitMech;
    void OnTileFixedInCell(Tile& tile, BoardCell& cell) override
    {
        Note("fixed(" + std::to_string(tile.Id()) + "," + CellText(&cell) + ")");
    }
};

class KitUnfixOnlyReactor final : public KitMech, public ITileUnfixReactMech {
public:
    using KitMech::KitMech;
    void OnTileUnfixedFromCell(Tile& tile, BoardCell* cell) override
    {
        Note("unfixed(" + std::to_string(tile.Id()) + "," + CellText(cell) + ")");
    }
};

class KitKillListener final : public KitMech, public ITileKillListenMech {
public:
    using KitMech::KitMech;
    // Reads isOnBoard at the moment of the call, which shows whether the tile was still on the
    // board when listeners were told. A silent kill of tile 7 while on the board gives
    // "kill(7,silent,onBoard)"; a plain kill off the board gives "kill(7)".
    void OnBeforeTileKill(Tile& tile, bool isSilent) override
    {
        Note("kill(" + std::to_string(tile.Id()) + (isSilent ? ",silent" : "") + (tile.isOnBoard ? ",onBoard" : "")
             + ")");
    }
};

class KitFixPossibilityReactor final : public KitMech, public IFixTilesInCellPossibilityReactMech {
public:
    // Give several of these different priorities and the journal shows the order in which the API
    // went through them.
    KitFixPossibilityReactor(Journal* journal, int priority) : KitMech(journal), _priority(priority) {}
    int ReactOnFixTilesInCellAffectedPriority() const override { return _priority; }
    void ReactOnFixTilesInCellAffected(BoardCell& cell) override
    {
        Note("fixPossible" + CellText(&cell));
        if (onReact)
            onReact(cell);
    }
    std::function<void(BoardCell&)> onReact;

private:
    int _priority;
};

class KitMovePossibilityReactor final : public KitMech, public IMoveTilesAtCellPossibilityReactMech {
public:
    using KitMech::KitMech;
    void ReactOnTileMovingAtCellAffected(BoardCell& cell) override
    {
        Note("movePossible" + CellText(&cell));
        if (onReact)
            onReact(cell);
    }
    // Noted under its own word so that the two calls can be told apart. It does not run onReact,
    // so a callback fires once even if both calls arrive for a cell.
    void ReactOnTileMovingAtCellAffectedEx(BoardCell& cell) override { Note("movePossibleEx" + CellText(&cell)); }
    std::function<void(BoardCell&)> onReact;
};

// Implements both the gravity interface and the general cell update hook, so a single object can
// be reached by either path. The cell text follows the word with no separator, and a null cell
// reads "fromnull" or "updatenull".
class KitGravity final : public KitMech, public IGravityMech, public IStateInCellUpdatableMech {
public:
    using KitMech::KitMech;
    void ReactOnTileMovingAffected(Tile& tile) override { Note("tileMoving(" + std::to_string(tile.Id()) + ")"); }
    void ReactOnMovingFromCellAffected(BoardCell* cell) override { Note("from" + CellText(cell)); }
    void ReactOnMovingToCellAffected(BoardCell& cell) override { Note("to" + CellText(&cell)); }
    void UpdateStateInCell(BoardCell* cell) override { Note("update" + CellText(cell)); }
    void ResolveRoutesForCell(BoardCell& cell) override { Note("resolve" + CellText(&cell)); }
    void RefreshTilePos(Tile& tile) override { Note("refresh(" + std::to_string(tile.Id()) + ")"); }
};

// Writes the same "update" text as KitGravity, so only the mech name in front shows which of them
// was told.
class KitCellUpdater final : public KitMech, public IStateInCellUpdatableMech {
public:
    using KitMech::KitMech;
    void UpdateStateInCell(BoardCell* cell) override { Note("update" + CellText(cell)); }
};

class KitPipe final : public KitMech, public IPipeMech {
public:
    using KitMech::KitMech;
    void OnGravityRouteAffected(BoardCell& cell) override { Note("route" + CellText(&cell)); }
};

class KitProgression final : public KitMech, public IProgressionMech {
public:
    // Needs at least one page, since the index starts at 0 and CurrentPageArea reads that entry.
    KitProgression(Journal* journal, std::vector<GridRect> pages) : KitMech(journal), _pages(std::move(pages)) {}
    int CurrentPageIndex() const override { return _index; }
    // Uses at(), so an index outside the list throws std::out_of_range. A negative index becomes a
    // huge unsigned value in the cast and throws too.
    GridRect CurrentPageArea() const override { return _pages.at(static_cast<std::size_t>(_index)); }
    const std::vector<GridRect>& Pages() const override { return _pages; }
    Engine::Event<>& CurrentPageChange() override { return _pageChange; }
    // The index moves before the event is raised, so handlers that ask for CurrentPageArea already
    // get the new page. The event is raised even when the index stays the same. The index has to
    // be a valid position in the page list.
    void SwitchTo(int index)
    {
        _index = index;
        _pageChange.Raise();
    }

private:
    std::vector<GridRect> _pages;
    int _index = 0;
    Engine::Event<> _pageChange;
};

class KitProgressionReactor final : public KitMech, public IProgressionReactMech {
public:
    using KitMech::KitMech;
    void ReactOnProgressionPageChanged() override
    {
        // Notes how many cells the API counts on the active page at this very moment, not just
        // that it was called. With 8 cells on the new page the line ends in "pageChanged(8)"; the
        // old page's count would mean the reactor was told before the API had switched.
        Note("pageChanged(" + std::to_string(Api().ActivePageBoardCells().Count()) + ")");
    }
};

class KitMatch final : public KitMech, public IMatchMech {
public:
    using KitMech::KitMech;
    void TryDetectMatchInCells(const MechApi::CellSet& cells) override
    {
        // Cells are appended in the iteration order of the set, with no separator, and an empty
        // set leaves just "match". Expected text has to follow that order.
        std::string text = "match";
        for (const BoardCell* cell : cells)
            text += CellText(cell);
        Note(text);
    }
};

// A jam or hollow: hides the cells the test lists.
class KitCellsHider final : public KitMech, public ICellsHidingMech {
public:
    // Takes grid positions, not cell pointers, because the mech is constructed before a test can
    // get at the round's cells.
    KitCellsHider(Journal* journal, std::vector<GridCell> hidden) : KitMech(journal), _hidden(std::move(hidden)) {}
    Engine::Event<BoardCell&>& CellHideEvent() override { return _hide; }
    Engine::Event<BoardCell&>& CellUnhideEvent() override { return _unhide; }
    std::vector<BoardCell*> EnumerateHiddenCells() override
    {
        std::vector<BoardCell*> cells;
        // Positions are looked up on each call. GetBoardCell can return null, so the list should
        // name only cells that exist in the level.
        for (const GridCell& pos : _hidden)
            cells.push_back(Api().GetBoardCell(pos));
        return cells;
    }
    // Only raises the event; the list behind EnumerateHiddenCells does not change. A test that
    // needs the two to agree has to choose its positions accordingly.
    void Hide(BoardCell& cell) { _hide.Raise(cell); }
    void Unhide(BoardCell& cell) { _unhide.Raise(cell); }
    std::size_t SubscriberCount() const { return _hide.Count() + _unhide.Count(); }

private:
    std::vector<GridCell> _hidden;
    Engine::Event<BoardCell&> _hide;
    Engine::Event<BoardCell&> _unhide;
};

// A cover (blanket or wallpaper) over a set of cells: hides their tile slots.
class KitCover final : public KitMech, public IHidingMech, public IBlanketMech {
public:
    using KitMech::KitMech;
    // Compares addresses, so coveredCells must hold cells of the same round: a cell at the same
    // position in another round does not match.
    bool HidesTileSlotAtCell(BoardCell& cell) override
    {
        for (const BoardCell* covered : coveredCells)
            if (covered == &cell)
                return true;
        return false;
    }
    void MarkJetHitCellsForPossibleTileSlotUnhides(IJetHitCellMarker&) override { Note("markUnhides"); }
    std::vector<BoardCell*> EnumerateBlanketCells() const override { return coveredCells; }
    // Starts empty, which covers nothing. Cell pointers exist only after the board does, so a test
    // fills this in once it can look cells up.
    std::vector<BoardCell*> coveredCells;
};

class KitHinderer final : public KitMech, public IHinderingMech {
public:
    using KitMech::KitMech;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker&) override { Note("markHindrance"); }
    // Says no for every cell, so this fake takes part in marking only.
    bool WillDamageHindranceOnStrongCellHit(BoardCell&) override { return false; }
};

class KitTileMovingListener final : public KitMech, public ITileMovingListenMech {
public:
    using KitMech::KitMech;
    void OnTileEnteredActivePage(Tile& tile) override { Note("enter(" + std::to_string(tile.Id()) + ")"); }
    void OnTileLeftActivePage(Tile& tile) override { Note("leave(" + std::to_string(tile.Id()) + ")"); }
};

class KitExchangeListener final : public KitMech, public ITileExchangeListenMech {
public:
    using KitMech::KitMech;
    void OnTileExchanged(Tile& srcTile, Tile& destTile) override
    {
        Note("exchanged(" + std::to_string(srcTile.Id()) + "," + std::to_string(destTile.Id()) + ")");
    }
};

// Three questions share the one allows flag, so a test cannot refuse spawning while still allowing
// fixes. Only the fix question is noted; the spawn and activity questions leave no trace in the
// journal.
class KitFixAffect final : public KitMech, public IFixTilesInCellAffectMech, public ITileSpawnOrReplaceAffectMech,
                           public IActivityAffectMech {
public:
    using KitMech::KitMech;
    bool AllowsFixTilesInCell(BoardCell& cell) override
    {
        Note("allowsFix" + CellText(&cell));
        return allows;
    }
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell&) override { return allows; }
    bool AllowsActivityAtCell(BoardCell&) override { return allows; }
    // Sets the base's flag for whether this mech may refuse fixes at all. It is independent of
    // allows, so both can be combined freely, for example may-refuse off with allows false.
    void SetMayRefuse(bool mayRefuse) { SetMayRefuseFixTiles(mayRefuse); }
    bool allows = true;
};

class KitSlotOccupier final : public KitMech, public ICellTileSlotOccupyMech {
public:
    using KitMech::KitMech;
    // The default null matches no cell, as the address of a reference is not null.
    bool OccupiesCellTileSlot(BoardCell& cell) override { return &cell == occupied; }
    void UnoccupyCellTileSlot(BoardCell&) override {}
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker&, BoardCell&) override {}
    BoardCell* occupied = nullptr;
};

class KitTileGenerator final : public KitMech, public ITileGeneratingMech {
public:
    using KitMech::KitMech;
    // The answer is a plain field, so a test can stage a failing post-load. The default 0 is also
    // what AddRound takes as success for the load as a whole.
    int TryPostLoad(Match3Core::BaseLevel&) override { return postLoadAnswer; }
    // The notes spell the question as before: the parent id, then the range.
    static std::string Args(int parentId, const std::optional<SubIdRange>& subIds)
    {
        // Parent 5 without a range gives "5". With a range of initial 10, count 3 and step 2 it
        // gives "5,10,3,2".
        std::string text = std::to_string(parentId);
        if (subIds)
            text += "," + std::to_string(subIds->initial) + "," + std::to_string(subIds->count) + ","
                    + std::to_string(subIds->step);
        return text;
    }
    // The two rectangles are left out of the note, so a test cannot check them through the
    // journal.
    bool AllowsProgressionPageSwitchByTileGeneration(int parentId, const GridRect&, const GridRect&,
                                                     const std::optional<SubIdRange>& subIds) override
    {
        Note("allowsSwitch(" + Args(parentId, subIds) + ")");
        return allowsSwitch;
    }
    void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker&, int parentId,
                                                 const std::optional<SubIdRange>& subIds) override
    {
        Note("markVisible(" + Args(parentId, subIds) + ")");
    }
    void MarkJetHitCellsForPossibleTileGeneration(IJetHitCellMarker&, int parentId,
                                                  const std::optional<SubIdRange>& subIds, bool bubble) override
    {
        // The bubble flag comes after the range: parent 5 with range 10, 3, 2 and bubble set reads
        // "markPossible(5,10,3,2,bubble)".
        Note("markPossible(" + Args(parentId, subIds) + (bubble ? ",bubble" : "") + ")");
    }
    bool allowsSwitch = true;
    int postLoadAnswer = 0;
};

class KitPainter final : public KitMech, public IPainterMech {
public:
    using KitMech::KitMech;
    void OnTileCreated(Tile& tile) override
    {
        // Shows the flags as they stand when the painter is told, so they must be set on the tile
        // before that call. Tile 4 with both flags reads "created(4,colorType,hasColor)".
        Note("created(" + std::to_string(tile.Id()) + (tile.isColorType ? ",colorType" : "")
             + (tile.hasColor ? ",hasColor" : "") + ")");
    }
};

class KitGoals final : public KitMech, public IGoalMech {
public:
    using KitMech::KitMech;
    void ForceAllGoalsCompleteForDebug() override { Note("forceComplete"); }
    Goal* TryFindLastGoalWithOneProgressStepLeft() override { return lastGoal; }
    // Borrowed from the test; null is the answer for no such goal.
    Goal* lastGoal = nullptr;
};

class KitTurns final : public KitMech, public ITurnMech {
public:
    using KitMech::KitMech;
    void ForceSpendAllTurnsForDebug() override { Note("spendAll"); }
};

class KitFinish final : public KitMech, public IFinishMech {
public:
    using KitMech::KitMech;
    void HandleManualExit() override { Note("manualExit"); }
};

class KitSimpleTiles final : public KitMech, public ISimpleTileMech {
public:
    using KitMech::KitMech;
    // Notes first, so anything the creation itself causes is journalled after "create". Unlike
    // NewTile, it passes hasColor on as given instead of deriving it from colorId, so a mismatched
    // pair from the caller reaches the API unchanged.
    Tile& CreateTile(bool hasColor, int colorId) override
    {
        Note("create(" + std::to_string(colorId) + ")");
        return Api().CreateTile<KitTile>(this, Api().RoundShared<KitTilePool>(8), true, hasColor, colorId);
    }
};

class KitBoostTiles final : public KitMech, public IBoostTileMech {
public:
    // Never fired by the tests that use it.
    void TriggerBoostEffect(BoostEffectOptions&) override {}
    void TryKillTile(Tile&) override {}
    void TryTriggerTile(Tile&) override {}
    BoostEffectOptions* GetEffectOptions(Tile&, IParquetCarryProcess*) override { return nullptr; }
    using KitMech::KitMech;
    // Colour id 0 makes NewTile create a tile without colour, with this mech as its owner.
    Tile& CreateTile() override
    {
        Note("create");
        return NewTile(Api(), 0, this);
    }
};

class KitLine final : public KitMech, public ILineMech {
public:
    // Never fired by the tests that use it.
    void TriggerBoostEffect(BoostEffectOptions&) override {}
    void TryKillTile(Tile&) override {}
    void TryTriggerTile(Tile&) override {}
    BoostEffectOptions* GetEffectOptions(Tile&, IParquetCarryProcess*) override { return nullptr; }
    using KitMech::KitMech;
    // Forwards to the overload that takes an orientation, so either form writes exactly one
    // "create" note, here with the text for NONE.
    Tile& CreateTile() override { return CreateTile(Match3Core::GridOrient::NONE); }
    Tile& CreateTile(Match3Core::GridOrient orient) override
    {
        Note("create(" + orient.ToString() + ")");
        return NewTile(Api(), 0, this);
    }
};

// Overrides nothing; it serves as a mech that can be found by its IWeakHitSenseMech type.
class KitWeakSense final : public KitMech, public IWeakHitSenseMech {
public:
    using KitMech::KitMech;
};

// Owns tiles and counts those on the active page, forwarding its page hooks.
class KitTileOwner final : public KitMech, public ITileMovingListenMech, public IProgressionReactMech {
public:
    // The helper receives this object while it is still being constructed; its real set-up waits
    // for Load, when the API is available.
    KitTileOwner(Journal* journal, int totalCount) : KitMech(journal), balance(*this), _totalCount(totalCount) {}
    // The order matters: the base Load makes Api() usable, the helper is then loaded with it, and
    // onLoad runs last so that it may already place tiles. As onLoad is read here, it must be set
    // before the round loads, for example in a custom MechSpec factory.
    void Load(Match3Core::BaseLevel& level) override
    {
        KitMech::Load(level);
        balance.Load(Api(), _totalCount);
        if (onLoad)
            onLoad(*this);
    }
    int TryPostLoad(Match3Core::BaseLevel&) override
    {
        // Hands over the tiles placed up to now, which includes those an onLoad callback added
        // during Load.
        balance.PostLoad(tiles);
        return 0;
    }
    void OnTileEnteredActivePage(Tile& tile) override { balance.OnTileEnteredActivePage(tile); }
    void OnTileLeftActivePage(Tile& tile) override { balance.OnTileLeftActivePage(tile); }
    void ReactOnProgressionPageChanged() override { balance.ReactOnProgressionPageChanged(tiles); }

    // Places a colourless tile owned by this mech, with fix notifications ignored, and records it.
    // The helper is not told directly: it gets the list in TryPostLoad and on a page change, and
    // single tiles through the enter and leave hooks.
    KitTile& Place(BoardCell& cell)
    {
        KitTile& tile = PlaceTile(Api(), cell, 0, this);
        tiles.push_back(&tile);
        return tile;
    }

    ActivePageTileCountBalanceHelper balance;
    // Borrowed pointers that Place only appends to. Nothing in this class takes a tile out again,
    // so a test that gets rid of one has to update the list itself before the next page change.
    std::vector<Tile*> tiles;
    std::function<void(KitTileOwner&)> onLoad;

private:
    int _totalCount;
};

// A mech that runs a test's code during its own Load.
class KitLoader final : public KitMech {
public:
    // The callback comes in through the constructor, so it is already in place when Load runs and
    // MakeMechSpec can supply it.
    KitLoader(Journal* journal, std::function<void(KitLoader&)> onLoad) : KitMech(journal), _onLoad(std::move(onLoad)) {}
    void Load(Match3Core::BaseLevel& level) override
    {
        // Must come before the callback, which may use Api().
        KitMech::Load(level);
        if (_onLoad)
            _onLoad(*this);
    }

private:
    std::function<void(KitLoader&)> _onLoad;
};

// Throws away every mark, timeout and priority change. It lets a test call the marking hooks and
// look only at which mechs were asked.
class KitMarker final : public IJetHitCellMarker {
public:
    void MarkHitCell(BoardCell&, int) override {}
    void AddTimeout(int) override {}
    // Returns itself, so marks made during a search are dropped as well.
    IJetHitCellMarker& MarkerForSearch() override { return *this; }
    void IncrementPriority(int) override {}
    void DecrementPriority(int) override {}
    IParquetCarryProcess* ParquetCarryProcess() override { return nullptr; }
};

class KitRoundListener final : public ILevelRoundListener {
public:
    explicit KitRoundListener(Journal& journal) : _journal(journal) {}
    void OnAllMechStabilized() override { _journal.push_back("listener.stabilized"); }
    // Spelled with an "s", whereas KitDestabilizationReactor notes "destabilized" with a "z";
    // expected lines have to match each one exactly.
    void OnMechDestabilised() override { _journal.push_back("listener.destabilised"); }
    void OnLevelRoundExit() override { _journal.push_back("listener.exit"); }
    void OnForcedWinForDebug() override { _journal.push_back("listener.forcedWin"); }
    void SetHears(bool hears) { SetHearsMechDestabilised(hears); }

private:
    Journal& _journal;
};

class KitBoardListener final : public Match3Core::IBoardMechListener {
public:
    explicit KitBoardListener(Journal& journal) : _journal(journal) {}
    void OnBoardTileAdded(Match3Core::BaseTile& tile) override
    {
        _journal.push_back("board.added(" + std::to_string(tile.Id()) + ")");
    }
    // A silent removal of tile 3 reads "board.removed(3,silent)". Sharing a journal with a
    // KitKillListener shows whether the kill notice or the removal came first.
    void OnBoardTileRemoved(Match3Core::BaseTile& tile, bool isSilent) override
    {
        _journal.push_back("board.removed(" + std::to_string(tile.Id()) + (isSilent ? ",silent" : "") + ")");
    }

private:
    Journal& _journal;
};

// ---- Engine and rounds ----

struct MechSpec {
    // The key MechOf looks a mech up by, so each spec needs its own.
    int id;
    std::string name;
    // May be called again for another round, so it has to return a new mech each time. The
    // descriptors take a copy of it, which means that its captures must be copyable.
    std::function<std::unique_ptr<BaseMech>()> factory;
};

// The arguments are captured by value and copied into each mech built, not moved, because the
// factory can run more than once. Pass the journal as a pointer, so that all copies write to the
// same one: arguments (&journal, 2) with T = KitStabilizationReactor build a reactor of order 2.
template <class T, class... Args>
MechSpec MakeMechSpec(int id, std::string name, Args... args)
{
    return {id, std::move(name), [args...] { return std::make_unique<T>(args...); }};
}

// The board, an input mech, then the test's mechs in the order given (the
// registry order of the round); six colours.
class KitEngine final : public Match3Core::BaseM3 {
public:
    // The registries are built in the body because _specs is filled by then and virtual calls
    // reach this class's overrides; during the base constructor neither would hold.
    explicit KitEngine(std::vector<MechSpec> specs) : _specs(std::move(specs)) { BuildRegistries(); }

    std::string_view ProjectName() const override { return "api-test"; }
    std::string_view ProjectNameCode() const override { return "APT"; }
    int Version() const override { return 1; }
    int MinorVersion() const override { return 0; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override
    {
        // Ids start at 1, which leaves 0 free to mean "no colour" in NewTile.
        return {{1, "red"}, {2, "orange"}, {3, "yellow"}, {4, "green"}, {5, "blue"}, {6, "purple"}};
    }
    std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> EnumerateMechDescriptors() const override
    {
        std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> descriptors;
        descriptors.push_back(std::make_unique<Match3Core::Testing::TestMechDescriptor>(
            MechId::INPUT, "input", [] { return std::make_unique<KitInputMech>(); }));
        for (const MechSpec& mech : _specs)
            descriptors.push_back(std::make_unique<Match3Core::Testing::TestMechDescriptor>(mech.id, mech.name, mech.factory));
        return descriptors;
    }
    std::unique_ptr<BaseMech> CreateBoardMech() const override { return std::make_unique<BoardMech>(); }
    // Round states are switched on although the fakes return a null state, so saving and loading
    // have to cope with mechs that have none.
    bool RoundStatesSupported() const override { return true; }

private:
    std::vector<MechSpec> _specs;
};

// Numbers the cells from 0 to rows * cols - 1: 2 rows by 3 columns give 0 to 5.
inline std::vector<int> AllCells(int rows, int cols)
{
    std::vector<int> cells;
    for (int i = 0; i < rows * cols; ++i)
        cells.push_back(i);
    return cells;
}

// An engine with the given mechs and a level of rows x cols; rounds on it
// are loaded on demand. Log echo is off while it lives.
class KitWorld {
public:
    // An empty enabledCells means the whole grid, not a level without cells.
    KitWorld(std::vector<MechSpec> specs, int rows = 4, int cols = 4, std::vector<int> enabledCells = {})
        : engine(std::move(specs))
    {
        Engine::Log::SetEcho(false);
        Match3Core::Testing::ImportBoardLevel(level, rows, cols,
                                              enabledCells.empty() ? AllCells(rows, cols) : std::move(enabledCells));
    }
    ~KitWorld()
    {
        // Rounds are torn down first, while the engine and level still exist and echo is still
        // off; otherwise their closing log lines would be echoed.
        rounds.clear();
        Engine::Log::SetEcho(true);
    }

    // A new round on the engine, loaded; a load code other than 0 throws.
    LevelRound& AddRound()
    {
        // The round is held by pointer, so the reference returned stays valid when later rounds
        // make the vector grow. It is stored before loading, so one that fails to load stays in
        // the list until the world goes.
        rounds.push_back(std::make_unique<LevelRound>(std::make_unique<MechApi>()));
        LevelRound& round = *rounds.back();
        const int code = round.Load(level);
        if (code != 0)
            throw std::runtime_error("round did not load: " + std::to_string(code));
        return round;
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlasts the level
    // and the rounds. Keep it first.
    KitEngine engine;
    Match3Core::Testing::TestLevel level;
    std::vector<std::unique_ptr<LevelRound>> rounds;
};

// Casting to a reference throws std::bad_cast if the round has another kind of API. Rounds from
// AddRound qualify, since they are built with a MechApi.
inline MechApi& ApiOf(LevelRound& round)
{
    return dynamic_cast<MechApi&>(round.GetBaseMechApi());
}

// Throws when the lookup gives null, so a wrong id or type stops the test with a message and
// callers need no null check.
template <class T>
T& MechOf(LevelRound& round, int id)
{
    T* mech = round.FindMech<T>(id);
    if (!mech)
        throw std::runtime_error("no such mech: " + std::to_string(id));
    return *mech;
}

// Takes the row first, then the column, and throws if the board has no cell there.
inline BoardCell& CellOf(LevelRound& round, int row, int col)
{
    BoardCell* cell = ApiOf(round).GetBoardCell(GridCell(row, col));
    if (!cell)
        throw std::runtime_error("no such cell");
    return *cell;
}

} // namespace Norvellan::Match3::Testing::Api
