/*
 * Creates the tutorial's parts for the engine: the round's mech, the level data and the block
 * importer, each a new object owned by the caller.
 */
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/Importers/Json/TutorialMechBlockImporterV33.h"
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/TutorialLevelMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> TutorialMechDescriptor::CreateMech() const
{
    return std::make_unique<TutorialMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> TutorialMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<TutorialLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> TutorialMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The number has to agree with TutorialMechBlockDataV33::Version; supporting another block
    // version takes a further branch here.
    if (blockVersion == 33)
        return std::make_unique<TutorialMechBlockImporterV33>();
    return nullptr;
}

} // namespace Norvellan::Match3
