#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <algorithm>
#include <vector>

namespace Norvellan::Match3 {

// What the tile-owning elements ask of their own tile lists alike.
class OwnTiles {
public:
    // Some tile on the board lies (by its nearest cell) on the current page
    // and off the next one: the page switch would leave it behind.
    template <class TTiles>
    static bool AnyLeftBehindByPageSwitch(const TTiles& tiles, const Match3Core::GridRect& currentPageArea,
                                          const Match3Core::GridRect& nextPageArea)
    {
        return std::any_of(tiles.begin(), tiles.end(), [&](const Tile* tile) {
            const Match3Core::GridCell pos = tile->NearestGridCell();
            return tile->isOnBoard && currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos);
        });
    }

    // The cell of the first tile, in list order, fixed on the board, taken
    // by accept and not hidden from hits on ownerMech; null when none is.
    template <class TTiles, class TAccept>
    static BoardCell* FirstStrongHitTargetCell(const TTiles& tiles, HitMech* hitMech,
                                               const Match3Core::BaseMech& ownerMech, TAccept accept)
    {
        for (auto* tile : tiles)
            if (tile->isOnBoard && tile->fixedCell && accept(*tile)
                && !(hitMech && hitMech->TestMechIsHidden(*tile->fixedCell, ownerMech)))
                return tile->fixedCell;
        return nullptr;
    }
    template <class TTiles>
    static BoardCell* FirstStrongHitTargetCell(const TTiles& tiles, HitMech* hitMech, const Match3Core::BaseMech& ownerMech)
    {
        return FirstStrongHitTargetCell(tiles, hitMech, ownerMech, [](const Tile&) { return true; });
    }

    // Drops the tile from the list; false when it was not there.
    template <class TTile>
    static bool Forget(std::vector<TTile*>& tiles, const Tile& tile)
    {
        const auto found = std::find(tiles.begin(), tiles.end(), &tile);
        if (found == tiles.end())
            return false;
        tiles.erase(found);
        return true;
    }
};

} // namespace Norvellan::Match3
