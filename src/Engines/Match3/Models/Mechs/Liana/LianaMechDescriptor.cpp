/*
 * Hands the caller a newly made liana mech or level data object on each call and keeps no
 * reference to it; block importers follow the same rule.
 */
#include "Engines/Match3/Models/Mechs/Liana/LianaMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Liana/LianaMech.h"
#include "Engines/Match3/Models/Mechs/Liana/Levels/LianaLevelMech.h"
#include "Engines/Match3/Models/Mechs/Liana/Levels/Importers/Json/LianaMechBlockImporterV69.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> LianaMechDescriptor::CreateMech() const
{
    return std::make_unique<LianaMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> LianaMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<LianaLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> LianaMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions are matched exactly, so 68 and 70 both give null.
    return blockVersion == 69 ? std::make_unique<LianaMechBlockImporterV69>() : nullptr;
}

} // namespace Norvellan::Match3
