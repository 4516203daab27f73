#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// The rewards of one stage of an event track or a battle pass.
struct RewardByStep {
    std::int32_t price = 0; // tickets or points to reach the stage
    std::vector<DropData> free;
    std::vector<DropData> paid;
    std::vector<DropData> promo;
};

// The big prize at the end of a pass track, bought with tickets.
struct BattlePassBigPrizeData {
    std::int32_t ticketPrices = 0;
    std::vector<DropData> drop;
};
using BattlePassBigPrize = BattlePassBigPrizeData;

QM_JSON_RECORD(RewardByStep)
QM_JSON_RECORD(BattlePassBigPrizeData)

} // namespace Norvellan::Game
