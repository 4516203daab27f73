/*
 * Copies the gifts that the block importer yields into the level mech.
 */
#include "Engines/Match3/Models/Mechs/Gift/Levels/GiftLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Gift/Levels/IGiftLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void GiftLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // Appends to what is there: a second Import without Dispose in between would list the gifts
    // twice.
    for (const Gift& gift : importer.GetMech<IGiftLevelMechImporter>(MechId::GIFT).EnumerateGifts())
        Gifts.push_back(gift);
}

} // namespace Norvellan::Match3
