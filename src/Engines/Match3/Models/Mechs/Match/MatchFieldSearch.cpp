#include "Engines/Match3/Models/Mechs/Match/MatchFieldSearch.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

namespace {

BoardCell* L(BoardCell* cell) { return cell ? cell->LeftCell : nullptr; }
BoardCell* R(BoardCell* cell) { return cell ? cell->RightCell : nullptr; }
BoardCell* U(BoardCell* cell) { return cell ? cell->UpCell : nullptr; }
BoardCell* D(BoardCell* cell) { return cell ? cell->DownCell : nullptr; }

// A tile that can really take part in a match: it has a colour and no colour lock.
bool CanMatch(const Tile* tile)
{
    return tile->hasColor && tile->colorLockCount == 0;
}

bool SameColor(const Tile* swapTile, const Tile* fixedTile)
{
    return CanMatch(fixedTile) && fixedTile->ColorId() == swapTile->ColorId();
}

} // namespace

MatchFieldSearch::MatchFieldSearch(MatchDetectionData& detectionData) : _detectionData(detectionData) {}

bool MatchFieldSearch::TryDetectHypotethicalMatch(const CellSet& available, BoardCell* origin, Tile* tile,
                                                  BoardCell* fakeCell, Tile* fakeTile)
{
    if (!tile || !tile->hasColor || tile->colorLockCount != 0)
        return false;
    _detectionData.Clear();
    _detectionData.LoadFromTile(available, origin, *tile, fakeCell, fakeTile);
    return _detectionData.RunTypePass(true);
}

bool MatchFieldSearch::TestCellSuitedForMatchDetection(const BoardCell* cell)
{
    return cell && (cell->matchMark & SUITED_CELL_MARK) != 0;
}

bool MatchFieldSearch::SwapAllowed(BoardCell* swapInCell, BoardCell* swapOutCell, int side) const
{
    const int tested = SWAP_TESTED_MARK << (2 * side);
    const int blocked = SWAP_BLOCKED_MARK << (2 * side);
    int& mark = swapOutCell->matchMark;
    if ((mark & tested) == 0) {
        mark |= tested;
        if ((*_isSwapBlocked)(swapInCell, swapOutCell))
            mark |= blocked;
    }
    return (mark & blocked) == 0;
}

