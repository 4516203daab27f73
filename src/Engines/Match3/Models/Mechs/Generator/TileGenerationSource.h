#pragma once

namespace Norvellan::Match3 {

class Tile;

// One tile variant of one tile-owning element, offered to the generators.
// The element makes and owns its sources and hands them out through
// ITileOwnMech::GetOwnTileGenerationSource.
class TileGenerationSource {
public:
    TileGenerationSource() = default;
    TileGenerationSource(const TileGenerationSource&) = delete;
    TileGenerationSource& operator=(const TileGenerationSource&) = delete;
    virtual ~TileGenerationSource() = default;

    // Whether a generator may produce the tile now. With checkCreationAllowed
    // the element's creation budget counts too; without it only its other
    // conditions (typically its tiles on the active page).
    virtual bool IsEnabledForGeneratorMech(bool checkCreationAllowed) = 0;
    // IsEnabledForGeneratorMech answers true to everything, every time, and
    // asking it changes nothing: a generator of such sources alone adds up
    // their weights once instead of asking each at every pick.
    virtual bool IsAlwaysEnabledForGeneratorMech() const { return false; }
    // A new tile of the variant, owned by its element, known to the engine,
    // not on the board and in no cell: the generator places it.
    virtual Tile& CreateTile() = 0;
};

} // namespace Norvellan::Match3
