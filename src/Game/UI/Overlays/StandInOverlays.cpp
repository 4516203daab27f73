/*
 * Supplies the titles of a family of placeholder overlays, mostly from the locale and with fixed
 * fallbacks, and the special behaviour of two of them. MagicTimeOverlay hides the card and shows
 * its title as a hint at the bottom of the screen. DecorRewardOverlay credits and records its drop
 * on the way into Show, with pending flags that keep a repeated show from doing so again.
 */
#include "Game/UI/Overlays/StandInOverlays.h"

#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/Tournament/Tournament.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Player.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

std::string BoostDropOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.boostDrop.title, "New boost");
}

std::string BoostLockOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.lockBoost.title, "Boost locked");
}

std::string AllGoalCompleteOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.allGoalsComplete.title, TITLE);
}

std::string StainedGlassCompleteOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.stainedGlassCompleteOverlay.completeTitle,
                             "Window complete");
}

std::string ThreePreciousBoxesOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().windows.threePreciousBoxes.title, "Three boxes");
}

std::string DecorRewardOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.decorReward.titleDecor, "New decoration");
}

std::string BankLoadingOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.loader.title, "Loading");
}

std::string BattlePassAddTicketsOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().windows.battlepass.header, "Battle pass");
}

std::string TournamentAddPointsOverlay::Title() const
{
    const Player* player = Player::Instance();
    // With no player, controller or current tournament the title passed on is empty, which leaves
    // the fallback to Or.
    const Tournament* tournament
        = player && player->TournamentsController ? player->TournamentsController->CurrentTournament() : nullptr;
    return LocaleLibrary::Or(tournament ? tournament->Title() : std::string(), "Points earned");
}

std::string MagicTimeOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.tap.tapSkip, TAP_TEXT);
}

void MagicTimeOverlay::Build(Core::IAssetFactory* ui)
{
    // Must come first: it makes the card that Card() dereferences and sets the _ui that AddPicture
    // reads.
    PlaceholderOverlay::Build(ui);
    // No card and no dim: the whole screen is the tap area.
    Card().GetGameObject().SetActive(false);
    // Made clear rather than switched off, as the dimmer still has to receive the taps.
    Hider().ChangeTargetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Engine::RectTransform* strip = LevelConditionItem::MakeRect("Hint", GetTransform(), {}, HINT_SIZE);
    strip->SetAnchorMin({0.5f, 0.0f});
    strip->SetAnchorMax({0.5f, 0.0f});
    // Anchored to the bottom centre; with a centred pivot, half the height plus 12 leaves a gap of
    // 12 below. A strip 40 high would sit at y = 32.
    strip->SetAnchoredPosition({0.0f, HINT_SIZE.y * 0.5f + 12.0f});
    // The backing needs its sprite; the text is made either way.
    if (Engine::Image* back = AddPicture("Back", *strip, "ui-hider", {}, HINT_SIZE)) {
        back->SetType(Engine::Image::EType::Sliced);
        back->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    }
    // In the win screen's tap hint colour.
    _hint = LevelConditionItem::MakeLabel("text", *strip, {}, HINT_SIZE, 30, {0.984f, 0.922f, 0.784f, 1.0f});
    _hint->SetText(Title());
}

void MagicTimeOverlay::Load()
{
    // PlaceholderOverlay::Show refreshes the hidden card's texts, not this strip, so a changed
    // language reaches the hint through Load.
    if (_hint)
        _hint->SetText(Title());
}

std::string MagicTimeOverlay::HintText() const { return _hint ? _hint->GetText() : std::string(); }

void DecorRewardOverlay::Show()
{
    // The flag is cleared as it is tested, so showing the overlay again does not credit the drop
    // twice.
    if (std::exchange(_creditPending, false))
        if (Player* player = Player::Instance(); player && player->Drop) {
            player->Drop->ApplyInstantDrop(drops);
            // Runs after the drop is applied and is emptied first, so it hears of each credit
            // once.
            if (Done credited = std::exchange(_onCredited, nullptr))
                credited();
        }
    // The record has a flag of its own and, unlike the credit, does not depend on a player.
    if (std::exchange(_recordPending, false))
        GameAnalyticsController::LogRewardOverlayDrop(placeTag, logType, status, drops);
    PlaceholderOverlay::Show();
}

} // namespace Norvellan::Game
