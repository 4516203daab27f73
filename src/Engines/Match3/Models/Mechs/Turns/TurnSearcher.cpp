#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"

#include "Core/Log.h"
#include "Core/NumberFormat.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnInputActions.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <type_traits>

namespace Norvellan::Match3 {

using Match3Core::GridDir;

// The map is made on the first search (no area is filled yet): a searcher
// made with each load of a round that never searches costs no map.
TurnSearcher::TurnSearcher() = default;

void TurnSearcher::Load(MechApi& api)
{
    _api = &api;
    _nearbyPosActionMech = api.FindMech<NearbyPosActionMech>();
    _boostTileTriggerActionMech = api.FindMech<BoostTileTriggerActionMech>();
    _turns.clear();
    // Another API's versions say nothing of this one's cells.
    _unhiddenRowsKept = false;
    _mapKept = false;
}

namespace {

// The cell as the search sees it; hidden: the cell is not among the mech
// API's unhidden cells.
inline TurnSearcher::CellInfo CellInfoOf(BoardCell& cell, bool hidden)
{
    using enum TurnSearcher::TileType;
    const Tile* tile = cell.fixedTile;
    if (!tile)
        return {Other, 0, &cell};
    if (tile->isColorType) {
        if (!hidden && cell.matchingLockCount == 0 && tile->hasColor && tile->colorLockCount == 0)
            return {Color, tile->ColorId(), &cell};
        return {Other, 0, &cell};
    }
    const int mechId = tile->ParentMech() ? tile->ParentMech()->Id() : 0;
    if (mechId == MechId::LINE || mechId == MechId::BOMB || mechId == MechId::JET)
        return {Boost1, 0, &cell};
    return {mechId == MechId::COLOR_BOMB ? ColorBomb : Other, 0, &cell};
}

} // namespace

bool TurnSearcher::FillCellMap()
{
    const Match3Core::GridRect& boardArea = _api->BoardArea();
    const IProgressionMech* progression = _api->ProgressionMech();
    const auto area = (progression ? progression->CurrentPageArea() : boardArea).GetIntersection(boardArea);
    if (!area)
        throw Match3Core::M3Exception(*_api, "search area is empty");
    _currentCellMapRowCount = area->rowCount;
    _currentCellMapColCount = area->colCount;
    _currentCellMapRowDelta = area->row;
    _currentCellMapColDelta = area->col;
    // A board without pages may be larger than a page: grow the map once.
    if (_currentCellMapRowCount > _cellMapRowCapacity || _currentCellMapColCount > _cellMapColCapacity) {
        _cellMapRowCapacity = std::max(_cellMapRowCapacity, _currentCellMapRowCount);
        _cellMapColCapacity = std::max(_cellMapColCapacity, _currentCellMapColCount);
        _filledCellMapRowCount = -1;
    }
    // Cells left from a larger area would be probed as if on the page.
    if (_currentCellMapRowCount != _filledCellMapRowCount || _currentCellMapColCount != _filledCellMapColCount) {
        _cellMap.assign(static_cast<std::size_t>((_cellMapRowCapacity + 2 * MAP_BORDER) * MapStride()), CellInfo{});
        _filledCellMapRowCount = _currentCellMapRowCount;
        _filledCellMapColCount = _currentCellMapColCount;
        _mapKept = false;
    }
    _rowMasks = MapStride() <= 64;
    if (_currentCellMapRowCount == 0 || _currentCellMapColCount == 0) {
        ResetCellMap(*area);
        _colorMasks = _rowMasks;
        return false;
    }

    // The area's unhidden cells, one bit a column: one walk over the set
    // instead of a look-up in it a cell, and kept while neither the set nor
    // the area changes.
    const bool rowBits = _currentCellMapColCount <= 64;
    bool unhiddenKept = false;
    if (rowBits) {
        const unsigned version = _api->UnhiddenCellsVersion();
        const bool kept = _unhiddenRowsKept && version == _unhiddenRowsVersion && *area == _unhiddenRowsArea;
        unhiddenKept = kept;
        if (!kept || CROSS_CHECK_KEPT_ROWS) {
            FillUnhiddenRows(*area, _freshUnhiddenRows);
            if (kept && _freshUnhiddenRows != _unhiddenRows)
                throw Match3Core::M3Exception(*_api, "the kept unhidden rows went stale");
            _unhiddenRows.swap(_freshUnhiddenRows);
            _unhiddenRowsKept = true;
            _unhiddenRowsVersion = version;
            _unhiddenRowsArea = *area;
        }
    }
    // The map and its masks are kept between searches of the same area and
    // brought up to date cell by cell: only an entry that differs from the
    // cell as it is now touches the masks.
    // The entries hold the cells themselves: a board made anew since (its
    // first cell another) is read anew.
    const bool kept =
        _mapKept && _rowMasks && *area == _mapArea && _api->GetBoardCell(area->FirstCell()) == _mapFirstCell;
    // Taken on every search, so the next one's marks start from this read.
    const bool marked = _api->TurnMarks().Take(this, boardArea, _markedRows);
    if (!kept)
        ResetCellMap(*area);
    if (kept && marked && unhiddenKept)
        UpdateMarkedCells(boardArea);
    else
        UpdateCellMap();
    return kept;
}

void TurnSearcher::ResetCellMap(const Match3Core::GridRect& area)
{
    _mapArea = area;
    _mapFirstCell = area.rowCount != 0 && area.colCount != 0 ? _api->GetBoardCell(area.FirstCell()) : nullptr;
    _mapKept = _rowMasks;
    _candidatesKept = false;
    if (_rowMasks) {
        const auto maskRows = static_cast<std::size_t>(MaskRowCount());
        const int stride = MapStride();
        // One of the four layouts FoldLanes folds.
        _colorLanes = stride <= 16 ? 4 : stride <= 21 ? 3 : stride <= 32 ? 2 : 1;
        _laneBits = 64 / _colorLanes;
        _laneMask = _colorLanes == 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << _laneBits) - 1;
        const auto words = static_cast<std::size_t>((MAX_MASKED_COLOR_ID + _colorLanes - 1) / _colorLanes);
        _colorRows.assign(maskRows * words, 0);
        for (int colorId = 1; colorId <= MAX_MASKED_COLOR_ID; ++colorId) {
            const auto index = static_cast<std::size_t>(colorId);
            _colorRowOffsets[index] = static_cast<std::uint32_t>((colorId - 1) / _colorLanes * MaskRowCount());
            _colorLaneShifts[index] = static_cast<std::uint8_t>((colorId - 1) % _colorLanes * _laneBits);
        }
        _plainRows.assign(maskRows, 0);
        _boostRows.assign(maskRows, 0);
        _horizontalCandidates.resize(maskRows);
        _verticalCandidates.resize(maskRows);
        _intoLeftMoves.resize(maskRows);
        _intoRightMoves.resize(maskRows);
        _intoUpperMoves.resize(maskRows);
        _intoLowerMoves.resize(maskRows);
    }
    _colorCellCounts.fill(0);
    _unmaskedColorCells = 0;
    _maskedColors = 0;
    if (area.rowCount == 0 || area.colCount == 0)
        return;
    // Every entry of the area as a cell without a tile: the update that
    // follows fills in the rest.
    BoardCell* rowFirstCell = _mapFirstCell;
    for (int row = 0; row < area.rowCount; ++row, rowFirstCell = rowFirstCell->DownCell) {
        BoardCell* cell = rowFirstCell;
        CellInfo* info = &MapCell(row, 0);
        for (int col = 0; col < area.colCount; ++col, ++info, cell = cell->RightCell)
            *info = {TileType::Other, 0, cell};
    }
}

