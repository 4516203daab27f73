/*
 * Finds the booster mech behind a tile by casting the tile's owner.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3Core/Models/BaseLevelRound.h"

namespace Norvellan::Match3 {

IBoostTileMech* IBoostTileMech::OfTile(const MechApi& api, const Tile& tile)
{
    Match3Core::BaseMech* owner = tile.ParentMech();
    if (!owner)
        return nullptr;
    const Match3Core::BaseLevelRound* round = api.LevelRound();
    // Without a round there is no remembered cast to ask, so a plain dynamic_cast answers.
    return round ? round->CastMech<IBoostTileMech>(*owner) : dynamic_cast<IBoostTileMech*>(owner);
}

} // namespace Norvellan::Match3
