/*
 * Keeps the table that ties each mech id to its pool and answers every lookup from it. Taking a
 * view and filling the pools read the same entries, so a mech id without a row has no pool:
 * PoolForMechId returns null for it and GetTileViewInstanceForMechId throws.
 */
#include "Game/Scenes/Match3/Views/Tiles/TileViewFactory.h"

#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

using Match3::MechId;

// A row gives the mech id, the pool, the margin and whether the pool serves every round. The id is
// that of the tile's parent mech, so it can differ from the view's name: ROBOT leads to battery
// views, AQUARIUM to fish food, TICKET to scissors. Ids must not repeat, as FindEntry stops at the
// first match.
TileViewFactory::TileViewFactory()
    : _entries{
          Entry(MechId::SIMPLE_TILE, _simpleTilePool, 20, true),
          Entry(MechId::LINE, _lineTilePool, 16, true),
          Entry(MechId::JET, _jetTilePool, 16, true),
          Entry(MechId::BOMB, _bombTilePool, 16, true),
          Entry(MechId::COLOR_BOMB, _colorBombTilePool, 8, true),
          Entry(MechId::COOKIE, _cookieTilePool, 8, false),
          Entry(MechId::WATER, _waterTilePool, 8, false),
          Entry(MechId::DUCK, _duckTilePool, 8, false),
          Entry(MechId::KEY, _keyTilePool, 8, false),
          Entry(MechId::ROBOT, _robotTilePool, 8, false),
          Entry(MechId::LOLLIPOP, _lollipopTilePool, 8, false),
          Entry(MechId::FLOWER_POT, _flowerPotTilePool, 8, false),
          Entry(MechId::ENVELOPE, _envelopeTilePool, 0, false),
          Entry(MechId::FILM_REEL, _filmReelTilePool, 8, false),
          Entry(MechId::CASKET, _casketTilePool, 8, false),
          Entry(MechId::KITE, _kiteTilePool, 8, false),
          Entry(MechId::BOOK, _bookTilePool, 8, false),
          Entry(MechId::JELLY, _jellyTilePool, 8, false),
          Entry(MechId::AQUARIUM, _fishFoodTilePool, 8, false),
          Entry(MechId::TICKET, _scissorsTilePool, 8, false),
          Entry(MechId::COFFEE, _coffeeCupTilePool, 8, false),
          Entry(MechId::DONUT_BOX, _donutTilePool, 8, false),
          Entry(MechId::SNOW_GLOBE, _snowGlobeTilePool, 8, false),
          Entry(MechId::COIN, _coinTilePool, 8, false),
          Entry(MechId::BOBBIN, _bobbinTilePool, 8, false),
          Entry(MechId::COCONUT, _coconutTilePool, 8, false),
          Entry(MechId::NESTING_CAT, _nestingCatTilePool, 8, false),
      }
{
}

const TileViewFactory::PoolEntry* TileViewFactory::FindEntry(int mechId) const
{
    for (const PoolEntry& entry : _entries)
        if (entry.mechId == mechId)
            return &entry;
    return nullptr;
}

Pools::M3Pool* TileViewFactory::PoolForMechId(int mechId) const
{
    const PoolEntry* entry = FindEntry(mechId);
    return entry ? entry->pool : nullptr;
}

TileView* TileViewFactory::GetTileViewInstanceForMechId(int mechId, Engine::Transform* parentTransform)
{
    const PoolEntry* entry = FindEntry(mechId);
    if (!entry)
        throw std::invalid_argument("Can't create tile view for mech: " + std::to_string(mechId));
    return entry->take(*entry->pool, parentTransform);
}

void TileViewFactory::Populate(const Match3::IRoundView& round)
{
    // Counted by parent mech id, the same key the table uses. Tiles without a parent mech are left
    // out, and without a board every count is zero.
    std::map<int, int> tilesByMech;
    if (const Match3::BoardMech* board = round.Board())
        for (const Match3::Tile* tile : board->Tiles())
            if (tile->ParentMech())
                ++tilesByMech[tile->ParentMech()->Id()];
    // A mech with no tiles reads as 0 here, so its pool still gets the margin: 30 LINE tiles ask
    // for 46 views, no LINE tiles for 16.
    for (const PoolEntry& entry : _entries)
        if (entry.always || round.HasMech(entry.mechId))
            entry.pool->Populate(tilesByMech[entry.mechId] + entry.margin);
}

} // namespace Norvellan::Game
