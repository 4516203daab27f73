/*
 * Chooses the name, sprite and label that stand for a tile. The parent mech's name becomes the
 * block name, from which TileArtNameOf derives the art's name, sub id and label. The sprite then
 * comes from the mech's placeholder block if it has one, else from the caller, else from the
 * general art under the block's name.
 */
#include "Game/Scenes/Match3/Views/Mechs/PlaceholderTileArt.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatTile.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"

namespace Norvellan::Game {

namespace {

struct TileArtName {
    std::string name;
    int subId = 0;
    std::string label;
};

// Its art's name, its sub id among the element's tiles and its label.
TileArtName TileArtNameOf(const std::string& blockName, const Match3::Tile& tile)
{
    // The line tile is told by its type, ahead of the block names, and it alone has sub ids other
    // than 0: 2 for vertical, 1 for horizontal.
    if (const auto* line = dynamic_cast<const Match3::LineTile*>(&tile))
        return line->orient == Match3Core::GridOrient::VER ? TileArtName{"Line_Element-ver", 2, ""}
                                                           : TileArtName{"Line_Element-hor", 1, ""};
    if (blockName == "bomb")
        return {"bomb", 0, ""};
    if (blockName == "jet")
        return {"bee", 0, ""};
    if (blockName == "color-bomb")
        return {"spinner", 0, ""};
    // Only cats get a label, their order as a number, so a cat of order 2 is labelled "2".
    if (const auto* cat = dynamic_cast<const Match3::NestingCatTile*>(&tile))
        return {"element-" + blockName, 0, std::to_string(cat->Order)};
    return {"element-" + blockName, 0, ""};
}

} // namespace

PlaceholderTileArt PlaceholderTileArt::Of(const Match3::Tile& tile,
                                          const std::shared_ptr<const Engine::Sprite>& ownSprite)
{
    const Match3Core::BaseMech* mech = tile.ParentMech();
    // A tile without a parent mech goes by "tile", and its last resort is the sprite
    // "element-tile".
    const std::string blockName = mech ? std::string(mech->Name()) : std::string("tile");
    TileArtName art = TileArtNameOf(blockName, tile);
    M3Gfx* gfx = M3Gfx::Instance();
    const IPlaceholderArtBlock* block = gfx && mech ? gfx->mechs().PlaceholderArt(mech->Id()) : nullptr;
    // A placeholder block has the final word. If it returns null for the sub id, neither the
    // caller's sprite nor the general art is tried, and the result has no sprite.
    std::shared_ptr<const Engine::Sprite> sprite = block ? block->TileSprite(art.subId) : ownSprite;
    if (!sprite && !block && gfx)
        sprite = gfx->GetSprite("element-" + blockName);
    return {std::move(art.name), std::move(sprite), std::move(art.label)};
}

} // namespace Norvellan::Game
