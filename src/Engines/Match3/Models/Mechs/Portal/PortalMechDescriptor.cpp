/*
 * Builds the portal mech, its level data and its block importer, each as a new object owned by the
 * caller.
 */
#include "Engines/Match3/Models/Mechs/Portal/PortalMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Portal/Levels/Importers/Json/PortalMechBlockImporterV26.h"
#include "Engines/Match3/Models/Mechs/Portal/Levels/PortalLevelMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> PortalMechDescriptor::CreateMech() const
{
    return std::make_unique<PortalMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> PortalMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<PortalLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> PortalMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The match is exact: 25 and 27 both get null, with no fallback to the nearest version.
    if (blockVersion == 26)
        return std::make_unique<PortalMechBlockImporterV26>();
    return nullptr;
}

} // namespace Norvellan::Match3