[[gnu::always_inline]] inline bool TurnSearcher::UpdateEntry(CellInfo& info, bool hidden, std::size_t mapRow,
                                                             std::uint64_t bit)
{
    // Most entries read are as the last search left them: the compare stays
    // in the walk, the rewrite does not.
    const CellInfo now = CellInfoOf(*info.cell, hidden);
    if (now.fixedTileType == info.fixedTileType && now.fixedTileColorId == info.fixedTileColorId)
        return false;
    RewriteEntry(info, now, mapRow, bit);
    return true;
}

void TurnSearcher::RewriteEntry(CellInfo& info, const CellInfo& now, std::size_t mapRow, std::uint64_t bit)
{
    if (_rowMasks) {
        // Most changes of a settling board put one colour for another: the
        // plain bit stays.
        if (now.fixedTileType == TileType::Color && info.fixedTileType == TileType::Color) {
            MarkColorInMasks(info.fixedTileColorId, mapRow, bit, false);
            MarkColorInMasks(now.fixedTileColorId, mapRow, bit, true);
        } else {
            MarkInMasks(info, mapRow, bit, false);
            MarkInMasks(now, mapRow, bit, true);
        }
    }
    info = now;
}

void TurnSearcher::UpdateCellMap()
{
    const bool rowBits = _currentCellMapColCount <= 64;
    int changedFirstRow = _currentCellMapRowCount;
    int changedLastRow = -1;
    // The row's cells from its first map entry; rowBits: the unhidden cells
    // are the row's bits (else the API is asked), a column a step.
    const auto updateRow = [this]<bool rowBits>(std::integral_constant<bool, rowBits>, int row) {
        std::uint64_t unhidden = rowBits ? _unhiddenRows[static_cast<std::size_t>(row)] : 0;
        std::uint64_t bit = std::uint64_t{1} << MAP_BORDER;
        const auto mapRow = static_cast<std::size_t>(row + MAP_BORDER);
        CellInfo* info = &MapCell(row, 0);
        const CellInfo* const rowEnd = info + _currentCellMapColCount;
        bool changed = false;
        for (; info != rowEnd; ++info, unhidden >>= 1, bit <<= 1) {
            const bool hidden = rowBits ? (unhidden & 1) == 0 : _api->IsCellHidden(*info->cell);
            changed |= UpdateEntry(*info, hidden, mapRow, bit);
        }
        return changed;
    };
    for (int row = 0; row < _currentCellMapRowCount; ++row) {
        const bool changed =
            rowBits ? updateRow(std::true_type{}, row) : updateRow(std::false_type{}, row);
        if (changed) {
            changedFirstRow = std::min(changedFirstRow, row);
            changedLastRow = row;
        }
    }
    FinishMapUpdate(changedFirstRow, changedLastRow);
}

