#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/RouteLink.h"
#include "Engines/Match3/Models/Mechs/Gravity/RoutePlanMemo.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteUpdateMemo.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardCell.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class GravityMech;
struct GravityCellState;

// The route manager's memos of one cell: most of a cell's bytes, read only
// by route updates, so they live apart and the cells the move control walks
// stay a few lines each.
struct GravityCellMemos {
    RoutePlanMemo routePlan;
    RouteUpdateMemo forcedUpdate;
};

// The gravity data of one board cell: where its tiles go (out-direction,
// destination links), where they come from (generator, source links), what
// lies through each side (passages, which portals redirect) and the
// stopper bookkeeping of the move control.
class alignas(64) GravityCell {
public:
    // A primary destination and the diagonal ones (a cell has at most two,
    // the cells in front of it), held inline so detaching allocates nothing.
    using DetachedLinks = Match3Core::BoardCellList<RouteLink, 9>;
    // Development builds prove the kept cells against the links on every ask.
    static constexpr bool CROSS_CHECK_PRIMARY_CELLS = Match3Core::CROSS_CHECKS;

    // One side and the cell through it (null where the board ends).
    struct Passage {
        Match3Core::GridDir dir;
        GravityCell* cell = nullptr;
    };

    // The mech receives the stopper check requests; a cell made without one
    // (a test of the route graph alone) makes none. Its memos are those
    // given, which outlive it, or else its own.
    GravityCell(BoardCell& boardCell, GravityMech* mech, GravityCellMemos* memos = nullptr);
    GravityCell(const GravityCell&) = delete;
    GravityCell& operator=(const GravityCell&) = delete;

    // As newly made for that board cell, keeping the lists' storage: the
    // round's cells are reused from load to load.
    void Reset(BoardCell& cell, GravityMech* mech);

    // The cell through a main side; null for no cell or another direction.
    GravityCell* GetPassageCell(Match3Core::GridDir dir) const
    {
        const int index = PASSAGE_INDEX[dir.Id()];
        return index < 0 ? nullptr : _passages[static_cast<std::size_t>(index)].cell;
    }
    // Ignored for a direction that is not a main side.
    void SetPassageCell(Match3Core::GridDir dir, GravityCell* cell)
    {
        if (const int index = PASSAGE_INDEX[dir.Id()]; index >= 0)
            _passages[static_cast<std::size_t>(index)].cell = cell;
    }
    // LEFT, RIGHT, UP, DOWN: the order in which passages are walked.
    const std::array<Passage, 4>& passageCellsByDir() const { return _passages; }

    // The straight links' other cells, kept by the cell as its links change:
    // the move control asks them of most cells it visits.
    GravityCell* PrimarySourceCell() const
    {
        if constexpr (CROSS_CHECK_PRIMARY_CELLS)
            CheckPrimaryCells();
        return _primarySourceCell;
    }
    GravityCell* PrimaryDestCell() const
    {
        if constexpr (CROSS_CHECK_PRIMARY_CELLS)
            CheckPrimaryCells();
        return _primaryDestCell;
    }
    const std::vector<GravityCell*>& SecondarySourceCells() const { return _secondarySourceCells; }
    const std::vector<GravityCell*>& SecondaryDestCells() const { return _secondaryDestCells; }
    const std::vector<RouteLink*>& SecondarySources() const { return _secondarySources; }
    const std::vector<RouteLink*>& SecondaryDests() const { return _secondaryDests; }

    // Attaches or detaches a link at this cell, which must be one of its
    // ends (else an engine fault), with the stopper check requests.
    void AddLink(RouteLink& link);
    void RemoveLink(RouteLink& link);

    // Restoring from a state: set the link, check nothing, request no stopper
    // check (a new way out still marks the cell for the move-start recheck).
    void AddPrimaryLinkForSourceCellFast(RouteLink& link);
    void AddPrimaryLinkForDestCellFast(RouteLink& link) { SetPrimarySource(&link); }
    void AddSecondaryLinkForSourceCellFast(RouteLink& link);
    void AddSecondaryLinkForDestCellFast(RouteLink& link);

    // Break and release: the primary source; every secondary source (last first).
    void ClearPrimarySource();
    void ClearSecondarySources();
    // The sources and, unless keepDestLinks, the primary destination and the
    // secondary ones (last first).
    void ClearAllLinks(bool keepDestLinks);
    // Breaks the destination links without releasing them and hands them
    // over: the primary first, then the secondary ones from the last.
    DetachedLinks DetachDestinationLinks();

    // Inline: every route update asks them of the cells it passes. Read
    // from what the cell keeps beside its links, not from the links.
    bool HasAnySource() const
    {
        if constexpr (CROSS_CHECK_PRIMARY_CELLS)
            CheckKeptLinkFacts();
        return hasGenerator || _primarySourceCell != nullptr || !_secondarySourceCells.empty();
    }
    bool HasStrongPrimarySource() const
    {
        if constexpr (CROSS_CHECK_PRIMARY_CELLS)
            CheckKeptLinkFacts();
        return hasGenerator || (_strongSources & STRONG_PRIMARY_SOURCE) != 0;
    }
    bool HasStrongSecondarySource() const
    {
        if constexpr (CROSS_CHECK_PRIMARY_CELLS)
            CheckKeptLinkFacts();
        return _strongSources >= STRONG_SECONDARY_SOURCE;
    }
    bool HasStrongSource() const
    {
        if constexpr (CROSS_CHECK_PRIMARY_CELLS)
            CheckKeptLinkFacts();
        return hasGenerator || _strongSources != 0;
    }
    bool HasAnyDest() const
    {
        if constexpr (CROSS_CHECK_PRIMARY_CELLS)
            CheckKeptLinkFacts();
        return _primaryDestCell != nullptr || !_secondaryDestCells.empty();
    }

