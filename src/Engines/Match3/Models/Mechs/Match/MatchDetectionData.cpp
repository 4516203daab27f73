#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Match/KeptMatchColour.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Norvellan::Match3 {

namespace {

// Enough for the largest detections (a cross of rows of five gathers a few
// dozen patterns), so detection does not allocate once warmed up.
constexpr int RESERVED_PATTERN_COUNT = 64;
constexpr int RESERVED_CELL_COUNT = 32;

// Every offset within reach has an index of its own, and the origin the middle one.
constexpr bool WindowIndexesAreDistinct()
{
    constexpr int reach = MatchDetectionData::WINDOW_REACH;
    std::array<bool, MatchDetectionData::WINDOW_CELL_COUNT> taken{};
    int count = 0;
    for (int row = -reach; row <= reach; ++row) {
        for (int col = -reach; col <= reach; ++col) {
            if ((row < 0 ? -row : row) + (col < 0 ? -col : col) > reach)
                continue;
            const int index = MatchDetectionData::WindowIndex(row, col);
            if (index < 0 || index >= MatchDetectionData::WINDOW_CELL_COUNT || taken[static_cast<std::size_t>(index)])
                return false;
            taken[static_cast<std::size_t>(index)] = true;
            ++count;
        }
    }
    return count == MatchDetectionData::WINDOW_CELL_COUNT
        && MatchDetectionData::WindowIndex(0, 0) == MatchDetectionData::WINDOW_ORIGIN;
}
static_assert(WindowIndexesAreDistinct(), "the window's offsets must number its cells one to one");

} // namespace

MatchDetectionData::MatchDetectionData(MatchCellsDataPool* cellsDataPool) : _cellsDataPool(cellsDataPool)
{
}

void MatchDetectionData::ExchangeBuffers(Buffers& kept) noexcept
{
    _detectedMatchDatas.swap(kept.detectedMatchDatas);
    _adjCells.swap(kept.adjCells);
    involvedCells.Swap(kept.involvedCells);
}

void MatchDetectionData::ReserveBuffers()
{
    _detectedMatchDatas.reserve(RESERVED_PATTERN_COUNT);
    _adjCells.reserve(RESERVED_CELL_COUNT);
    involvedCells.Reserve(RESERVED_CELL_COUNT);
}

// Patterns still held are freed, not pooled: the pool may be gone by now
// (the owner clears the record while its round lives).
MatchDetectionData::~MatchDetectionData() = default;

void MatchDetectionData::Load(const CellSet& available, BoardCell* origin, bool autoMatch)
{
    availableForMatchCells = &available;
    originCell = origin;
    colorId = origin->fixedTile->ColorId();
    _fakeCell = nullptr;
    _fakeTile = nullptr;
    _keptColours = colorId != BoardCell::NO_MATCH_COLOR;
    isAutoMatch = autoMatch;
    TestOriginCellMatches();
}

void MatchDetectionData::LoadFromTile(const CellSet& available, BoardCell* origin, const Tile& tile,
                                      BoardCell* fakeCell, Tile* fakeTile)
{
    availableForMatchCells = &available;
    originCell = origin;
    colorId = tile.ColorId();
    _fakeCell = fakeCell;
    _fakeTile = fakeTile;
    _keptColours = false;
    isAutoMatch = false;
    TestOriginCellMatches();
}

void MatchDetectionData::TestOriginCellMatches()
{
    bestDetectedType = nullptr;
    constexpr int left = WindowIndex(0, -1);
    constexpr int right = WindowIndex(0, 1);
    constexpr int up = WindowIndex(-1, 0);
    constexpr int down = WindowIndex(1, 0);
    _windowMatching = 0;
    _windowFailing = 0;
    _windowCells[WINDOW_ORIGIN] = originCell;
    leftCellMatches = SetAndTestWindowCell(left, originCell->LeftCell);
    rightCellMatches = SetAndTestWindowCell(right, originCell->RightCell);
    upCellMatches = SetAndTestWindowCell(up, originCell->UpCell);
    downCellMatches = SetAndTestWindowCell(down, originCell->DownCell);
}

