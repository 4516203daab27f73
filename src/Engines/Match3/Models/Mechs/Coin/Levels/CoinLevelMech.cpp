/*
 * Copies the coin limit and the start coins' cells out of the block importer into fields, and
 * resets them on Dispose.
 */
#include "Engines/Match3/Models/Mechs/Coin/Levels/CoinLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Coin/Levels/ICoinLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void CoinLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ICoinLevelMechImporter>(MechId::COIN);
    MaxCoinsOnBoard = blockImporter.GetMaxOnBoardCoinCount();
    // Cells are appended, so Import relies on an empty list, which Dispose leaves behind.
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateCoinPoses())
        CoinPoses.push_back(pos);
}

void CoinLevelMech::Dispose()
{
    MaxCoinsOnBoard = 0;
    CoinPoses.clear();
}

} // namespace Norvellan::Match3