void MatchFieldSearch::PrepareForCheckHasAnySwapMatchOnField(const CellSet& fieldCells, const SwapBlockedTest& isBlocked)
{
    _miniSwapMatch3DetectionInfos.clear();
    _miniSwapMatch4DetectionInfos.clear();
    // At most 16 lines and 8 squares a cell.
    const auto cellCount = static_cast<std::size_t>(fieldCells.Count());
    // Each cell's field membership and suitability are read once, into its
    // mark, and the marks are cleared however the search ends.
    for (BoardCell* cell : fieldCells)
        cell->matchMark = cell->fixedTile && cell->fixedTile->isColorType ? SUITED_CELL_MARK : FIELD_CELL_MARK;
    struct MarksClearer {
        const CellSet& cells;
        ~MarksClearer()
        {
            for (BoardCell* cell : cells)
                cell->matchMark = 0;
        }
    } marksClearer{fieldCells};
    _isSwapBlocked = isBlocked ? &isBlocked : nullptr;
    _swapSearchIsPrepared = true;

    // Each cell's neighbours and their suitability are read once; a
    // candidate names the side of the swap-out cell the moving tile comes
    // from (SWAP_FROM_ values), and the blocked test runs only for a
    // candidate whose cells all suit.
    const auto allowed = [this](BoardCell* swapInCell, BoardCell* swapOutCell, int side) {
        if (!_isSwapBlocked)
            return true;
        const int mark = swapOutCell->matchMark;
        if ((mark & (SWAP_TESTED_MARK << (2 * side))) != 0)
            return (mark & (SWAP_BLOCKED_MARK << (2 * side))) == 0;
        return SwapAllowed(swapInCell, swapOutCell, side);
    };
    struct Probe {
        BoardCell* cell;
        bool suited;
    };
    const auto probe = [](BoardCell* cell) { return Probe{cell, TestCellSuitedForMatchDetection(cell)}; };
    const auto inField = [](const BoardCell* cell) { return cell && cell->matchMark != 0; };
    // The lists are written in place up to the most a field can add, then
    // cut to what was found.
    _miniSwapMatch3DetectionInfos.resize(cellCount * 16);
    _miniSwapMatch4DetectionInfos.resize(cellCount * 8);
    MiniSwapMatch3DetectionInfo* lines = _miniSwapMatch3DetectionInfos.data();
    MiniSwapMatch4DetectionInfo* squares = _miniSwapMatch4DetectionInfos.data();
    // The moving tile (in swapIn) completes a line with two that stay; the
    // swap-out cell is in the field.
    const auto line = [&](int side, const Probe& fix1, const Probe& fix2, const Probe& swapIn, BoardCell* swapOutCell) {
        if (fix1.suited && fix2.suited && swapIn.suited && allowed(swapIn.cell, swapOutCell, side))
            *lines++ = {fix1.cell->fixedTile, fix2.cell->fixedTile, swapIn.cell->fixedTile, swapOutCell};
    };
    // The moving tile completes a square with three that stay; the swap-out
    // cell is the visited one, in the field.
    const auto square = [&](int side, const Probe& fix1, const Probe& fix2, const Probe& fix3, const Probe& swapIn,
                            BoardCell* swapOutCell) {
        if (fix1.suited && fix2.suited && fix3.suited && swapIn.suited && allowed(swapIn.cell, swapOutCell, side))
            *squares++ = {fix1.cell->fixedTile, fix2.cell->fixedTile, fix3.cell->fixedTile, swapIn.cell->fixedTile,
                          swapOutCell};
    };
    constexpr int LEFT = SWAP_FROM_LEFT;
    constexpr int RIGHT = SWAP_FROM_RIGHT;
    constexpr int UP = SWAP_FROM_UP;
    constexpr int DOWN = SWAP_FROM_DOWN;
    for (BoardCell* cell : fieldCells) {
        const Probe c = probe(cell);
        const Probe l = probe(cell->LeftCell);
        const Probe r = probe(cell->RightCell);
        const Probe u = probe(cell->UpCell);
        const Probe d = probe(cell->DownCell);
        const bool lInField = inField(l.cell);
        const bool rInField = inField(r.cell);
        const bool uInField = inField(u.cell);
        const bool dInField = inField(d.cell);
        // Lines of three: the moving tile comes into a neighbour from one of
        // its other sides and completes the visited tile and the one opposite.
        const auto linesInto = [&](const Probe& out, bool outInField, const Probe& opposite, int side1, BoardCell* in1,
                                   int side2, BoardCell* in2, int side3, BoardCell* in3) {
            if (!outInField || !c.suited || !opposite.suited)
                return;
            line(side1, c, opposite, probe(in1), out.cell);
            line(side2, c, opposite, probe(in2), out.cell);
            line(side3, c, opposite, probe(in3), out.cell);
        };
        linesInto(l, lInField, r, UP, U(l.cell), DOWN, D(l.cell), LEFT, L(l.cell));
        linesInto(r, rInField, l, UP, U(r.cell), DOWN, D(r.cell), RIGHT, R(r.cell));
        linesInto(u, uInField, d, LEFT, L(u.cell), RIGHT, R(u.cell), UP, U(u.cell));
        linesInto(d, dInField, u, LEFT, L(d.cell), RIGHT, R(d.cell), DOWN, D(d.cell));
        line(UP, l, r, u, cell);
        line(DOWN, l, r, d, cell);
        line(LEFT, u, d, l, cell);
        line(RIGHT, u, d, r, cell);
        // Squares: the moving tile comes into the visited cell and completes
        // two neighbours and the corner between them.
        const auto squaresWith = [&](const Probe& fix1, const Probe& fix2, BoardCell* corner, int side1, const Probe& in1,
                                     int side2, const Probe& in2) {
            if (!fix1.suited || !fix2.suited)
                return;
            const Probe fix3 = probe(corner);
            square(side1, fix1, fix2, fix3, in1, cell);
            square(side2, fix1, fix2, fix3, in2, cell);
        };
        squaresWith(d, r, D(r.cell), UP, u, LEFT, l);
        squaresWith(d, l, D(l.cell), UP, u, RIGHT, r);
        squaresWith(u, r, U(r.cell), DOWN, d, LEFT, l);
        squaresWith(u, l, U(l.cell), DOWN, d, RIGHT, r);
    }
    _miniSwapMatch3DetectionInfos.resize(static_cast<std::size_t>(lines - _miniSwapMatch3DetectionInfos.data()));
    _miniSwapMatch4DetectionInfos.resize(static_cast<std::size_t>(squares - _miniSwapMatch4DetectionInfos.data()));
    _isSwapBlocked = nullptr;
}

