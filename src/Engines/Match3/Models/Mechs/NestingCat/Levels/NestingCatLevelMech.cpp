#include "Engines/Match3/Models/Mechs/NestingCat/Levels/NestingCatLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/INestingCatLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void NestingCatLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // EnumerateCats returns a fresh vector, so its cats can be moved out. They are appended: a
    // second Import without Dispose would add to the first one's cats.
    for (NestingCat& cat : importer.GetMech<INestingCatLevelMechImporter>(MechId::NESTING_CAT).EnumerateCats())
        Cats.push_back(std::move(cat));
}

} // namespace Norvellan::Match3
