/*
 * Copies the elements out of the block importer found under the mech id, keeping their order.
 */
#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/SpreadableElementLevelMech.h"

#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/ISpreadableElementLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void SpreadableElementLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ISpreadableElementLevelMechImporter>(_mechId);
    // Appends without clearing, so a second import without Dispose between would list the elements
    // twice.
    for (const Element& element : blockImporter.EnumerateElements())
        Elements.push_back(element);
}

} // namespace Norvellan::Match3