namespace {

// A cell as a candidate of the one-pass search sees it: whether it holds a
// colour-kind tile that can match, and that tile's colour.
struct ProbeKey {
    const BoardCell* cell = nullptr;
    bool canMatch = false;
    int colorId = 0;

    explicit ProbeKey(const BoardCell* probed) : cell(probed)
    {
        const Tile* tile = probed ? probed->fixedTile : nullptr;
        if (tile && tile->isColorType && CanMatch(tile)) {
            canMatch = true;
            colorId = tile->ColorId();
        }
    }
    bool SameAs(const ProbeKey& swapKey) const { return canMatch && colorId == swapKey.colorId; }
};

// One candidate of the one-pass search: the colours are compared first, as
// they rule out most candidates; the set look-ups and the blocked test (both
// free of side effects) run only for the few that match. Each cell's key is
// worked out once per visited cell, not once per candidate.
class SwapMatchProbe {
public:
    // The field is the set's cells, less the match-locked ones when asked.
    SwapMatchProbe(const MatchFieldSearch::CellSet& fieldCells, bool lockedCellsOut,
                   const MatchFieldSearch::SwapBlockedTest& isBlocked)
        : _fieldCells(fieldCells), _isBlocked(isBlocked), _lockedCellsOut(lockedCellsOut)
    {
    }

    // A cell of the set that is left out of the field: every candidate of
    // its visit holds it, so the visit is skipped.
    bool LockedOut(const BoardCell* cell) const { return _lockedCellsOut && cell->matchingLockCount != 0; }

    bool Line(const ProbeKey& fix1, const ProbeKey& fix2, const ProbeKey& swapIn, BoardCell* swapOutCell) const
    {
        if (!swapOutCell || !swapIn.canMatch || !fix1.SameAs(swapIn) || !fix2.SameAs(swapIn))
            return false;
        return InField(swapOutCell) && InField(fix1.cell) && InField(fix2.cell) && InField(swapIn.cell)
            && Allowed(swapIn.cell, swapOutCell);
    }

    bool Square(const ProbeKey& fix1, const ProbeKey& fix2, const ProbeKey& fix3, const ProbeKey& swapIn,
                BoardCell* swapOutCell) const
    {
        if (!swapOutCell || !swapIn.canMatch || !fix1.SameAs(swapIn) || !fix2.SameAs(swapIn) || !fix3.SameAs(swapIn))
            return false;
        return InField(swapOutCell) && InField(fix1.cell) && InField(fix2.cell) && InField(fix3.cell)
            && InField(swapIn.cell) && Allowed(swapIn.cell, swapOutCell);
    }

private:
    bool InField(const BoardCell* cell) const
    {
        return (!_lockedCellsOut || (cell && cell->matchingLockCount == 0))
            && _fieldCells.Contains(const_cast<BoardCell*>(cell));
    }
    bool Allowed(const BoardCell* swapInCell, BoardCell* swapOutCell) const
    {
        return !_isBlocked || !_isBlocked(const_cast<BoardCell*>(swapInCell), swapOutCell);
    }

    const MatchFieldSearch::CellSet& _fieldCells;
    const MatchFieldSearch::SwapBlockedTest& _isBlocked;
    bool _lockedCellsOut;
};

bool HasAnySwapMatch(const SwapMatchProbe& probe, const MatchFieldSearch::CellSet& cells);

} // namespace

bool MatchFieldSearch::HasAnySwapMatchOnField(const CellSet& fieldCells, const SwapBlockedTest& isBlocked)
{
    return HasAnySwapMatch(SwapMatchProbe(fieldCells, false, isBlocked), fieldCells);
}

