#include "Engines/Match3/Models/Mechs/Match/MatchFieldSearch.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

namespace {

// Development builds run the whole type pass as well and compare.
constexpr bool CROSS_CHECK_HYPOTHETICAL_ANSWER = Match3Core::CROSS_CHECKS;

// A cell is the centre of at most 16 line and 8 square swap candidates (the
// walk of ForEachSwapCandidate).
constexpr std::size_t LINES_PER_CELL = 16;
constexpr std::size_t SQUARES_PER_CELL = 8;

BoardCell* LeftOf(BoardCell* cell) { return cell ? cell->LeftCell : nullptr; }
BoardCell* RightOf(BoardCell* cell) { return cell ? cell->RightCell : nullptr; }
BoardCell* UpOf(BoardCell* cell) { return cell ? cell->UpCell : nullptr; }
BoardCell* DownOf(BoardCell* cell) { return cell ? cell->DownCell : nullptr; }

// Clears the marks of the cells (a prepare step's, which may end by a throw)
// when it goes: every cell's mark is 0 outside a prepare step.
struct MarksClearer {
    const Match3Core::M3OrderedSet<BoardCell*>& cells;
    ~MarksClearer()
    {
        for (BoardCell* cell : cells)
            cell->matchMark = 0;
    }
};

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

bool MatchFieldSearch::LoadHypothetical(const CellSet& available, BoardCell* origin, Tile* tile, BoardCell* fakeCell,
                                        Tile* fakeTile)
{
    if (!tile || !tile->hasColor || tile->colorLockCount != 0)
        return false;
    _detectionData.Clear();
    _detectionData.LoadFromTile(available, origin, *tile, fakeCell, fakeTile);
    return true;
}

bool MatchFieldSearch::TryDetectHypotethicalMatch(const CellSet& available, BoardCell* origin, Tile* tile,
                                                  BoardCell* fakeCell, Tile* fakeTile)
{
    return LoadHypothetical(available, origin, tile, fakeCell, fakeTile) && _detectionData.RunTypePass(true);
}

bool MatchFieldSearch::HasHypotheticalMatch(const CellSet& available, BoardCell* origin, Tile* tile)
{
    if (!LoadHypothetical(available, origin, tile, nullptr, nullptr))
        return false;
    const bool found = MatchType::AnyTypeCanMatch(_detectionData);
    if constexpr (CROSS_CHECK_HYPOTHETICAL_ANSWER) {
        if (found != _detectionData.RunTypePass(true))
            throw Match3Core::M3Exception("MatchFieldSearch",
                                          "the line and square types disagree with the type pass at "
                                              + origin->ToString());
    }
    return found;
}

void MatchFieldSearch::PrepareForCheckHasAnySwapMatchOnField(const CellSet& fieldCells, const SwapBlockedTest& isBlocked)
{
    CleanupAfterCheckHasAnySwapMatchOnField();
    _swapSearchIsPrepared = true;
    // Each field cell's mark holds its entry's index + 1 while the entries
    // are made (cells outside the field keep 0), and the marks are cleared
    // however the prepare step ends.
    _swapField.reserve(static_cast<std::size_t>(fieldCells.Count()));
    for (BoardCell* cell : fieldCells) {
        Tile* tile = cell->fixedTile && cell->fixedTile->isColorType ? cell->fixedTile : nullptr;
        _swapField.push_back({cell, tile, {-1, -1, -1, -1}, 0});
        cell->matchMark = static_cast<int>(_swapField.size());
    }
    const MarksClearer marksClearer{fieldCells};
    const auto entryOf = [](const BoardCell* cell) { return cell ? cell->matchMark - 1 : -1; };
    for (SwapFieldCell& entry : _swapField) {
        entry.sides[SWAP_FROM_LEFT] = entryOf(entry.cell->LeftCell);
        entry.sides[SWAP_FROM_RIGHT] = entryOf(entry.cell->RightCell);
        entry.sides[SWAP_FROM_UP] = entryOf(entry.cell->UpCell);
        entry.sides[SWAP_FROM_DOWN] = entryOf(entry.cell->DownCell);
    }
    // The blocked test asks the mechs: it runs once for each swap of a
    // suited tile into a field cell, here, as the checks may come after the
    // test is gone.
    for (SwapFieldCell& entry : _swapField) {
        for (int side = 0; side < 4; ++side) {
            const int from = entry.sides[static_cast<std::size_t>(side)];
            const SwapFieldCell* swapIn = from >= 0 ? &_swapField[static_cast<std::size_t>(from)] : nullptr;
            if (!swapIn || !swapIn->tile)
                continue;
            if (!isBlocked || !isBlocked(swapIn->cell, entry.cell))
                entry.allowedFrom |= 1U << side;
        }
    }
}

template <class TLine, class TSquare>
bool MatchFieldSearch::ForEachSwapCandidate(TLine&& onLine, TSquare&& onSquare) const
{
    using Entry = const SwapFieldCell*;
    const auto neighbour = [this](Entry entry, int side) -> Entry {
        const int index = entry ? entry->sides[static_cast<std::size_t>(side)] : -1;
        return index >= 0 ? &_swapField[static_cast<std::size_t>(index)] : nullptr;
    };
    const auto suited = [](Entry entry) { return entry && entry->tile; };
    const auto allowed = [](Entry swapOut, int side) { return (swapOut->allowedFrom >> side & 1U) != 0; };
    // The moving tile (in swapIn) completes a line with two that stay.
    const auto line = [&](int side, Entry fix1, Entry fix2, Entry swapIn, Entry swapOut) {
        return swapOut && suited(fix1) && suited(fix2) && suited(swapIn) && allowed(swapOut, side)
            && onLine(fix1->tile, fix2->tile, swapIn->tile, swapOut->cell);
    };
    // The moving tile completes a square with three that stay.
    const auto square = [&](int side, Entry fix1, Entry fix2, Entry fix3, Entry swapIn, Entry swapOut) {
        return suited(fix1) && suited(fix2) && suited(fix3) && suited(swapIn) && allowed(swapOut, side)
            && onSquare(fix1->tile, fix2->tile, fix3->tile, swapIn->tile, swapOut->cell);
    };
    constexpr int LEFT = SWAP_FROM_LEFT;
    constexpr int RIGHT = SWAP_FROM_RIGHT;
    constexpr int UP = SWAP_FROM_UP;
    constexpr int DOWN = SWAP_FROM_DOWN;
    for (const SwapFieldCell& entry : _swapField) {
        const Entry c = &entry;
        const Entry l = neighbour(c, LEFT);
        const Entry r = neighbour(c, RIGHT);
        const Entry u = neighbour(c, UP);
        const Entry d = neighbour(c, DOWN);
        // Lines of three: the moving tile completes two that stay.
        if (line(UP, c, r, neighbour(l, UP), l) || line(DOWN, c, r, neighbour(l, DOWN), l)
            || line(LEFT, c, r, neighbour(l, LEFT), l) || line(UP, c, l, neighbour(r, UP), r)
            || line(DOWN, c, l, neighbour(r, DOWN), r) || line(RIGHT, c, l, neighbour(r, RIGHT), r)
            || line(LEFT, c, d, neighbour(u, LEFT), u) || line(RIGHT, c, d, neighbour(u, RIGHT), u)
            || line(UP, c, d, neighbour(u, UP), u) || line(LEFT, c, u, neighbour(d, LEFT), d)
            || line(RIGHT, c, u, neighbour(d, RIGHT), d) || line(DOWN, c, u, neighbour(d, DOWN), d)
            || line(UP, l, r, u, c) || line(DOWN, l, r, d, c) || line(LEFT, u, d, l, c) || line(RIGHT, u, d, r, c))
            return true;
        // Squares: the moving tile completes three that stay.
        const Entry dr = neighbour(r, DOWN);
        const Entry dl = neighbour(l, DOWN);
        const Entry ur = neighbour(r, UP);
        const Entry ul = neighbour(l, UP);
        if (square(UP, d, r, dr, u, c) || square(LEFT, d, r, dr, l, c) || square(UP, d, l, dl, u, c)
            || square(RIGHT, d, l, dl, r, c) || square(DOWN, u, r, ur, d, c) || square(LEFT, u, r, ur, l, c)
            || square(DOWN, u, l, ul, d, c) || square(RIGHT, u, l, ul, r, c))
            return true;
    }
    return false;
}

void MatchFieldSearch::MakeSwapLists() const
{
    if (!_swapSearchIsPrepared || _swapListsMade)
        return;
    _swapListsMade = true;
    // Room for every candidate once, so a board's first search does not
    // grow the lists step by step and later ones reuse them.
    _miniSwapMatch3DetectionInfos.reserve(_swapField.size() * LINES_PER_CELL);
    _miniSwapMatch4DetectionInfos.reserve(_swapField.size() * SQUARES_PER_CELL);
    ForEachSwapCandidate(
        [this](Tile* fix1, Tile* fix2, Tile* swapTile, BoardCell* outCell) {
            _miniSwapMatch3DetectionInfos.push_back({fix1, fix2, swapTile, outCell});
            return false;
        },
        [this](Tile* fix1, Tile* fix2, Tile* fix3, Tile* swapTile, BoardCell* outCell) {
            _miniSwapMatch4DetectionInfos.push_back({fix1, fix2, fix3, swapTile, outCell});
            return false;
        });
}

const std::vector<MatchFieldSearch::MiniSwapMatch3DetectionInfo>& MatchFieldSearch::MiniSwapMatch3DetectionInfos() const
{
    MakeSwapLists();
    return _miniSwapMatch3DetectionInfos;
}

const std::vector<MatchFieldSearch::MiniSwapMatch4DetectionInfo>& MatchFieldSearch::MiniSwapMatch4DetectionInfos() const
{
    MakeSwapLists();
    return _miniSwapMatch4DetectionInfos;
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

// The cell of the set whose visit finds a swap match, visiting first when
// given; null when none does.
BoardCell* FindSwapMatchCell(const SwapMatchProbe& probe, const MatchFieldSearch::CellSet& cells, BoardCell* first);

} // namespace

bool MatchFieldSearch::HasAnySwapMatchOnField(const CellSet& fieldCells, const SwapBlockedTest& isBlocked)
{
    return FindSwapMatchCell(SwapMatchProbe(fieldCells, false, isBlocked), fieldCells, nullptr) != nullptr;
}

bool MatchFieldSearch::HasAnySwapMatchOnUnlockedCells(const CellSet& cells, const SwapBlockedTest& isBlocked)
{
    return FindSwapMatchCell(SwapMatchProbe(cells, true, isBlocked), cells, nullptr) != nullptr;
}

bool MatchFieldSearch::HasAnySwapMatchOnUnlockedCellsFromLastFound(const CellSet& cells,
                                                                  const SwapBlockedTest& isBlocked) const
{
    _lastSwapMatchCell = FindSwapMatchCell(SwapMatchProbe(cells, true, isBlocked), cells, _lastSwapMatchCell);
    return _lastSwapMatchCell != nullptr;
}

namespace {

// The candidates of PrepareForCheckHasAnySwapMatchOnField that the cell's
// visit tests. A candidate's staying tiles share the moving tile's colour, so
// a pair of them that differ rules out its candidates before their moving
// tiles are looked at.
bool VisitFindsSwapMatch(const SwapMatchProbe& probe, BoardCell* cell)
{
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
    if (linesInto(l, kr, UpOf(l), DownOf(l), LeftOf(l)) || linesInto(r, kl, UpOf(r), DownOf(r), RightOf(r))
        || linesInto(u, kd, LeftOf(u), RightOf(u), UpOf(u)) || linesInto(d, ku, LeftOf(d), RightOf(d), DownOf(d))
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
    return squaresWith(kd, kr, DownOf(r), ku, kl) || squaresWith(kd, kl, DownOf(l), ku, kr)
        || squaresWith(ku, kr, UpOf(r), kd, kl) || squaresWith(ku, kl, UpOf(l), kd, kr);
}

BoardCell* FindSwapMatchCell(const SwapMatchProbe& probe, const MatchFieldSearch::CellSet& cells, BoardCell* first)
{
    // Every cell's visit, in any order, gives the same answer. The walk goes
    // from the set's last cells, the bottom rows of a page, which a move's
    // falls leave as they were more often than the top ones: a swap found
    // there is the likelier to stand at the next rest.
    if (first != nullptr && cells.Contains(first) && !probe.LockedOut(first) && VisitFindsSwapMatch(probe, first))
        return first;
    BoardCell* const* found = cells.FindFromLast([&](BoardCell* cell) {
        return cell != first && !probe.LockedOut(cell) && VisitFindsSwapMatch(probe, cell);
    });
    return found ? *found : nullptr;
}

} // namespace

bool MatchFieldSearch::CheckHasAnySwapMatchOnField() const
{
    if (!_swapSearchIsPrepared)
        throw Match3Core::M3Exception("MatchFieldSearch", "swap match check without prepare");
    // The candidates are walked at the check, up to the first that matches:
    // a painter's first colouring mostly has one among the first cells.
    return ForEachSwapCandidate(
        [](const Tile* fix1, const Tile* fix2, const Tile* swapTile, const BoardCell*) {
            return CanMatch(swapTile) && SameColor(swapTile, fix1) && SameColor(swapTile, fix2);
        },
        [](const Tile* fix1, const Tile* fix2, const Tile* fix3, const Tile* swapTile, const BoardCell*) {
            return CanMatch(swapTile) && SameColor(swapTile, fix1) && SameColor(swapTile, fix2)
                && SameColor(swapTile, fix3);
        });
}

void MatchFieldSearch::CleanupAfterCheckHasAnySwapMatchOnField()
{
    _swapField.clear();
    _miniSwapMatch3DetectionInfos.clear();
    _miniSwapMatch4DetectionInfos.clear();
    _swapListsMade = false;
    _swapSearchIsPrepared = false;
}

bool MatchFieldSearch::GetBestHypotheticalMatchOnField(const CellSet& unhiddenCells, const SwapBlockedTest& isBlocked,
                                                       HypotheticalMatchData& best)
{
    PrepareForCheckHasAnySwapMatchOnField(unhiddenCells, isBlocked);
    // A match's cells are field cells: the kept result never grows past this.
    best.cells.Reserve(unhiddenCells.Count());
    bool found = false;
    auto consider = [&](Tile* swapTile, BoardCell* outCell) {
        BoardCell* swapFromCell = swapTile->fixedCell;
        if (!TryDetectHypotethicalMatch(unhiddenCells, outCell, swapTile, swapFromCell, outCell->fixedTile))
            return;
        if (_detectionData.involvedCells.Contains(swapFromCell))
            return;
        const int index = MatchType::IndexOf(_detectionData.bestDetectedType);
        if (found && index >= best.indexOfMatchType)
            return;
        found = true;
        best.cells.Clear();
        for (BoardCell* cell : _detectionData.involvedCells)
            best.cells.Add(cell);
        best.cellToSwap = outCell;
        best.tileToSwap = swapTile;
        best.indexOfMatchType = index;
    };
    for (const auto& info : MiniSwapMatch4DetectionInfos()) {
        const int color = info.swapTile->ColorId();
        if (info.fixedTile1->ColorId() == color && info.fixedTile2->ColorId() == color
            && info.fixedTile3->ColorId() == color)
            consider(info.swapTile, info.outCell);
    }
    for (const auto& info : MiniSwapMatch3DetectionInfos()) {
        const int color = info.swapTile->ColorId();
        if (info.fixedTile1->ColorId() == color && info.fixedTile2->ColorId() == color)
            consider(info.swapTile, info.outCell);
    }
    _detectionData.Clear();
    CleanupAfterCheckHasAnySwapMatchOnField();
    if (!found) {
        best.cells.Clear();
        best.tileToSwap = nullptr;
        best.cellToSwap = nullptr;
        best.indexOfMatchType = 0;
    }
    return found;
}

void MatchFieldSearch::ReserveBestHypotheticalMatch(int fieldCellCount, HypotheticalMatchData& best)
{
    if (fieldCellCount <= 0)
        return;
    const auto cells = static_cast<std::size_t>(fieldCellCount);
    _swapField.reserve(cells);
    _miniSwapMatch3DetectionInfos.reserve(cells * LINES_PER_CELL);
    _miniSwapMatch4DetectionInfos.reserve(cells * SQUARES_PER_CELL);
    best.cells.Reserve(fieldCellCount);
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
    // The field's colour-kind cells are marked once (isTileInCellColored for
    // each of them) instead of a look-up in the set for each neighbour.
    for (BoardCell* cell : fieldCells)
        cell->matchMark = cell->fixedTile && cell->fixedTile->isColorType ? 1 : 0;
    const MarksClearer marksClearer{fieldCells};
    const auto colored = [](const BoardCell* cell) { return cell && cell->matchMark != 0; };
    for (BoardCell* c : fieldCells) {
        if (!colored(c))
            continue;
        MiniMatchDetectionInfo info;
        bool created = false;
        BoardCell* r = c->RightCell;
        BoardCell* d = c->DownCell;
        if (colored(r) && colored(r->RightCell)) {
            info.rTile = r->fixedTile;
            info.rrTile = r->RightCell->fixedTile;
            created = true;
        }
        if (colored(d)) {
            if (colored(d->DownCell)) {
                info.dTile = d->fixedTile;
                info.ddTile = d->DownCell->fixedTile;
                created = true;
            }
            if (colored(r) && colored(d->RightCell)) {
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