void TurnSearcher::UpdateMarkedCells(const Match3Core::GridRect& boardArea)
{
    int changedFirstRow = _currentCellMapRowCount;
    int changedLastRow = -1;
    const int colShift = _currentCellMapColDelta - boardArea.col;
    const std::uint64_t areaColumns = _currentCellMapColCount >= 64
                                          ? ~std::uint64_t{0}
                                          : (std::uint64_t{1} << _currentCellMapColCount) - 1;
    for (int row = 0; row < _currentCellMapRowCount; ++row) {
        const auto boardRow = static_cast<std::size_t>(row + _currentCellMapRowDelta - boardArea.row);
        std::uint64_t marked = (_markedRows[boardRow] >> colShift) & areaColumns;
        if (marked == 0)
            continue;
        const std::uint64_t unhidden = _unhiddenRows[static_cast<std::size_t>(row)];
        const auto mapRow = static_cast<std::size_t>(row + MAP_BORDER);
        CellInfo* const rowFirst = &MapCell(row, 0);
        bool changed = false;
        for (; marked != 0; marked &= marked - 1) {
            const int col = std::countr_zero(marked);
            changed |= UpdateEntry(rowFirst[col], (unhidden >> col & 1) == 0, mapRow,
                                   std::uint64_t{1} << (col + MAP_BORDER));
        }
        if (changed) {
            changedFirstRow = std::min(changedFirstRow, row);
            changedLastRow = row;
        }
    }
    FinishMapUpdate(changedFirstRow, changedLastRow);
}

