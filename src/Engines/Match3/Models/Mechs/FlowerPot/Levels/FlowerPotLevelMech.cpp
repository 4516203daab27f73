/*
 * Copies the pot limit, pots and shelves out of the block importer, then checks that a pot without
 * colour on a shelf has a generator colour to draw from. Import appends to the lists, so Dispose
 * has to empty them before the same object is imported into again.
 */
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/FlowerPotLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/IFlowerPotLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void FlowerPotLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IFlowerPotLevelMechImporter>(MechId::FLOWER_POT);
    MaxPotsOnBoard = blockImporter.GetMaxOnBoardPotCount();
    for (const Pot& pot : blockImporter.EnumeratePots())
        Pots.push_back(pot);
    for (const Shelf& shelf : blockImporter.EnumerateShelves())
        Shelves.push_back(shelf);
    // Looks at both lists, so it has to follow the two copy loops. A colourless pot outside every
    // shelf rectangle does not count, and neither does a coloured pot on a shelf.
    const bool drawsColor = std::any_of(Pots.begin(), Pots.end(), [&](const Pot& pot) {
        return !pot.ColorId && std::any_of(Shelves.begin(), Shelves.end(), [&](const Shelf& shelf) {
                   return Match3Core::GridRect(shelf.BeginPos, shelf.EndPos).HasCell(pot.Pos);
               });
    });
    // The generator's importer is asked for only when a colour must be drawn. The lists are
    // already filled when this throws.
    if (drawsColor && importer.GetMech<IGeneratorLevelMechImporter>(MechId::GENERATOR).EnumerateGeneratableColorIds().empty())
        throw Match3Core::M3Exception(blockImporter.GetM3SenderTitle(),
                                      "A pot without colour on a shelf needs a generator colour, and there is none!",
                                      {}, 2);
}

void FlowerPotLevelMech::Dispose()
{
    MaxPotsOnBoard = 0;
    Pots.clear();
    Shelves.clear();
}

} // namespace Norvellan::Match3
