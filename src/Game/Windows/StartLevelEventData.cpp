/*
 * Defines the record's special members where StartLevelBoostInfo is complete; with copying
 * declared and no move, even a temporary is copied.
 */
#include "Game/Windows/StartLevelEventData.h"

#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

namespace Norvellan::Game {

StartLevelEventData::StartLevelEventData() = default;
StartLevelEventData::StartLevelEventData(const StartLevelEventData& other) = default;
StartLevelEventData& StartLevelEventData::operator=(const StartLevelEventData& other) = default;
StartLevelEventData::~StartLevelEventData() = default;

} // namespace Norvellan::Game
