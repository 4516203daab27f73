#include "Game/UI/Overlays/StandInOverlays.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"

namespace Norvellan::Game {

std::string AllGoalCompleteOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.allGoalsComplete.title, TITLE);
}

} // namespace Norvellan::Game
