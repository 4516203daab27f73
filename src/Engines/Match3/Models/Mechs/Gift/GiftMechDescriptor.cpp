/*
 * Makes the gift mech's parts: the mech for a round, the level mech that holds its placed gifts,
 * and the importer that reads one version of the gift block.
 */
#include "Engines/Match3/Models/Mechs/Gift/GiftMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"
#include "Engines/Match3/Models/Mechs/Gift/Levels/GiftLevelMech.h"
#include "Engines/Match3/Models/Mechs/Gift/Levels/Importers/Json/GiftMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> GiftMechDescriptor::CreateMech() const
{
    return std::make_unique<GiftMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> GiftMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<GiftLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> GiftMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions match exactly, not by range: 43 gives null rather than the importer for 42, so a
    // new block version needs its own case.
    switch (blockVersion) {
    case 29:
        return std::make_unique<GiftMechBlockImporterV29>();
    case 42:
        return std::make_unique<GiftMechBlockImporterV42>();
    case 44:
        return std::make_unique<GiftMechBlockImporterV44>();
    case 55:
        return std::make_unique<GiftMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
