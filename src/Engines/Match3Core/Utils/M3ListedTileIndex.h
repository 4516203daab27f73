#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Norvellan::Match3Core {

// The tile's place in a list of tiles kept in the order they were listed, or
// the list's size when it is not there. Tiles are mostly listed as they are
// made and ids grow as tiles are made, so halving on the id finds the tile;
// a list that got out of id order (a tile listed late, one put in another's
// place, a snapshot loaded) falls back to the walk.
template <class TTile>
std::size_t M3ListedTileIndex(const std::vector<TTile*>& tiles, const TTile& tile)
{
    std::size_t low = 0;
    std::size_t high = tiles.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (tiles[middle]->Id() < tile.Id())
            low = middle + 1;
        else
            high = middle;
    }
    if (low < tiles.size() && tiles[low] == &tile)
        return low;
    return static_cast<std::size_t>(std::find(tiles.begin(), tiles.end(), &tile) - tiles.begin());
}

} // namespace Norvellan::Match3Core
