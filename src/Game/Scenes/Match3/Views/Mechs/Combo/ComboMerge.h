#pragma once

#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridDir.h"

#include <set>

namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// The start of a merge of two swapped boosters: both pictures taken from
// their views, the from-picture on the tile layer and the to-picture above
// the tiles, and where the blasts go.
struct ComboMerge {
    M3GfxAnimation* fromPicture = nullptr;
    M3GfxAnimation* toPicture = nullptr;
    // From the from-tile's cell to the to-tile's.
    Match3Core::GridDir direction;
    // The to-picture's, or the to-tile's cell centre when it has none.
    Engine::Vector3 blastWorldPosition;

    // Logs the combo and puts both tiles into tilesForDestroying.
    static ComboMerge Start(Match3::Tile* fromTile, Match3::Tile* toTile,
                            std::set<const Match3::Tile*>& tilesForDestroying);
    // A combo blast at the merge, turned about z (world) and played after delay.
    void PlayBlast(M3GfxAnimation* blast, float zDegrees, float delay) const;
    // Degrees of the swap axis: 0 horizontal, 90 vertical.
    float SwapAxisDegrees() const;
    // The two pictures part, grow and meet on the to-tile, then go back to their pools.
    void PlayMeet();
};

} // namespace Norvellan::Game