void TurnSearcher::FinishMapUpdate(int changedFirstRow, int changedLastRow)
{
    _changedFirstRow = changedFirstRow;
    _changedLastRow = changedLastRow;
    std::uint32_t maskedColors = 0;
    for (int colorId = 1; colorId <= MAX_MASKED_COLOR_ID; ++colorId)
        maskedColors |= _colorCellCounts[static_cast<std::size_t>(colorId)] != 0 ? std::uint32_t{1} << colorId : 0;
    _maskedColors = maskedColors;
    _colorMasks = _rowMasks && _unmaskedColorCells == 0;
}

void TurnSearcher::CrossCheckKeptMap()
{
    struct Masks {
        std::vector<CellInfo> cellMap;
        std::vector<std::uint64_t> colorRows, plainRows, boostRows;
        std::vector<std::uint64_t> horizontal, vertical, intoLeft, intoRight, intoUpper, intoLower;
        std::uint32_t maskedColors;
        bool colorMasks;

        bool operator==(const Masks& other) const
        {
            const auto sameInfo = [](const CellInfo& a, const CellInfo& b) {
                return a.fixedTileType == b.fixedTileType && a.fixedTileColorId == b.fixedTileColorId
                    && a.cell == b.cell;
            };
            return std::equal(cellMap.begin(), cellMap.end(), other.cellMap.begin(), other.cellMap.end(), sameInfo)
                && colorRows == other.colorRows && plainRows == other.plainRows && boostRows == other.boostRows
                && horizontal == other.horizontal && vertical == other.vertical && intoLeft == other.intoLeft
                && intoRight == other.intoRight && intoUpper == other.intoUpper && intoLower == other.intoLower
                && maskedColors == other.maskedColors && colorMasks == other.colorMasks;
        }
    };
    const auto current = [this] {
        return Masks{_cellMap,
                     _colorRows,
                     _plainRows,
                     _boostRows,
                     _horizontalCandidates,
                     _verticalCandidates,
                     _intoLeftMoves,
                     _intoRightMoves,
                     _intoUpperMoves,
                     _intoLowerMoves,
                     _maskedColors,
                     _colorMasks};
    };
    const Masks kept = current();
    ResetCellMap(_mapArea);
    UpdateCellMap();
    if (_colorMasks)
        FillPairCandidates(0, _currentCellMapRowCount);
    _candidatesKept = _colorMasks && _mapKept;
    if (!(current() == kept))
        throw Match3Core::M3Exception(*_api, "the kept cell map went stale");
}

void TurnSearcher::MarkInMasks(const CellInfo& info, std::size_t mapRow, std::uint64_t bit, bool set)
{
    const auto mark = [&](std::uint64_t& row) { row = set ? row | bit : row & ~bit; };
    if (info.fixedTileType == TileType::Boost1) {
        mark(_boostRows[mapRow]);
        return;
    }
    if (info.fixedTileType != TileType::Color)
        return;
    mark(_plainRows[mapRow]);
    MarkColorInMasks(info.fixedTileColorId, mapRow, bit, set);
}

void TurnSearcher::FillUnhiddenRows(const Match3Core::GridRect& area, std::vector<std::uint64_t>& rows) const
{
    rows.assign(static_cast<std::size_t>(area.rowCount), 0);
    for (const BoardCell* cell : _api->UnhiddenCells()) {
        const auto row = static_cast<unsigned>(cell->Pos().row - area.row);
        const auto col = static_cast<unsigned>(cell->Pos().col - area.col);
        if (row < static_cast<unsigned>(area.rowCount) && col < static_cast<unsigned>(area.colCount))
            rows[row] |= std::uint64_t{1} << col;
    }
}

