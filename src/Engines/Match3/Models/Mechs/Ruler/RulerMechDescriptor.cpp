/*
 * Factory for the ruler element: it builds the round mech, the level data and the importer that
 * fits a block's version. Each call hands the caller a new object to own.
 */
#include "Engines/Match3/Models/Mechs/Ruler/RulerMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Ruler/Levels/Importers/Json/RulerMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Ruler/Levels/RulerLevelMech.h"
#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> RulerMechDescriptor::CreateMech() const
{
    return std::make_unique<RulerMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> RulerMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<RulerLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> RulerMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Each supported version has an importer type of its own, so a new block version needs its own
    // case here or it ends in null.
    switch (blockVersion) {
    case 42:
        return std::make_unique<RulerMechBlockImporterV42>();
    case 44:
        return std::make_unique<RulerMechBlockImporterV44>();
    case 55:
        return std::make_unique<RulerMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
