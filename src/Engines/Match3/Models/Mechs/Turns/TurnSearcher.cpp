#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"

#include "Core/Log.h"
#include "Core/NumberFormat.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"

#include <algorithm>
#include <chrono>

namespace Norvellan::Match3 {

using Match3Core::GridDir;

TurnSearcher::TurnSearcher()
    : _cellMap(static_cast<std::size_t>((PAGE_ROW_COUNT + 2 * MAP_BORDER) * (PAGE_COL_COUNT + 2 * MAP_BORDER)))
{
}

void TurnSearcher::Load(MechApi& api)
{
    _api = &api;
    _nearbyPosActionMech = api.FindMech<NearbyPosActionMech>();
    _boostTileTriggerActionMech = api.FindMech<BoostTileTriggerActionMech>();
    _turns.clear();
}

void TurnSearcher::FillCellInfo(CellInfo& info, BoardCell& cell) const
{
    info.cell = &cell;
    info.fixedTileType = TileType::Other;
    info.fixedTileColorId = 0;
    const Tile* tile = cell.fixedTile;
    if (!tile)
        return;
    if (!tile->isColorType) {
        const int mechId = tile->ParentMech() ? tile->ParentMech()->Id() : 0;
        if (mechId == MechId::LINE || mechId == MechId::BOMB || mechId == MechId::JET)
            info.fixedTileType = TileType::Boost1;
        else if (mechId == MechId::COLOR_BOMB)
            info.fixedTileType = TileType::ColorBomb;
        return;
    }
    if (cell.matchingLockCount == 0 && tile->hasColor && tile->colorLockCount == 0 && !_api->IsCellHidden(cell)) {
        info.fixedTileType = TileType::Color;
        info.fixedTileColorId = tile->ColorId();
    }
}

void TurnSearcher::FillCellMap()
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
    }
    if (_currentCellMapRowCount == 0 || _currentCellMapColCount == 0)
        return;

    BoardCell* rowFirstCell = _api->GetBoardCell(area->FirstCell());
    for (int row = 0; row < _currentCellMapRowCount; ++row) {
        BoardCell* cell = rowFirstCell;
        for (int col = 0; col < _currentCellMapColCount; ++col) {
            FillCellInfo(MapCell(row, col), *cell);
            cell = cell->RightCell;
        }
        rowFirstCell = rowFirstCell->DownCell;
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
    FillCellMap();
    const ProbeSteps left = ProbeStepsOf(GridDir::LEFT);
    const ProbeSteps right = ProbeStepsOf(GridDir::RIGHT);
    const ProbeSteps up = ProbeStepsOf(GridDir::UP);
    const ProbeSteps down = ProbeStepsOf(GridDir::DOWN);
    for (int row = 0; row < _currentCellMapRowCount; ++row)
        for (int col = 1; col < _currentCellMapColCount; ++col)
            TryAddSwapTurn(MapIndex(row, col), MapIndex(row, col - 1), left, right);
    for (int row = 1; row < _currentCellMapRowCount; ++row)
        for (int col = 0; col < _currentCellMapColCount; ++col)
            TryAddSwapTurn(MapIndex(row, col), MapIndex(row - 1, col), up, down);
    for (int row = 0; row < _currentCellMapRowCount; ++row) {
        for (int col = 0; col < _currentCellMapColCount; ++col) {
            const CellInfo& info = MapCell(row, col);
            if (info.fixedTileType != TileType::Boost1)
                continue;
            if (_boostTileTriggerActionMech && !_boostTileTriggerActionMech->CheckTriggerPossibleFast(*info.cell))
                continue;
            _turns.push_back({TurnType::DoubleTap, info.cell, nullptr});
        }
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

void TurnSearcher::TryAddSwapTurn(int indexA, int indexB, const ProbeSteps& toB, const ProbeSteps& toA)
{
    const CellInfo& a = _cellMap[static_cast<std::size_t>(indexA)];
    const CellInfo& b = _cellMap[static_cast<std::size_t>(indexB)];
    const TileType kindA = a.fixedTileType;
    const TileType kindB = b.fixedTileType;
    using enum TileType;
    // The pair test asks the mechs; the map tests are cheap, so it runs only
    // for a pair that would give a turn (both are free of side effects).
    const auto allowed = [&] {
        return !_nearbyPosActionMech || _nearbyPosActionMech->CheckTriggerPossibleFast(*a.cell, *b.cell);
    };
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
        if (willMatch(indexB, a.fixedTileColorId, toB)) {
            if (allowed())
                AddSwap(a, b);
        } else if (willMatch(indexA, b.fixedTileColorId, toA) && allowed()) {
            AddSwap(b, a);
        }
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
    if (turn.type == TurnType::DoubleTap)
        return std::make_shared<BoostTileTriggerAction>(turn.cell1->Pos());
    return std::make_shared<NearbyPosAction>(turn.cell1->Pos(), turn.cell2->Pos());
}

} // namespace Norvellan::Match3