TurnSearcher::ProbeSteps TurnSearcher::ProbeStepsOf(GridDir swapDir) const
{
    const auto ahead = swapDir.Vector();
    const auto side = swapDir.Cw90Dir().Vector();
    return {ahead.deltaRow * MapStride() + ahead.deltaCol, side.deltaRow * MapStride() + side.deltaCol};
}

void TurnSearcher::Search()
{
    _turns.clear();
    const bool kept = FillCellMap();
    // Each pair gives two turns at most and each cell one double tap.
    const auto mostTurns = static_cast<std::size_t>(5 * _currentCellMapRowCount * _currentCellMapColCount);
    if (_turnBuffer.size() < mostTurns)
        _turnBuffer.resize(mostTurns);
    _turnCount = 0;
    if (_colorMasks) {
        // A candidate row reads the colour rows from three above it to two
        // below: only the rows around the changed ones are worked out again.
        const int firstRow = _candidatesKept ? std::max(0, _changedFirstRow - 2) : 0;
        const int endRow = _candidatesKept ? std::min(_currentCellMapRowCount, _changedLastRow + 4)
                                           : _currentCellMapRowCount;
        FillPairCandidates(firstRow, endRow);
    }
    _candidatesKept = _colorMasks && _mapKept;
    if (CROSS_CHECK_KEPT_MAP && kept)
        CrossCheckKeptMap();
    const ProbeSteps left = ProbeStepsOf(GridDir::LEFT);
    const ProbeSteps right = ProbeStepsOf(GridDir::RIGHT);
    const ProbeSteps up = ProbeStepsOf(GridDir::UP);
    const ProbeSteps down = ProbeStepsOf(GridDir::DOWN);
    // The map columns from firstCol on, as mask bits.
    const auto columnBits = [](int firstCol, int endCol) {
        const auto bitsBelow = [](int col) {
            return col + MAP_BORDER >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (col + MAP_BORDER)) - 1;
        };
        return bitsBelow(endCol) & ~bitsBelow(firstCol);
    };
    // The map columns of the area, and those past its first.
    const std::uint64_t areaColumns = columnBits(0, _currentCellMapColCount);
    const std::uint64_t areaColumnsPastFirst = columnBits(1, _currentCellMapColCount);
    // Visits the row's cells from firstCol (0 or 1) on: those of the mask
    // bits, or every one where there is no mask.
    const auto forEachCell = [&](bool masked, int row, int firstCol, std::uint64_t bits, auto&& visit) {
        if (!masked) {
            for (int col = firstCol; col < _currentCellMapColCount; ++col)
                visit(row, col);
            return;
        }
        for (bits &= firstCol == 0 ? areaColumns : areaColumnsPastFirst; bits != 0; bits &= bits - 1)
            visit(row, std::countr_zero(bits) - MAP_BORDER);
    };
    const auto maskRow = [](const std::vector<std::uint64_t>& rows, bool masked, int row) {
        return masked ? rows[static_cast<std::size_t>(row + MAP_BORDER)] : 0;
    };
    // The pair of the cell at the row and column and the one at indexB: two
    // plain tiles take their moves from the masks where there are masks, any
    // other pair is tested whole.
    const auto tryPair = [&](int row, int col, int indexB, const ProbeSteps& toB, const ProbeSteps& toA,
                             const std::vector<std::uint64_t>& aMoves, const std::vector<std::uint64_t>& bMoves) {
        const int indexA = MapIndex(row, col);
        const CellInfo& a = _cellMap[static_cast<std::size_t>(indexA)];
        const CellInfo& b = _cellMap[static_cast<std::size_t>(indexB)];
        if (_colorMasks && a.fixedTileType == TileType::Color && b.fixedTileType == TileType::Color) {
            const auto mapRow = static_cast<std::size_t>(row + MAP_BORDER);
            const int bit = col + MAP_BORDER;
            AddPlainPairTurn(a, b, {(aMoves[mapRow] >> bit & 1) != 0, (bMoves[mapRow] >> bit & 1) != 0});
            return;
        }
        TryAddSwapTurn(indexA, indexB, toB, toA);
    };
    for (int row = 0; row < _currentCellMapRowCount; ++row)
        forEachCell(_colorMasks, row, 1, maskRow(_horizontalCandidates, _colorMasks, row), [&](int r, int col) {
            tryPair(r, col, MapIndex(r, col - 1), left, right, _intoLeftMoves, _intoRightMoves);
        });
    for (int row = 1; row < _currentCellMapRowCount; ++row)
        forEachCell(_colorMasks, row, 0, maskRow(_verticalCandidates, _colorMasks, row), [&](int r, int col) {
            tryPair(r, col, MapIndex(r - 1, col), up, down, _intoUpperMoves, _intoLowerMoves);
        });
    for (int row = 0; row < _currentCellMapRowCount; ++row)
        forEachCell(_rowMasks, row, 0, maskRow(_boostRows, _rowMasks, row), [&](int r, int col) {
            const CellInfo& info = MapCell(r, col);
            if (info.fixedTileType != TileType::Boost1)
                return;
            if (_boostTileTriggerActionMech && !_boostTileTriggerActionMech->CheckTriggerPossibleFast(*info.cell))
                return;
            AddTurn({TurnType::DoubleTap, info.cell, nullptr});
        });
    _turns.assign(_turnBuffer.begin(), _turnBuffer.begin() + static_cast<std::ptrdiff_t>(_turnCount));
}

