/*
 * Keeps the running passes in a list that owns them and finds them by type in a linear search.
 */
#include "Game/Player/Controllers/BattlePassController.h"

#include <algorithm>

namespace Norvellan::Game {

void BattlePassController::AddBattlePass(std::unique_ptr<BattlePass> pass)
{
    // The pass must not be null. Replacing destroys the old pass, so pointers to it from
    // GetBattlePassByType end here.
    const BattlePassType type = pass->Type();
    std::erase_if(_passes, [type](const auto& running) { return running->Type() == type; });
    _passes.push_back(std::move(pass));
}

BattlePass* BattlePassController::GetBattlePassByType(BattlePassType type) const
{
    auto found = std::find_if(_passes.begin(), _passes.end(), [type](const auto& pass) { return pass->Type() == type; });
    return found == _passes.end() ? nullptr : found->get();
}

} // namespace Norvellan::Game
