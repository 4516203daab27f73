/*
 * Copies the donut box setup out of the block importer into plain level data, and empties it again
 * on disposal.
 */
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/DonutBoxLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/IDonutBoxLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void DonutBoxLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IDonutBoxLevelMechImporter>(MechId::DONUT_BOX);
    // Boxes and donut positions are appended while the two limits are overwritten, so a second
    // Import without Dispose in between would list each box and donut twice.
    for (const Box& box : blockImporter.EnumerateBoxes())
        Boxes.push_back(box);
    MaxTotalDonuts = blockImporter.GetMaxTotalDonutCount();
    MaxDonutsOnBoard = blockImporter.GetMaxOnBoardDonutCount();
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateDonutPoses())
        DonutPoses.push_back(pos);
}

void DonutBoxLevelMech::Dispose()
{
    Boxes.clear();
    MaxTotalDonuts = 0;
    MaxDonutsOnBoard = 0;
    DonutPoses.clear();
}

} // namespace Norvellan::Match3
