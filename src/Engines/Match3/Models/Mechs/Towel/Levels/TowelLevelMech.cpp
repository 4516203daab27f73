/*
 * Imports the towels through the shared strip import, then rejects a level whose colourless towels
 * would have no colour to draw.
 */
#include "Engines/Match3/Models/Mechs/Towel/Levels/TowelLevelMech.h"

#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void TowelLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    StripLevelMech::Import(importer);
    // Reads Strips, so the base import has to come first. The generator importer is asked only
    // when some towel lacks a colour.
    const bool drawsColor = std::any_of(Strips.begin(), Strips.end(), [](const Strip& towel) { return !towel.ColorId; });
    if (drawsColor && importer.GetMech<IGeneratorLevelMechImporter>(MechId::GENERATOR).EnumerateGeneratableColorIds().empty())
        throw Match3Core::M3Exception("TowelLevelMech", "A towel without a colour needs a generator colour, and there is none!",
                                      {}, 2);
}

} // namespace Norvellan::Match3
