/*
 * Ties the level progress and its nested planned level to JSON, each member being saved under the
 * name it has in these lists.
 */
#include "Game/Player/Data/LevelData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game::PlayerController {

QM_ORDERED_RECORD_FIELDS(LevelData::PlannedLevelInfo, LevelId, LevelType)
QM_ORDERED_RECORD_FIELDS(LevelData, isPlayingLevel, lastPlayedSeed, levelType, isPlayingEventLevel, currentLevelOrder,
                         winStreak, failStreak, usualFailStreak, lastUsualEaseName, plannedLevel, playedRecommendedSeeds)

} // namespace Norvellan::Game::PlayerController
