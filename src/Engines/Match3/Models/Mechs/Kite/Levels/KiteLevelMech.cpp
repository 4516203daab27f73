/*
 * Fills the kite element's level data from the importer registered under MechId::KITE, and resets
 * it. Only the importer's interface is used, so the block's version makes no difference here.
 */
#include "Engines/Match3/Models/Mechs/Kite/Levels/KiteLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Kite/Levels/IKiteLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void KiteLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IKiteLevelMechImporter>(MechId::KITE);
    MaxKitesOnBoard = blockImporter.GetMaxOnBoardKiteCount();
    // The lists are appended to while the two numbers are overwritten: a second Import without
    // Dispose in between would hold each kite twice.
    for (const Kite& kite : blockImporter.EnumerateKites())
        Kites.push_back(kite);
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateGeneratorPoses())
        GeneratorPoses.push_back(pos);
    GenerationProbability = blockImporter.GetGenerationProbability();
}

void KiteLevelMech::Dispose()
{
    MaxKitesOnBoard = 0;
    Kites.clear();
    GeneratorPoses.clear();
    GenerationProbability = 0.0f;
}

} // namespace Norvellan::Match3
