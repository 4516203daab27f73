#include "Game/Player/Data/AdsData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game::PlayerController {

QM_ORDERED_RECORD_FIELDS(AdsData::AdsInfo, place, showCount, showAdLastTimeStamp)
QM_ORDERED_RECORD_FIELDS(AdsData, ads, showAdLastTimeStamp, lastDayTimestamp, startLevelBoostId, failLivesShowCount,
                         showroomFailLivesShowCount)

} // namespace Norvellan::Game::PlayerController