// Joined into the window's and the kept look's tests, which run it for
// every cell they read.
[[gnu::always_inline]] inline bool MatchDetectionData::CellMatches(const BoardCell* cell) const
{
    if (!cell)
        return false;
    // The colour first: most cells fail on it, before the set look-up, and
    // on the cell's kept colour, before the tile's cache line.
    const Tile* tile = nullptr;
    if (_keptColours) {
        // One branch for the lock and the colour: which way the colour goes
        // is hard to predict, and a second branch on the lock would be too.
        if ((cell->matchingLockCount != 0) | (KeptMatchColorId(*cell) != colorId))
            return false;
        // A kept colour is a fixed tile's that has one.
        tile = cell->fixedTile;
    } else {
        if (cell->matchingLockCount != 0)
            return false;
        tile = (_fakeCell && cell == _fakeCell) ? _fakeTile : cell->fixedTile;
        if (!tile || tile->ColorId() != colorId || !tile->hasColor)
            return false;
    }
    if (tile->colorLockCount != 0)
        return false;
    return availableForMatchCells && availableForMatchCells->Contains(const_cast<BoardCell*>(cell));
}

bool MatchDetectionData::TestCellMatches(const BoardCell* cell) const
{
    return CellMatches(cell);
}

bool MatchDetectionData::SetAndTestWindowCell(int index, BoardCell* cell)
{
    _windowCells[static_cast<std::size_t>(index)] = cell;
    const bool matches = CellMatches(cell);
    AddToWindowMask(matches ? _windowMatching : _windowFailing, index);
    return matches;
}

bool MatchDetectionData::FindAndTestWindowCell(const WindowStep& step)
{
    // The board is a rectangle linked to its side neighbours, so every path
    // of links to an offset ends in the same cell: the first one to reach it
    // finds it for all.
    BoardCell* cell = _windowCells[static_cast<std::size_t>(step.fromIndex)];
    if (cell)
        cell = LinkedCell(*cell, step.link);
    return SetAndTestWindowCell(step.index, cell);
}

void MatchDetectionData::AddDetectedMatchData(const MatchType& type, BoardCell* cell1, BoardCell* cell2)
{
    BoardCell* const cells[] = {cell1, cell2};
    AddDetectedMatchData(type, cells, 2);
}

void MatchDetectionData::AddDetectedMatchData(const MatchType& type, BoardCell* cell1, BoardCell* cell2,
                                              BoardCell* cell3)
{
    BoardCell* const cells[] = {cell1, cell2, cell3};
    AddDetectedMatchData(type, cells, 3);
}

void MatchDetectionData::AddDetectedMatchData(const MatchType& type, BoardCell* cell1, BoardCell* cell2,
                                              BoardCell* cell3, BoardCell* cell4)
{
    BoardCell* const cells[] = {cell1, cell2, cell3, cell4};
    AddDetectedMatchData(type, cells, 4);
}

void MatchDetectionData::AddDetectedMatchData(const MatchType& type, BoardCell* const* cells, int count)
{
    if (!_cellsDataPool)
        throw Match3Core::M3Exception("MatchDetectionData", "pattern pool is not set");
    for (int i = 0; i < count; ++i)
        involvedCells.Add(cells[i]);
    auto data = MatchCellsData::GetInstance(*_cellsDataPool);
    data->SetType(&type).AddCell(originCell);
    for (int i = 0; i < count; ++i)
        data->AddCell(cells[i]);
    _detectedMatchDatas.push_back(std::move(data));
    detectedMatchDataWasAdded = true;
}

bool MatchDetectionData::RunTypePass(bool stopAtFirstDetectedType)
{
    // A real detection comes after the match mech's colour pre-check, which
    // mostly leaves origins that match: the gate pays off for searches only.
    if (stopAtFirstDetectedType && !MatchType::AnyTypeCanMatch(*this)) {
        detectedMatchDataWasAdded = false;
        return bestDetectedType != nullptr;
    }
    for (const MatchType* type : MatchType::PriorityList()) {
        detectedMatchDataWasAdded = false;
        type->TryDetectAndAddMatchDatas(*this);
        if (detectedMatchDataWasAdded && !bestDetectedType) {
            bestDetectedType = type;
            if (stopAtFirstDetectedType)
                return true;
        }
    }
    return bestDetectedType != nullptr;
}

const MatchCellsData* MatchDetectionData::GetBestMatchCellsData() const
{
    for (const auto& data : _detectedMatchDatas)
        if (data->Type == bestDetectedType)
            return data.get();
    return nullptr;
}

const std::vector<BoardCell*>& MatchDetectionData::GetAdjacentCells()
{
    if (_adjCellsIsDefined)
        return _adjCells;
    for (BoardCell* cell : involvedCells)
        cell->matchMark = 1;
    for (BoardCell* cell : involvedCells) {
        for (BoardCell* adj : {cell->RightCell, cell->LeftCell, cell->UpCell, cell->DownCell}) {
            if (adj && adj->matchMark == 0) {
                adj->matchMark = 1;
                _adjCells.push_back(adj);
            }
        }
    }
    for (BoardCell* cell : involvedCells)
        cell->matchMark = 0;
    for (BoardCell* cell : _adjCells)
        cell->matchMark = 0;
    _adjCellsIsDefined = true;
    return _adjCells;
}

