/*
 * Lists the JSON fields of the stage rewards and of the big prize.
 */
#include "Game/Library/Items/StepRewards.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(RewardByStep, price, free, paid, promo)
QM_JSON_RECORD_FIELDS(BattlePassBigPrizeData, ticketPrices, drop)

} // namespace Norvellan::Game