void TurnSearcher::FillPairCandidates(int firstRow, int endRow)
{
    if (firstRow >= endRow)
        return;
    // TestSwapWillMatch for every cell of a row at once. A tile arriving in a
    // cell matches by its sides alone (a line across the move), or by the
    // cell ahead and one more: two ahead, or the cell ahead beside a side.
    const auto acrossMatches = [](std::uint64_t side, std::uint64_t otherSide, std::uint64_t side2,
                                  std::uint64_t otherSide2) {
        return (side & (otherSide | side2)) | (otherSide & otherSide2);
    };
    const auto aheadMatches = [](std::uint64_t side, std::uint64_t otherSide, std::uint64_t ahead,
                                 std::uint64_t ahead2, std::uint64_t aheadSide, std::uint64_t aheadOtherSide) {
        return ahead & (ahead2 | (side & aheadSide) | (otherSide & aheadOtherSide));
    };
    const auto rowEnd = static_cast<std::size_t>(endRow + MAP_BORDER);
    const auto rowBegin = static_cast<std::size_t>(firstRow + MAP_BORDER);
    // The area's first row has no pair above it.
    const auto areaBegin = static_cast<std::size_t>(MAP_BORDER);
    for (std::size_t r = rowBegin; r < rowEnd; ++r) {
        const std::uint64_t plain = _plainRows[r];
        // A pair with any other tile is left to the full test.
        _horizontalCandidates[r] = ~(plain & (plain << 1));
        _verticalCandidates[r] = ~(plain & _plainRows[r - 1]);
        _intoLeftMoves[r] = 0;
        _intoRightMoves[r] = 0;
        _intoUpperMoves[r] = 0;
        _intoLowerMoves[r] = 0;
    }
    // The words of the colours on the map.
    std::uint32_t words = 0;
    for (std::uint32_t colors = _maskedColors; colors != 0; colors &= colors - 1)
        words |= std::uint32_t{1} << ((std::countr_zero(colors) - 1) / _colorLanes);
    // A word of colours at a time, its rows slid through from top to bottom:
    // each row is read once, and a row's line across a vertical move serves
    // the pairs above and below it. The moves keep the lanes apart until the
    // end, where they are folded into one row of bits.
    for (; words != 0; words &= words - 1) {
        const std::uint64_t* m = ColorRowWords(std::countr_zero(words));
        std::uint64_t above3 = rowBegin > areaBegin ? m[rowBegin - 3] : 0;
        std::uint64_t above2 = m[rowBegin - 2];
        std::uint64_t above = m[rowBegin - 1];
        std::uint64_t here = m[rowBegin];
        std::uint64_t below = m[rowBegin + 1];
        std::uint64_t aboveAcross = acrossMatches(above >> 1, above << 1, above >> 2, above << 2);
        for (std::size_t r = rowBegin; r < rowEnd; ++r) {
            const std::uint64_t below2 = m[r + 2];
            // The right tile moving left (its probes one bit lower), the left
            // one moving right: the same cells across the move.
            const std::uint64_t across = acrossMatches(above, below, above2, below2);
            const std::uint64_t intoLeft =
                across | aheadMatches(above, below, here << 1, here << 2, above << 1, below << 1);
            const std::uint64_t intoRight =
                across | aheadMatches(above, below, here >> 1, here >> 2, above >> 1, below >> 1);
            _intoLeftMoves[r] |= here & (intoLeft << 1);
            _intoRightMoves[r] |= (here << 1) & intoRight;
            // The lower tile moving up into the row above; the upper one
            // moving down into this row. The first row has no pair above it.
            const std::uint64_t hereAcross = acrossMatches(here >> 1, here << 1, here >> 2, here << 2);
            if (r != areaBegin) {
                const std::uint64_t intoUpper =
                    aboveAcross | aheadMatches(above >> 1, above << 1, above2, above3, above2 >> 1, above2 << 1);
                const std::uint64_t intoLower =
                    hereAcross | aheadMatches(here >> 1, here << 1, below, below2, below >> 1, below << 1);
                _intoUpperMoves[r] |= here & intoUpper;
                _intoLowerMoves[r] |= above & intoLower;
            }
            aboveAcross = hereAcross;
            above3 = above2;
            above2 = above;
            above = here;
            here = below;
            below = below2;
        }
    }
    for (std::size_t r = rowBegin; r < rowEnd; ++r) {
        _intoLeftMoves[r] = FoldLanes(_intoLeftMoves[r]);
        _intoRightMoves[r] = FoldLanes(_intoRightMoves[r]);
        _intoUpperMoves[r] = FoldLanes(_intoUpperMoves[r]);
        _intoLowerMoves[r] = FoldLanes(_intoLowerMoves[r]);
        _horizontalCandidates[r] |= _intoLeftMoves[r] | _intoRightMoves[r];
        _verticalCandidates[r] |= _intoUpperMoves[r] | _intoLowerMoves[r];
    }
}

