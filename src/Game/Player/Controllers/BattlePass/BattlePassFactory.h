#pragma once

#include "Game/Player/Controllers/BattlePass/BattlePass.h"

#include <memory>

namespace Norvellan::Game {

class BattlePassLibItem;

// Turns a library item into the pass of its time-data type.
class BattlePassFactory {
public:
    // Throws on a type that is not "base", "short" or "quest".
    static std::unique_ptr<BattlePass> CreateBattlePass(const BattlePassLibItem& libItem);

    // The library id of the one "short" item that is a short pass; any other
    // "short" item is a regular pass of sub-type Short.
    static constexpr int SHORT_BATTLE_PASS_ID = 6;
};

} // namespace Norvellan::Game
