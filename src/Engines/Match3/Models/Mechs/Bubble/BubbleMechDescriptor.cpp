/*
 * Creates the bubble element's round mech and its level data, and picks the importer that fills
 * that data from a block. The level data has to exist under the same mech id, because the round
 * mech looks it up by its own id when it loads.
 */
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/BubbleLevelMech.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/Importers/Json/BubbleMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BubbleMechDescriptor::CreateMech() const
{
    return std::make_unique<BubbleMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> BubbleMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<BubbleLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BubbleMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Only exact versions match: 50 gives the V50 importer, while 51 gives null.
    switch (blockVersion) {
    case 20:
        return std::make_unique<BubbleMechBlockImporterV20>();
    case 44:
        return std::make_unique<BubbleMechBlockImporterV44>();
    case 50:
        return std::make_unique<BubbleMechBlockImporterV50>();
    case 55:
        return std::make_unique<BubbleMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