bool TurnSearcher::TestSwapWillMatch(int originIndex, int colorId, const ProbeSteps& steps) const
{
    if (colorId == 0)
        return false;
    const auto is = [&](int aheadSteps, int sideSteps) {
        const int index = originIndex + aheadSteps * steps.ahead + sideSteps * steps.side;
        return _cellMap[static_cast<std::size_t>(index)].fixedTileColorId == colorId;
    };
    // Every shape holds a side or the ahead neighbour: each is read once.
    const bool side = is(0, 1);
    const bool otherSide = is(0, -1);
    const bool ahead = is(1, 0);
    return (side && (otherSide || is(0, 2)))             // in the middle, or at an end, of a line across the move
           || (otherSide && is(0, -2))                   // at the other end
           || (ahead && (is(2, 0)                        // a line ahead
                         || (side && is(1, 1))           // a square ahead, on either side
                         || (otherSide && is(1, -1))));
}

inline bool TurnSearcher::PairAllowed(const CellInfo& a, const CellInfo& b) const
{
    return !_nearbyPosActionMech || _nearbyPosActionMech->CheckTriggerPossibleFast(*a.cell, *b.cell);
}

inline void TurnSearcher::AddPlainPairTurn(const CellInfo& a, const CellInfo& b, const PlainMoves& moves)
{
    // A pair of one colour changes nothing.
    if (a.fixedTileColorId == b.fixedTileColorId)
        return;
    if (moves.aIntoB) {
        if (PairAllowed(a, b))
            AddSwap(a, b);
    } else if (moves.bIntoA && PairAllowed(a, b)) {
        AddSwap(b, a);
    }
}

