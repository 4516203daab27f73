#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game::PlayerController {

// The tutorial's progress ("tutorialData" of the save).
class TutorialData {
public:
    std::vector<std::int32_t> completedTutorialStepsId;
    std::int32_t lastTutorialStepId = 0;
    std::int32_t lastStartLevelWindowStepId = 0;
    // The alert about skipping a quest cutscene was shown once.
    bool isQuestSkipAlertShowed = false;
};
QM_ORDERED_RECORD(TutorialData)

} // namespace Norvellan::Game::PlayerController
