/*
 * Copies the boxes of the level's lollipop box block into Boxes in block order; Import appends, so
 * importing twice without Dispose would list each box twice.
 */
#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/LollipopBoxLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/ILollipopBoxLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void LollipopBoxLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    for (const Box& box : importer.GetMech<ILollipopBoxLevelMechImporter>(MechId::LOLLIPOP_BOX).EnumerateBoxes())
        Boxes.push_back(box);
}

} // namespace Norvellan::Match3
