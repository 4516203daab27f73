/*
 * Binds the event settings and their nested reward types to JSON. The nested types each have a
 * field list of their own, and the last list joins them under the event.
 */
#include "Game/Library/Items/EventData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

// A member added to one of these structs also needs its name added to the matching list to be part
// of the record.
QM_JSON_RECORD_FIELDS(EventData::RewardByJackpotGrade, wins, moneyCoef, rewards)
QM_JSON_RECORD_FIELDS(EventData::RewardItem, keys, drop)
QM_JSON_RECORD_FIELDS(EventData::Rewards, reward1, reward2, reward3)
QM_JSON_RECORD_FIELDS(EventData::MysteryCaseRangeRewards, firstLevel, finalLevel, guaranteedRewardLevel, chanceWinning,
                      reward)
QM_JSON_RECORD_FIELDS(EventData::WinstreakGardenStage, numberWins, reward)
QM_JSON_RECORD_FIELDS(EventData::WinstreakGardenStages, stage1, stage2, stage3, stage4, stage5)
QM_JSON_RECORD_FIELDS(EventData, type, begin, end, duration, iteration, levelsHardness, decorSkins, startOnLevel,
                      bankTypes, rewardsList, rewards, price, cooldown, lifeRecoveryTime, levelRewards, finalReward,
                      mainPrize, stages, lootBox, oneOff)

} // namespace Norvellan::Game
