/*
 * Builds the coin element's mech, its level data and the importer of its level block.
 * CoinLevelMech::Import later reads that importer through ICoinLevelMechImporter, so an importer
 * for a further block version has to implement that interface too.
 */
#include "Engines/Match3/Models/Mechs/Coin/CoinMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Engines/Match3/Models/Mechs/Coin/Levels/CoinLevelMech.h"
#include "Engines/Match3/Models/Mechs/Coin/Levels/Importers/Json/CoinMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> CoinMechDescriptor::CreateMech() const
{
    return std::make_unique<CoinMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> CoinMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<CoinLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> CoinMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    return blockVersion == 76 ? std::make_unique<CoinMechBlockImporterV76>() : nullptr;
}

} // namespace Norvellan::Match3
