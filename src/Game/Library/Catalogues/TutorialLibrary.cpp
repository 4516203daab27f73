/*
 * Tells whether a tutorial step is triggered by the start of a given level.
 */
#include "Game/Library/Catalogues/TutorialLibrary.h"


namespace Norvellan::Game {

bool TutorialLibrary::HasOptionalM3TutorialOnLevelStart(std::int32_t levelId) const
{
    // Trigger values are text, so level 12 matches "12" but not "012".
    const std::string level = std::to_string(levelId);
    for (const TutorialLibItem* step : EnumerateItems())
        if (step->triggerId == static_cast<std::int32_t>(TutorialLibItem::TriggerType::LevelStartWithHasNoUsedOnceBoost) &&
            step->triggerValue == level)
            return true;
    return false;
}

} // namespace Norvellan::Game
