#include "Game/UI/Overlays/StandInOverlays.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Player.h"

#include <utility>

namespace Norvellan::Game {

std::string AllGoalCompleteOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.allGoalsComplete.title, TITLE);
}

void DecorRewardOverlay::Show()
{
    if (std::exchange(_creditPending, false))
        if (Player* player = Player::Instance(); player && player->Drop)
            player->Drop->ApplyInstantDrop(drops);
    PlaceholderOverlay::Show();
}

} // namespace Norvellan::Game
