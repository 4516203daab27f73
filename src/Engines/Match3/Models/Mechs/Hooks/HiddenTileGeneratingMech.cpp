/*
 * Decides whether hidden tiles hold back a page switch. The public query picks a test for the
 * wanted kind, and one shared scan applies it to the tiles the subclass lists through HiddenTiles;
 * the first match refuses the switch.
 */
#include "Engines/Match3/Models/Mechs/Hooks/HiddenTileGeneratingMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

namespace {

template <class TTest>
bool AnyLeftBehind(const std::vector<HiddenTileGeneratingMech::HiddenTile>& hiddenTiles,
                   const Match3Core::GridRect& currentPageArea, const Match3Core::GridRect& nextPageArea, TTest test)
{
    return std::any_of(hiddenTiles.begin(), hiddenTiles.end(), [&](const HiddenTileGeneratingMech::HiddenTile& hidden) {
        // The null check must come first, as the test dereferences the tile. A cell lying on both
        // pages does not count as left behind.
        return hidden.tile && currentPageArea.HasCell(hidden.pos) && !nextPageArea.HasCell(hidden.pos)
            && test(*hidden.tile);
    });
}

int ParentMechIdOf(const Tile& tile)
{
    // A tile without a parent mech counts as id 0.
    return tile.ParentMech() ? tile.ParentMech()->Id() : 0;
}

} // namespace

bool HiddenTileGeneratingMech::AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId,
                                                                           const Match3Core::GridRect& currentPageArea,
                                                                           const Match3Core::GridRect& nextPageArea,
                                                                           const std::optional<SubIdRange>& subIds)
{
    if (!subIds)
        return !AnyLeftBehind(HiddenTiles(), currentPageArea, nextPageArea,
                              [tileParentMechId](const Tile& tile) { return ParentMechIdOf(tile) == tileParentMechId; });
    // A range asked for another mech's tiles, or an empty range, matches nothing and so never
    // holds the page.
    if (tileParentMechId != MechId::SIMPLE_TILE || subIds->count <= 0)
        return true;
    return !AnyLeftBehind(HiddenTiles(), currentPageArea, nextPageArea, [&](const Tile& tile) {
        // The cast also gives null when the tile has no parent mech, so one check covers both
        // cases.
        auto* owner = dynamic_cast<ITileOwnMech*>(tile.ParentMech());
        if (!owner || ParentMechIdOf(tile) != MechId::SIMPLE_TILE)
            return false;
        // With initial 2, count 3 and step 2 the range holds 2, 4 and 6: a tile of sub id 4
        // refuses the switch, one of 5 does not.
        return subIds->Contains(owner->GetOwnTileSubId(tile));
    });
}

} // namespace Norvellan::Match3