void TurnSearcher::TryAddSwapTurn(int indexA, int indexB, const ProbeSteps& toB, const ProbeSteps& toA)
{
    const CellInfo& a = _cellMap[static_cast<std::size_t>(indexA)];
    const CellInfo& b = _cellMap[static_cast<std::size_t>(indexB)];
    const TileType kindA = a.fixedTileType;
    const TileType kindB = b.fixedTileType;
    using enum TileType;
    const auto allowed = [&] { return PairAllowed(a, b); };
    // Every shape holds a side or the ahead neighbour of the cell moved
    // into: most colours fail there, before the full test.
    const auto willMatch = [this](int originIndex, int colorId, const ProbeSteps& steps) {
        const auto is = [&](int offset) {
            return _cellMap[static_cast<std::size_t>(originIndex + offset)].fixedTileColorId == colorId;
        };
        return (is(steps.side) || is(-steps.side) || is(steps.ahead)) && TestSwapWillMatch(originIndex, colorId, steps);
    };
    // Two plain tiles, most pairs of a board: the rules below for them alone.
    if (kindA == Color && kindB == Color) {
        if (a.fixedTileColorId == b.fixedTileColorId)
            return;
        // b's move is tested only where a's does not line up.
        const bool aIntoB = willMatch(indexB, a.fixedTileColorId, toB);
        AddPlainPairTurn(a, b, {aIntoB, !aIntoB && willMatch(indexA, b.fixedTileColorId, toA)});
        return;
    }
    if (kindA == Other && (kindB == ColorBomb || kindB == Other))
        return;
    if (kindA == ColorBomb && kindB == Other)
        return;

    const bool boosterA = kindA == Boost1 || kindA == ColorBomb;
    const bool boosterB = kindB == Boost1 || kindB == ColorBomb;
    if (kindA == Color && kindB == Other) {
        if (TestSwapWillMatch(indexB, a.fixedTileColorId, toB) && allowed())
            AddSwap(a, b);
    } else if (kindA == Other && kindB == Color) {
        if (TestSwapWillMatch(indexA, b.fixedTileColorId, toA) && allowed())
            AddSwap(b, a);
    } else if (boosterA && boosterB) {
        if (allowed()) {
            AddSwap(a, b);
            AddSwap(b, a);
        }
    } else if ((kindA == Color && boosterB) || (kindA == Boost1 && (kindB == Color || kindB == Other))
               || (kindA == ColorBomb && kindB == Color)) {
        if (allowed())
            AddSwap(a, b);
    } else if (kindA == Other && kindB == Boost1) {
        if (allowed())
            AddSwap(b, a);
    }
}

int TurnSearcher::GetAvailableTurnInputActionCount()
{
    Search();
    return static_cast<int>(_turns.size());
}

std::shared_ptr<Match3Core::BaseInputAction> TurnSearcher::GetRandomTurnInputAction()
{
    const auto started = std::chrono::steady_clock::now();
    Search();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    Engine::Log::Warning("TurnSearch: " + Engine::NumberFormat::Format(elapsed.count(), "F6"));
    if (_turns.empty())
        return nullptr;
    // Seeded on first use: a searcher made per round (the bot's) never asks
    // the system for entropy.
    if (!_debugRandom)
        _debugRandom.emplace(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, _turns.size() - 1);
    return TurnToInputAction(_turns[pick(*_debugRandom)]);
}

std::shared_ptr<Match3Core::BaseInputAction> TurnSearcher::TurnToInputAction(const TurnInfo& turn)
{
    return TurnInputActions(false).ActionOf(turn);
}

} // namespace Norvellan::Match3
