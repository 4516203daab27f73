/*
 * Fills the version 76 coin block from its JSON text and checks the coins' cell indices against
 * the board area.
 */
#include "Engines/Match3/Models/Mechs/Coin/Levels/Importers/Json/CoinMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void CoinMechBlockDataV76::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxOnBoard", maxOnBoard);
    Json::Read(object, "coins", coins);
}

void CoinMechBlockDataV76::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // A block without coins passes, and maxOnBoard is not checked: a value below 1 means no limit.
    for (const int coin : coins)
        Match3Core::CheckBlockCellIndex(importerName, "Coin", coin, boardArea);
}

} // namespace Norvellan::Match3
