/*
 * Copies the bubble limits and start positions from the block importer into plain fields, which
 * the round mech reads while loading.
 */
#include "Engines/Match3/Models/Mechs/Bubble/Levels/BubbleLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/IBubbleLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void BubbleLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IBubbleLevelMechImporter>(MechId::BUBBLE);
    MaxTotalBubbles = blockImporter.GetMaxTotalBubbleCount();
    MaxBubblesOnBoard = blockImporter.GetMaxOnBoardBubbleCount();
    // Positions are added to those already held, so Dispose has to run before the same object is
    // imported into again.
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateBubblePoses())
        BubblePoses.push_back(pos);
}

void BubbleLevelMech::Dispose()
{
    MaxTotalBubbles = 0;
    MaxBubblesOnBoard = 0;
    BubblePoses.clear();
}

} // namespace Norvellan::Match3
