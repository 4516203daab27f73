/*
 * Builds the donut box element's run-time mech and level data, and picks the block importer that
 * matches the version stored in the level.
 */
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/DonutBoxLevelMech.h"
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/Importers/Json/DonutBoxMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> DonutBoxMechDescriptor::CreateMech() const
{
    return std::make_unique<DonutBoxMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> DonutBoxMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<DonutBoxLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> DonutBoxMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions 20 and 44 could still carry the goal inside the donut-box block, so their importers
    // are wrapped to supply it; 55 and 73 are plain importers. A new version needs its own case
    // here as well as its own record type.
    switch (blockVersion) {
    case 20:
        return std::make_unique<DonutBoxMechBlockImporterV20>();
    case 44:
        return std::make_unique<DonutBoxMechBlockImporterV44>();
    case 55:
        return std::make_unique<DonutBoxMechBlockImporterV55>();
    case 73:
        return std::make_unique<DonutBoxMechBlockImporterV73>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
