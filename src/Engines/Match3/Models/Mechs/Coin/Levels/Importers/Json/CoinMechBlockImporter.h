/*
 * Serves a parsed version 76 coin block to CoinLevelMech, turning the stored cell indices into
 * board cells. The limit is handed on as it was read.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Coin/Levels/ICoinLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Coin/Levels/Importers/Json/CoinMechBlockData.h"

namespace Norvellan::Match3 {

// The coin block importer of version 76 (no goal of its own).
class CoinMechBlockImporterV76 final : public ElementBlockImporter<CoinMechBlockDataV76>,
                                       public ICoinLevelMechImporter {
public:
    CoinMechBlockImporterV76() : ElementBlockImporter<CoinMechBlockDataV76>(MechId::COIN, "CoinMechBlockImporter") {}

    int GetMaxOnBoardCoinCount() const override { return Data().maxOnBoard; }
    std::vector<Match3Core::GridCell> EnumerateCoinPoses() const override
    {
        std::vector<Match3Core::GridCell> poses;
        // Cells keep the block's order, and a repeated index gives a repeated cell: coins 5, 9, 5
        // yield three cells, the first and last equal.
        for (const int coin : Data().coins)
            poses.push_back(BoardArea().GetCellByIndex(coin));
        return poses;
    }
};

} // namespace Norvellan::Match3
