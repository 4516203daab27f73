/*
 * Copies the boxes out of the importer found by this element's mech id; it appends, so importing
 * twice without Dispose would double the list.
 */
#include "Engines/Match3/Models/Mechs/BaseBox/Levels/BaseBoxLevelMech.h"

#include "Engines/Match3/Models/Mechs/BaseBox/Levels/IBaseBoxLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void BaseBoxLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IBaseBoxLevelMechImporter>(_mechId);
    for (const BaseBox& box : blockImporter.EnumerateBoxes())
        Boxes.push_back(box);
}

} // namespace Norvellan::Match3
