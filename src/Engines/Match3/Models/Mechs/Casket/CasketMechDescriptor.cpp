/*
 * Creates the casket's runtime mech, its level data and its block importer, handing each new
 * object to the caller as a unique_ptr.
 */
#include "Engines/Match3/Models/Mechs/Casket/CasketMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"
#include "Engines/Match3/Models/Mechs/Casket/Levels/CasketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Casket/Levels/Importers/Json/CasketMechBlockImporterV58.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> CasketMechDescriptor::CreateMech() const
{
    return std::make_unique<CasketMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> CasketMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<CasketLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> CasketMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Both branches first become a pointer to the V58 importer, then convert to the interface
    // type.
    return blockVersion == 58 ? std::make_unique<CasketMechBlockImporterV58>() : nullptr;
}

} // namespace Norvellan::Match3
