#pragma once

namespace Norvellan::Match3 {

class Hit;
class IJetHitCellMarker;
class Tile;
class TileGenerationSource;

// A mech that owns tiles (a tile's ParentMech). The hit mech, gravity, the
// generators and the jets ask it about its tiles; a tile whose owner is not
// one cannot be hit.
class ITileOwnMech {
public:
    virtual ~ITileOwnMech() = default;
    // The source through which generators make the mech's tile variant.
    virtual TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) = 0;
    virtual int GetOwnTileSubId(const Tile& ownTile) = 0;
    virtual void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) = 0;
    // Every hit that reaches a tile of the mech; a hypothetical one must
    // change nothing.
    virtual void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) = 0;
    virtual void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& marker, Tile& ownTile,
                                                                 Hit& hypoHit) = 0;
    // Whether a strong hit would change anything.
    virtual bool WillHaveEffectOnOwnTileStrongHit(Tile& targetOwnTile) = 0;
};

} // namespace Norvellan::Match3