void MatchDetectionData::Clear()
{
    for (auto& data : _detectedMatchDatas)
        MatchCellsData::Release(*_cellsDataPool, std::move(data));
    _detectedMatchDatas.clear();
    // Most detections find nothing: an empty set is in its cleared state
    // already, and clearing it again would reset every bucket.
    if (!involvedCells.IsEmpty())
        involvedCells.Clear();
    _adjCells.clear();
    availableForMatchCells = nullptr;
    _fakeCell = nullptr;
    _fakeTile = nullptr;
    _adjCellsIsDefined = false;
    isAutoMatch = false;
}

void MatchDetectionData::KeepResult(KeptResult& kept)
{
    // Off the board a test always fails: only cells are kept.
    BoardCell** tested = kept.testedCells.data();
    const auto keep = [&](const WindowMask& mask) {
        for (WindowMask bits = mask; bits != 0; bits &= bits - 1) {
            BoardCell* cell = _windowCells[static_cast<std::size_t>(std::countr_zero(bits))];
            *tested = cell;
            tested += cell != nullptr;
        }
    };
    keep(_windowMatching);
    kept.matchingCellCount = static_cast<int>(tested - kept.testedCells.data());
    keep(_windowFailing);
    kept.testedCellCount = static_cast<int>(tested - kept.testedCells.data());
    MoveResultTo(kept);
}

void MatchDetectionData::KeepTakenResult(KeptResult& kept)
{
    MoveResultTo(kept);
}

void MatchDetectionData::MoveResultTo(KeptResult& kept)
{
    std::swap(kept.involvedCells, involvedCells);
    kept.detectedMatchDatas.swap(_detectedMatchDatas);
    kept.bestDetectedType = bestDetectedType;
    kept.colorId = colorId;
    kept.leftCellMatches = leftCellMatches;
    kept.rightCellMatches = rightCellMatches;
    kept.upCellMatches = upCellMatches;
    kept.downCellMatches = downCellMatches;
}

bool MatchDetectionData::KeptResultHolds(const KeptResult& kept, const CellSet& available, const BoardCell& origin)
{
    if (origin.fixedTile->ColorId() != kept.colorId)
        return false;
    availableForMatchCells = &available;
    colorId = kept.colorId;
    _fakeCell = nullptr;
    _fakeTile = nullptr;
    _keptColours = colorId != BoardCell::NO_MATCH_COLOR;
    const auto cells = kept.testedCells.data();
    for (int i = 0; i < kept.matchingCellCount; ++i)
        if (!CellMatches(cells[i]))
            return false;
    for (int i = kept.matchingCellCount; i < kept.testedCellCount; ++i)
        if (CellMatches(cells[i]))
            return false;
    return true;
}

void MatchDetectionData::TakeResult(KeptResult& kept, const CellSet& available, BoardCell* origin, bool autoMatch)
{
    availableForMatchCells = &available;
    originCell = origin;
    colorId = kept.colorId;
    isAutoMatch = autoMatch;
    bestDetectedType = kept.bestDetectedType;
    leftCellMatches = kept.leftCellMatches;
    rightCellMatches = kept.rightCellMatches;
    upCellMatches = kept.upCellMatches;
    downCellMatches = kept.downCellMatches;
    std::swap(kept.involvedCells, involvedCells);
    kept.detectedMatchDatas.swap(_detectedMatchDatas);
}

bool MatchDetectionData::HoldsResult(const KeptResult& kept) const
{
    if (bestDetectedType != kept.bestDetectedType || colorId != kept.colorId
        || !std::equal(involvedCells.begin(), involvedCells.end(), kept.involvedCells.begin(),
                       kept.involvedCells.end())
        || _detectedMatchDatas.size() != kept.detectedMatchDatas.size())
        return false;
    for (std::size_t i = 0; i < _detectedMatchDatas.size(); ++i) {
        const MatchCellsData& data = *_detectedMatchDatas[i];
        const MatchCellsData& keptData = *kept.detectedMatchDatas[i];
        if (data.Type != keptData.Type || data.Cells != keptData.Cells)
            return false;
    }
    return true;
}

void MatchDetectionData::ReleaseResult(KeptResult& kept)
{
    for (auto& data : kept.detectedMatchDatas)
        MatchCellsData::Release(*_cellsDataPool, std::move(data));
    kept.detectedMatchDatas.clear();
    if (!kept.involvedCells.IsEmpty())
        kept.involvedCells.Clear();
    kept.testedCellCount = 0;
    kept.matchingCellCount = 0;
}

} // namespace Norvellan::Match3
