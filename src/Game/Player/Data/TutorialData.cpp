/*
 * Registers the four TutorialData fields with the ordered JSON record that carries the tutorial's
 * progress.
 */
#include "Game/Player/Data/TutorialData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game::PlayerController {

QM_ORDERED_RECORD_FIELDS(TutorialData, completedTutorialStepsId, lastTutorialStepId, lastStartLevelWindowStepId,
                         isQuestSkipAlertShowed)

} // namespace Norvellan::Game::PlayerController