bool MatchFieldSearch::HasAnySwapMatchOnUnlockedCells(const CellSet& cells, const SwapBlockedTest& isBlocked)
{
    return HasAnySwapMatch(SwapMatchProbe(cells, true, isBlocked), cells);
}

namespace {

bool HasAnySwapMatch(const SwapMatchProbe& probe, const MatchFieldSearch::CellSet& cells)
{
    // The candidates of PrepareForCheckHasAnySwapMatchOnField, cell by cell
    // (any order gives the same answer). A candidate's staying tiles share
    // the moving tile's colour, so a pair of them that differ rules out its
    // candidates before their moving tiles are looked at.
    for (BoardCell* cell : cells) {
        if (probe.LockedOut(cell))
            continue;
        BoardCell* l = cell->LeftCell;
        BoardCell* r = cell->RightCell;
        BoardCell* u = cell->UpCell;
        BoardCell* d = cell->DownCell;
        const ProbeKey c(cell);
        const ProbeKey kl(l);
        const ProbeKey kr(r);
        const ProbeKey ku(u);
        const ProbeKey kd(d);
        const auto alike = [](const ProbeKey& a, const ProbeKey& b) { return a.canMatch && b.SameAs(a); };
        // Lines of three: the moving tile comes into a neighbour from one of
        // its other sides and lines up with the visited tile and the one opposite.
        const auto linesInto = [&](BoardCell* out, const ProbeKey& opposite, BoardCell* in1, BoardCell* in2,
                                   BoardCell* in3) {
            return alike(c, opposite)
                && (probe.Line(c, opposite, ProbeKey(in1), out) || probe.Line(c, opposite, ProbeKey(in2), out)
                    || probe.Line(c, opposite, ProbeKey(in3), out));
        };
        if (linesInto(l, kr, U(l), D(l), L(l)) || linesInto(r, kl, U(r), D(r), R(r))
            || linesInto(u, kd, L(u), R(u), U(u)) || linesInto(d, ku, L(d), R(d), D(d))
            || probe.Line(kl, kr, ku, cell) || probe.Line(kl, kr, kd, cell) || probe.Line(ku, kd, kl, cell)
            || probe.Line(ku, kd, kr, cell))
            return true;
        // Squares: the moving tile comes into the visited cell and completes
        // two neighbours and the corner between them.
        const auto squaresWith = [&](const ProbeKey& fix1, const ProbeKey& fix2, BoardCell* corner,
                                     const ProbeKey& in1, const ProbeKey& in2) {
            if (!alike(fix1, fix2))
                return false;
            const ProbeKey fix3(corner);
            return probe.Square(fix1, fix2, fix3, in1, cell) || probe.Square(fix1, fix2, fix3, in2, cell);
        };
        if (squaresWith(kd, kr, D(r), ku, kl) || squaresWith(kd, kl, D(l), ku, kr) || squaresWith(ku, kr, U(r), kd, kl)
            || squaresWith(ku, kl, U(l), kd, kr))
            return true;
    }
    return false;
}

} // namespace

bool MatchFieldSearch::CheckHasAnySwapMatchOnField() const
{
    if (!_swapSearchIsPrepared)
        throw Match3Core::M3Exception("MatchFieldSearch", "swap match check without prepare");
    for (const auto& info : _miniSwapMatch3DetectionInfos)
        if (CanMatch(info.swapTile) && SameColor(info.swapTile, info.fixedTile1) && SameColor(info.swapTile, info.fixedTile2))
            return true;
    for (const auto& info : _miniSwapMatch4DetectionInfos)
        if (CanMatch(info.swapTile) && SameColor(info.swapTile, info.fixedTile1) && SameColor(info.swapTile, info.fixedTile2)
            && SameColor(info.swapTile, info.fixedTile3))
            return true;
    return false;
}

void MatchFieldSearch::CleanupAfterCheckHasAnySwapMatchOnField()
{
    _miniSwapMatch3DetectionInfos.clear();
    _miniSwapMatch4DetectionInfos.clear();
    _swapSearchIsPrepared = false;
}

