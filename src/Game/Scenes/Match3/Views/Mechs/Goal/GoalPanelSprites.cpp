/*
 * Turns a goal's mech id and sub id into a sprite in two steps. NamesOf lists candidate names,
 * built from the sub id for a few kinds and read from a fixed table for the rest, and Find tries
 * them one by one until a loaded package yields a sprite. Order decides the result: the names are
 * ranked first, then the packages within a name. No result is kept between calls, so a lookup that
 * came back null can be repeated.
 */
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalPanelSprites.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Render/Sprite.h"

#include <utility>

namespace Norvellan::Game {

namespace {

using Match3::MechId;

struct GoalPanelSpritesRow {
    int mechId;
    // The interface package's icon, then the board's own picture of the
    // element for a package that lacks the icon.
    const char* icon;
    // Null when there is no second name to try; NamesOf then returns the icon alone.
    const char* boardPicture;
};

// The elements whose picture does not depend on the goal's sub id.
constexpr GoalPanelSpritesRow GOAL_PANEL_SPRITES_ROWS[] = {
    {MechId::AQUARIUM, "aquarium.png", nullptr},
    {MechId::BLANKET, "blanket.png", "blanket"},
    {MechId::BOBBIN, "bobbin.png", "bobbin-goal-ico"},
    {MechId::BOOK, "book.png", nullptr},
    {MechId::BOX, "box.png", nullptr},
    {MechId::BUBBLE, "bubble.png", nullptr},
    {MechId::BULB, "bulb.png", nullptr},
    {MechId::BUSH, "bush.png", nullptr},
    {MechId::CAMERA, "camera.png", "camera-body"},
    {MechId::CASKET, "casket.png", "casket-ring"},
    {MechId::CHAIN, "chain.png", "chain"},
    {MechId::COCONUT, "coconut.png", nullptr},
    {MechId::COFFEE, "coffee.png", "coffee-cover"},
    {MechId::COIN, "coin.png", nullptr},
    {MechId::COLOR_BOX, "colorBox.png", nullptr},
    {MechId::COOKIE, "cookie-1", nullptr},
    {MechId::DONUT_BOX, "donutBox.png", nullptr},
    {MechId::DUCK, "duck.png", nullptr},
    {MechId::ENVELOPE, "envelope.png", nullptr},
    {MechId::FILM_REEL, "filmReel.png", nullptr},
    {MechId::FLOWER_POT, "flowerPot.png", nullptr},
    {MechId::FOLIAGE, "foliage.png", nullptr},
    {MechId::GIFT, "flower.png", nullptr},
    {MechId::GRASS, "grass.png", "grass-lvl1"},
    {MechId::GRASS_SACK, "grassSack.png", nullptr},
    {MechId::ICE, "ice-full-back", nullptr},
    {MechId::ICE_BLOCK, "iceBlock.png", "iceBlock-2"},
    {MechId::ICE_CREAM, "iceCream.png", nullptr},
    {MechId::JAM, "jam.png", "jam"},
    {MechId::JELLY, "jelly.png", "jelly-goal-ico"},
    {MechId::KEY, "key.png", nullptr},
    {MechId::KITE, "kite.png", nullptr},
    {MechId::LIANA, "liana.png", "liana-icon"},
    {MechId::LOLLIPOP, "lollipop.png", nullptr},
    {MechId::LOLLIPOP_BOX, "lollipopBox.png", "lollipopBox-icon"},
    {MechId::NESTING_CAT, "nestingCat.png", nullptr},
    {MechId::PARQUET, "parquet.png", nullptr},
    {MechId::POPCORN, "popcorn.png", nullptr},
    {MechId::ROBOT, "robot.png", nullptr},
    {MechId::RULER, "ruler.png", nullptr},
    {MechId::SAFE, "safe.png", nullptr},
    {MechId::SCULPT, "sculpt.png", nullptr},
    {MechId::SNOW_GLOBE, "snowGlobe.png", nullptr},
    {MechId::TICKET, "ticket.png", "ticket-ticket"},
    {MechId::TOWEL, "towel.png", nullptr},
    {MechId::TV, "tv.png", "tv-body"},
    {MechId::WALLPAPER, "wallpaper.png", "wallpaper"},
};

// A null factory counts as a miss, so Find can go on to its next source without checking each
// package itself.
std::shared_ptr<const Engine::Sprite> GoalPanelSpritesIn(const GameAssetsController::FactoryPtr& factory,
                                                         const std::string& name)
{
    return factory ? factory->GetSprite(name, true) : nullptr;
}

} // namespace

std::vector<std::string> GoalPanelSprites::NamesOf(int mechId, int subId)
{
    switch (mechId) {
    case MechId::SIMPLE_TILE:
        // Colour ids start at 1, so the last valid id equals the number of names and 0 is refused.
        // The test must stay ahead of NameOf, which then gets ids in range only.
        if (subId < 1 || subId > static_cast<int>(M3ColorSprites::COLOR_NAMES.size()))
            return {};
        return {"simpleTile-" + std::string(M3ColorSprites::NameOf(subId))};
    case MechId::BOOST_TILE_GOAL:
        // The sub id is not checked here: 3 gives "boostTile_3", and an id with no such picture
        // ends as a null from Find.
        return {"boostTile_" + std::to_string(subId)};
    case MechId::WATER:
        // Directions count from 0, unlike the colours above, so COUNT itself is already out of
        // range.
        if (subId < 0 || subId >= Match3Core::GridDir::COUNT)
            return {};
        return {"water_" + std::string(Match3Core::GridDir::FromId(subId).Name())};
    default:
        break;
    }
    // The first row with the id wins, so the rows need no sorting, but a second row for the same
    // mech would never be read.
    for (const GoalPanelSpritesRow& row : GOAL_PANEL_SPRITES_ROWS) {
        if (row.mechId != mechId)
            continue;
        // The icon goes in first because Find takes the earliest hit: CHAIN gives "chain.png" then
        // "chain", BOX gives "box.png" alone.
        std::vector<std::string> names{row.icon};
        if (row.boardPicture)
            names.emplace_back(row.boardPicture);
        return names;
    }
    return {};
}

std::shared_ptr<const Engine::Sprite> GoalPanelSprites::Find(int mechId, int subId)
{
    // Either instance may be null, and each is tested on its own below.
    const GameAssetsController* assets = GameAssetsController::Instance();
    const M3Gfx* gfx = M3Gfx::Instance();
    // A name is tried in every source before the next name gets a turn. For BLANKET, "blanket.png"
    // found in the match-3 package beats "blanket" in the interface package.
    for (const std::string& name : NamesOf(mechId, subId)) {
        if (assets) {
            if (auto sprite = GoalPanelSpritesIn(assets->MainUi(), name))
                return sprite;
            if (auto sprite = GoalPanelSpritesIn(assets->MainM3(), name))
                return sprite;
        }
        // A scene run without the asset controller (the views' tests) has
        // the match-3 package through its graphics kit.
        if (gfx)
            if (auto sprite = gfx->GetSprite(name))
                return sprite;
    }
    // Also reached when NamesOf returned no names, so callers must be ready for null.
    return nullptr;
}

} // namespace Norvellan::Game