    // Up-left, up-right, down-left, down-right, reached through the up and
    // down neighbours' links: null wherever a link on the way is missing.
    std::array<GravityCell*, 4> EnumerateDiagonalAdjCells() const;

    void SaveState(GravityCellState& state) const;
    // Also forgets every link; the mech then recreates them from their records.
    void LoadState(const GravityCellState& state);
    // Once the links are recreated: the diagonal ones back in the saved order.
    void RestoreSecondaryLinkOrder(const GravityCellState& state);

    // The board cell's text.
    std::string ToString() const;
    // Its stopper check requests go to that mech.
    bool RequestsStopperChecksOf(const GravityMech& mech) const { return _mech == &mech; }

    // First, in the cell's first cache line (the cell is aligned to one):
    // what the move control's starts, stopper walks and passes read of most
    // cells they visit. The straight links' cells and the diagonal feeders
    // are private, among them.
    BoardCell* boardCell;

private:
    GravityCell* _primarySourceCell = nullptr;
    GravityCell* _primaryDestCell = nullptr;
    std::vector<GravityCell*> _secondarySourceCells;

public:
    Match3Core::GridDir outDir = Match3Core::GridDir::DOWN;
    bool hasGenerator = false;

private:
    // The source links' strengths, kept by the link setters beside the
    // links (a link's own line is mostly cold; a link's strength is set
    // before it joins a cell and never changes while it is there): the
    // straight one's bit, and a count of the strong diagonal ones above it.
    static constexpr std::uint8_t STRONG_PRIMARY_SOURCE = 1;
    static constexpr std::uint8_t STRONG_SECONDARY_SOURCE = 2;
    std::uint8_t _strongSources = 0;

public:
    bool isStopper = false;
    bool isDestForMoveProcess = false;
    bool trySetStopperStatusScheduled = false;
    bool tryClearStopperStatusScheduled = false;
    bool tryStartMoveProcessFromThisScheduled = false;
    // Places among the board's cells and among its enabled cells (-1 for
    // none), by which the move control keeps its cell sets.
    int cellIndex = -1;
    int enabledIndex = -1;
    // Written only through SetPrimarySource and SetPrimaryDest, which keep
    // the cells above.
    RouteLink* PrimarySource = nullptr;
    RouteLink* PrimaryDest = nullptr;
    Match3Core::GridDir generatorDir = Match3Core::GridDir::ZERO;

private:
    friend class RouteLinkRegistry;
    // Where each direction's passage is kept (by direction id; -1 for none).
    static constexpr int PASSAGE_INDEX[Match3Core::GridDir::COUNT] = {-1, 1, 3, 0, 2, -1, -1, -1, -1};
    // The diagonal way out of this cell goes behind the others, as when made anew.
    void MoveSecondaryDestToBack(RouteLink& link);
    // The straight links, with their kept cells.
    void SetPrimarySource(RouteLink* link)
    {
        PrimarySource = link;
        _primarySourceCell = link ? link->SourceCell : nullptr;
        _strongSources = static_cast<std::uint8_t>((_strongSources & ~STRONG_PRIMARY_SOURCE)
                                                   | (link && link->LinkStrength == RouteLink::Strength::Strong
                                                          ? STRONG_PRIMARY_SOURCE
                                                          : 0));
    }
    void SetPrimaryDest(RouteLink* link)
    {
        PrimaryDest = link;
        _primaryDestCell = link ? link->DestCell : nullptr;
    }
    // An engine fault where a kept cell and its link's differ.
    void CheckPrimaryCells() const;
    // An engine fault where the kept strengths, or the kept cells' lists,
    // disagree with the links.
    void CheckKeptLinkFacts() const;
    // No link at all, without the requests of removing them (a reset, a
    // state loaded, a disposed round).
    void ForgetLinks()
    {
        SetPrimarySource(nullptr);
        SetPrimaryDest(nullptr);
        _secondarySourceCells.clear();
        _strongSources = 0;
        _secondaryDestCells.clear();
        _secondarySources.clear();
        _secondaryDests.clear();
    }
    // Asked on most links a route update touches: inline, defined after the
    // mech in GravityMech.h, which every caller includes.
    inline void ScheduleTrySetStopperStatus();
    inline void ScheduleTryClearStopperStatus();
    // The three requests of renewing this cell's straight source link from
    // the source: the source's set and clear, then this cell's set.
    inline void ScheduleStopperChecksOfStraightRenewal(GravityCell& source);
    // A changed way out may let the cell's tile start a move.
    inline void MarkMoveStartCandidate();
    void ReleaseBroken(RouteLink* link);

    std::vector<GravityCell*> _secondaryDestCells;
    // Null where the memos were given.
    std::unique_ptr<GravityCellMemos> _ownMemos;

public:
    // Kept by the route manager's forced updates started at this cell: in
    // the line of the diagonal ways out, which a replay compares.
    RouteUpdateMemo& forcedUpdate;
    // Kept by the route manager's updates of this cell.
    RoutePlanMemo& routePlan;

private:
    GravityMech* _mech;
    std::vector<RouteLink*> _secondarySources;
    std::vector<RouteLink*> _secondaryDests;
    // Last: only the route walks read them, and a replayed update does not.
    std::array<Passage, 4> _passages;
};

} // namespace Norvellan::Match3