std::optional<MatchFieldSearch::HypotheticalMatchData> MatchFieldSearch::GetBestHypotheticalMatchOnField(
    const CellSet& unhiddenCells, const SwapBlockedTest& isBlocked)
{
    PrepareForCheckHasAnySwapMatchOnField(unhiddenCells, isBlocked);
    std::optional<HypotheticalMatchData> result;
    auto consider = [&](Tile* swapTile, BoardCell* outCell) {
        BoardCell* swapFromCell = swapTile->fixedCell;
        if (!TryDetectHypotethicalMatch(unhiddenCells, outCell, swapTile, swapFromCell, outCell->fixedTile))
            return;
        if (_detectionData.involvedCells.Contains(swapFromCell))
            return;
        const int index = MatchType::IndexOf(_detectionData.bestDetectedType);
        if (result && index >= result->indexOfMatchType)
            return;
        result.emplace();
        for (BoardCell* cell : _detectionData.involvedCells)
            result->cells.Add(cell);
        result->cellToSwap = outCell;
        result->tileToSwap = swapTile;
        result->indexOfMatchType = index;
    };
    for (const auto& info : _miniSwapMatch4DetectionInfos) {
        const int color = info.swapTile->ColorId();
        if (info.fixedTile1->ColorId() == color && info.fixedTile2->ColorId() == color
            && info.fixedTile3->ColorId() == color)
            consider(info.swapTile, info.outCell);
    }
    for (const auto& info : _miniSwapMatch3DetectionInfos) {
        const int color = info.swapTile->ColorId();
        if (info.fixedTile1->ColorId() == color && info.fixedTile2->ColorId() == color)
            consider(info.swapTile, info.outCell);
    }
    _detectionData.Clear();
    CleanupAfterCheckHasAnySwapMatchOnField();
    return result;
}

bool MatchFieldSearch::isTileInCellColored(const CellSet& fieldCells, const BoardCell* cell)
{
    return cell && fieldCells.Contains(const_cast<BoardCell*>(cell)) && cell->fixedTile && cell->fixedTile->isColorType;
}

void MatchFieldSearch::PrepareForCheckHasAnyMatchOnField(const CellSet& fieldCells)
{
    _miniMatchDetectionInfos.clear();
    _miniMatchDetectionInfos.reserve(static_cast<std::size_t>(fieldCells.Count()));
    _matchSearchIsPrepared = true;
    for (BoardCell* c : fieldCells) {
        if (!c->fixedTile || !c->fixedTile->isColorType)
            continue;
        MiniMatchDetectionInfo info;
        bool created = false;
        BoardCell* r = c->RightCell;
        BoardCell* d = c->DownCell;
        if (isTileInCellColored(fieldCells, r) && isTileInCellColored(fieldCells, r->RightCell)) {
            info.rTile = r->fixedTile;
            info.rrTile = r->RightCell->fixedTile;
            created = true;
        }
        if (isTileInCellColored(fieldCells, d)) {
            if (isTileInCellColored(fieldCells, d->DownCell)) {
                info.dTile = d->fixedTile;
                info.ddTile = d->DownCell->fixedTile;
                created = true;
            }
            if (isTileInCellColored(fieldCells, r) && isTileInCellColored(fieldCells, d->RightCell)) {
                info.rTile = r->fixedTile;
                info.dTile = d->fixedTile;
                info.drTile = d->RightCell->fixedTile;
                created = true;
            }
        }
        if (created) {
            info.originTile = c->fixedTile;
            _miniMatchDetectionInfos.push_back(info);
        }
    }
}

bool MatchFieldSearch::CheckHasAnyMatchOnField() const
{
    if (!_matchSearchIsPrepared)
        throw Match3Core::M3Exception("MatchFieldSearch", "ready match check without prepare");
    for (const auto& info : _miniMatchDetectionInfos) {
        const int a = info.originTile->ColorId();
        if (info.rrTile && info.rrTile->ColorId() == a && info.rTile->ColorId() == a)
            return true;
        if (info.ddTile && info.ddTile->ColorId() == a && info.dTile->ColorId() == a)
            return true;
        if (info.drTile && info.drTile->ColorId() == a && info.rTile->ColorId() == a && info.dTile->ColorId() == a)
            return true;
    }
    return false;
}

void MatchFieldSearch::CleanupAfterCheckHasAnyMatchOnField()
{
    _miniMatchDetectionInfos.clear();
    _matchSearchIsPrepared = false;
}

} // namespace Norvellan::Match3
