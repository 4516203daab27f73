/*
 * Builds a TV from its level data, hands out its stock of tiles and works out how long a sent tile
 * flies. The constructor ties board cells and TV to each other, and Unlink undoes the cells' side.
 * FillPool must run before TakeFromPool, and the saved state carries both the pool and how much of
 * it is left.
 */
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Tv/TvTileTransferringProcess.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <algorithm>

namespace Norvellan::Match3 {

Tv::Tv(const TvLevelMech::Tv& levelTv, MechApi& api, int idx, Match3Core::M3Randomizer& random)
    : idx(idx), Rect(levelTv.Rect), InnerTileVariant(levelTv.TileVariant), InnerTileCount(levelTv.TileCount)
{
    using MarkType = TvLevelMech::TvGenerationCellMarkType;
    for (const Match3Core::GridCell pos : Rect.Cells())
        if (BoardCell* cell = api.GetBoardCell(pos)) {
            OccupiedCells.push_back(cell);
            cell->tv = this;
        }
    const auto marked = [&](MarkType type) {
        const auto found = levelTv.MarkCellPosesByType.find(type);
        return found == levelTv.MarkCellPosesByType.end() ? std::vector<Match3Core::GridCell>{} : found->second;
    };
    Targets.Load(api, marked(MarkType::HighPriority), marked(MarkType::Prohibition), OccupiedCells);
    // The jet rating of the cells: one each while tiles remain, the rest drawn.
    int left = InnerTileCount;
    for (BoardCell* cell : OccupiedCells)
        if (left > 0) {
            cell->tvHitCount = 1;
            --left;
        } else {
            cell->tvHitCount = 0;
        }
    // With 6 tiles on four cells, each cell gets 1 and two draws place the other 2, possibly on
    // one cell. With 3 tiles the last cell stays at 0 and nothing is drawn.
    for (; left > 0 && !OccupiedCells.empty(); --left)
        ++random.ChooseFromList(OccupiedCells)->tvHitCount;
}

void Tv::Unlink()
{
    for (BoardCell* cell : OccupiedCells)
        if (cell->tv == this)
            cell->tv = nullptr;
}

bool Tv::TryRemember(int hitSourceId)
{
    return hitSourceId == 0 || _ignoringHitSourceIds.insert(hitSourceId).second;
}

void Tv::FillPool(std::vector<Tile*> tiles)
{
    _innerTilePool = std::move(tiles);
    _innerTilePoolSize = static_cast<int>(_innerTilePool.size());
}

Tile& Tv::TakeFromPool()
{
    if (_innerTilePoolSize <= 0)
        throw Match3Core::M3Exception("Tv", "pool is empty");
    // Only the count shrinks, the vector keeps taken tiles. A pool of 3 gives indexes 2, 1, 0 and
    // then throws.
    return *_innerTilePool[static_cast<std::size_t>(--_innerTilePoolSize)];
}

void Tv::SaveState(TvState& state) const
{
    state.innerTileCount = InnerTileCount;
    state.nextInnerTile = Match3Core::StateTool::SaveTile(NextInnerTile);
    Match3Core::StateTool::SaveTileCollection(_innerTilePool, state.innerTilePool);
    state.innerTilePoolSize = _innerTilePoolSize;
}

void Tv::LoadState(const TvState& state)
{
    InnerTileCount = state.innerTileCount;
    NextInnerTile = Match3Core::StateTool::LoadTile<Tile>(state.nextInnerTile);
    Match3Core::StateTool::LoadTileCollection<Tile>(_innerTilePool, state.innerTilePool);
    _innerTilePoolSize = state.innerTilePoolSize;
    // Remembered sources are not part of the state, so after a load each source counts as new.
    _ignoringHitSourceIds.clear();
}

int TvTileTransferringProcess::CalculateDuration() const
{
    const Match3Core::GridPoint centre = OriginTv->Rect.CenterPoint();
    const float dRow = static_cast<float>(DestCell->Pos().row) - centre.row;
    const float dCol = static_cast<float>(DestCell->Pos().col) - centre.col;
    const float dist = Match3Core::M3Math::Sqrt(dRow * dRow + dCol * dCol);
    // The fraction is cut off: 3 rows and 4 columns away is a distance of 5, giving 332.6 +
    // 1094.83, so 1427.
    return static_cast<int>(dist * DURATION_COEF_2 + DURATION_COEF_1);
}

} // namespace Norvellan::Match3
