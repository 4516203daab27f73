/*
 * Copies the grass cells that the level's importer lists for the grass block into Elements.
 */
#include "Engines/Match3/Models/Mechs/Grass/Levels/GrassLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Grass/Levels/IGrassLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void GrassLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IGrassLevelMechImporter>(MechId::GRASS);
    // Appends without clearing, so a repeated Import needs Dispose first.
    for (const Element& element : blockImporter.EnumerateElements())
        Elements.push_back(element);
}

} // namespace Norvellan::Match3
