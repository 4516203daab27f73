/*
 * Picks the concrete pass class for a library item by its type string, with the item id deciding
 * between two classes for "short". The pass gets a pointer to the item, not a copy, so the item
 * has to outlive it.
 */
#include "Game/Player/Controllers/BattlePass/BattlePassFactory.h"

#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassRegular.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShortQuest.h"

#include <stdexcept>

namespace Norvellan::Game {

std::unique_ptr<BattlePass> BattlePassFactory::CreateBattlePass(const BattlePassLibItem& libItem)
{
    if (!libItem.battlepassData.HasKnownType())
        throw std::runtime_error("BattlePassFactory: unknown type of battlepass");
    const std::string& type = libItem.battlepassData.type;
    if (type == "base")
        return std::make_unique<BattlePassRegular>(&libItem);
    if (type == "short") {
        if (libItem.id == SHORT_BATTLE_PASS_ID)
            return std::make_unique<BattlePassShort>(&libItem);
        auto pass = std::make_unique<BattlePassRegular>(&libItem);
        pass->SetSubType(BattlePassType::Short);
        return pass;
    }
    // Reached without a test of its own: a type that HasKnownType accepts and the branches above
    // don't name ends up here.
    return std::make_unique<BattlePassShortQuest>(&libItem);
}

} // namespace Norvellan::Game
