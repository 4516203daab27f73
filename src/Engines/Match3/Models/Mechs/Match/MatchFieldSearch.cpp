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
    // Sized once for the most a field can add: 16 lines and 8 squares a cell.
    const auto cellCount = static_cast<std::size_t>(fieldCells.Count());
    _miniSwapMatch3DetectionInfos.reserve(cellCount * 16);
    _miniSwapMatch4DetectionInfos.reserve(cellCount * 8);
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

    // Each cell's neighbours are read once; a candidate names the side of
    // the swap-out cell the moving tile comes from (SWAP_FROM_ values).
    const auto allowed = [this](BoardCell* swapInCell, BoardCell* swapOutCell, int side) {
        return !_isSwapBlocked || SwapAllowed(swapInCell, swapOutCell, side);
    };
    const auto line = [&](int side, BoardCell* fixCell1, BoardCell* fixCell2, BoardCell* swapInCell,
                          BoardCell* swapOutCell) {
        if (!swapOutCell || swapOutCell->matchMark == 0 || !TestCellSuitedForMatchDetection(fixCell1)
            || !TestCellSuitedForMatchDetection(fixCell2) || !TestCellSuitedForMatchDetection(swapInCell)
            || !allowed(swapInCell, swapOutCell, side))
            return;
        _miniSwapMatch3DetectionInfos.push_back(
            {fixCell1->fixedTile, fixCell2->fixedTile, swapInCell->fixedTile, swapOutCell});
    };
    const auto square = [&](int side, BoardCell* fixCell1, BoardCell* fixCell2, BoardCell* fixCell3,
                            BoardCell* swapInCell, BoardCell* swapOutCell) {
        if (!swapOutCell || swapOutCell->matchMark == 0 || !TestCellSuitedForMatchDetection(fixCell1)
            || !TestCellSuitedForMatchDetection(fixCell2) || !TestCellSuitedForMatchDetection(fixCell3)
            || !TestCellSuitedForMatchDetection(swapInCell) || !allowed(swapInCell, swapOutCell, side))
            return;
        _miniSwapMatch4DetectionInfos.push_back(
            {fixCell1->fixedTile, fixCell2->fixedTile, fixCell3->fixedTile, swapInCell->fixedTile, swapOutCell});
    };
    constexpr int LEFT = SWAP_FROM_LEFT;
    constexpr int RIGHT = SWAP_FROM_RIGHT;
    constexpr int UP = SWAP_FROM_UP;
    constexpr int DOWN = SWAP_FROM_DOWN;
    for (BoardCell* c : fieldCells) {
        BoardCell* l = c->LeftCell;
        BoardCell* r = c->RightCell;
        BoardCell* u = c->UpCell;
        BoardCell* d = c->DownCell;
        // Lines of three: the moving tile completes two that stay.
        line(UP, c, r, U(l), l);
        line(DOWN, c, r, D(l), l);
        line(LEFT, c, r, L(l), l);
        line(UP, c, l, U(r), r);
        line(DOWN, c, l, D(r), r);
        line(RIGHT, c, l, R(r), r);
        line(LEFT, c, d, L(u), u);
        line(RIGHT, c, d, R(u), u);
        line(UP, c, d, U(u), u);
        line(LEFT, c, u, L(d), d);
        line(RIGHT, c, u, R(d), d);
        line(DOWN, c, u, D(d), d);
        line(UP, l, r, u, c);
        line(DOWN, l, r, d, c);
        line(LEFT, u, d, l, c);
        line(RIGHT, u, d, r, c);
        // Squares: the moving tile completes three that stay.
        square(UP, d, r, D(r), u, c);
        square(LEFT, d, r, D(r), l, c);
        square(UP, d, l, D(l), u, c);
        square(RIGHT, d, l, D(l), r, c);
        square(DOWN, u, r, U(r), d, c);
        square(LEFT, u, r, U(r), l, c);
        square(DOWN, u, l, U(l), d, c);
        square(RIGHT, u, l, U(l), r, c);
    }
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
    // (any order gives the same answer).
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
        if (probe.Line(c, kr, ProbeKey(U(l)), l) || probe.Line(c, kr, ProbeKey(D(l)), l)
            || probe.Line(c, kr, ProbeKey(L(l)), l) || probe.Line(c, kl, ProbeKey(U(r)), r)
            || probe.Line(c, kl, ProbeKey(D(r)), r) || probe.Line(c, kl, ProbeKey(R(r)), r)
            || probe.Line(c, kd, ProbeKey(L(u)), u) || probe.Line(c, kd, ProbeKey(R(u)), u)
            || probe.Line(c, kd, ProbeKey(U(u)), u) || probe.Line(c, ku, ProbeKey(L(d)), d)
            || probe.Line(c, ku, ProbeKey(R(d)), d) || probe.Line(c, ku, ProbeKey(D(d)), d)
            || probe.Line(kl, kr, ku, cell) || probe.Line(kl, kr, kd, cell) || probe.Line(ku, kd, kl, cell)
            || probe.Line(ku, kd, kr, cell))
            return true;
        const ProbeKey kdr(D(r));
        const ProbeKey kdl(D(l));
        const ProbeKey kur(U(r));
        const ProbeKey kul(U(l));
        if (probe.Square(kd, kr, kdr, ku, cell) || probe.Square(kd, kr, kdr, kl, cell)
            || probe.Square(kd, kl, kdl, ku, cell) || probe.Square(kd, kl, kdl, kr, cell)
            || probe.Square(ku, kr, kur, kd, cell) || probe.Square(ku, kr, kur, kl, cell)
            || probe.Square(ku, kl, kul, kd, cell) || probe.Square(ku, kl, kul, kr, cell))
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
