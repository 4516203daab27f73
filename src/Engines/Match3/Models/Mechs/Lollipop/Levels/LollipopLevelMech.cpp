/*
 * Copies the lollipop limits and placements from the block importer into plain fields, which
 * LollipopMech reads when it loads, and empties them on Dispose.
 */
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/LollipopLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/ILollipopLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void LollipopLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ILollipopLevelMechImporter>(MechId::LOLLIPOP);
    MaxTotalLollipops = blockImporter.GetMaxTotalLollipopCount();
    MaxLollipopsOnBoard = blockImporter.GetMaxOnBoardLollipopCount();
    // Import appends, so importing again without a Dispose in between would keep the earlier
    // lollipops too.
    for (const Lollipop& lollipop : blockImporter.EnumerateLollipops())
        Lollipops.push_back(lollipop);
}

void LollipopLevelMech::Dispose()
{
    MaxTotalLollipops = 0;
    MaxLollipopsOnBoard = 0;
    Lollipops.clear();
}

} // namespace Norvellan::Match3
