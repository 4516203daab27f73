/*
 * Runs three async steps in a row, each handing out what one event still holds unclaimed. A step
 * finds its event's controller through the player; when there is a non-empty reward, a shared
 * helper credits it and opens a drop window, which is given the step's done callback. After that
 * the step clears the event's unclaimed state. A step with nothing to give, or whose giving
 * failed, calls the callback itself, so the chain moves on.
 */
#include "Game/UI/Processes/UnclaimedRewardsProcess.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

// Null without a player; the steps then see no event and finish at once.
EventsController* UnclaimedRewardsEvents()
{
    Player* player = Player::Instance();
    return player ? player->EventsController.get() : nullptr;
}

// Credits the drops and opens the drop window with the event's texts; whether it gave.
template <typename TTexts>
bool UnclaimedRewardsGive(const std::vector<DropData>& drop, TTexts Locale::WindowsLocale::*texts,
                          Core::Process::DoneCallback onDone)
{
    // All that the giving needs is checked before the credit, so this false return means nothing
    // was credited and the event must keep its reward.
    Player* player = Player::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!player || !player->Drop || !player->Drop->Record() || !windows)
        return false;
    int transactionId = 0;
    try {
        transactionId = player->Drop->ApplyAnimatedDrop(Drops(drop));
    } catch (const std::invalid_argument& bad) {
        // A save's drop of no known type: kept, so nothing is lost.
        Core::Debug::LogError(std::string("UnclaimedRewardsProcess: ") + bad.what());
        return false;
    }
    // The pointer to member picks the event's block in the windows locale, so one helper serves
    // any text type that has these two fields.
    const TTexts& words = LocaleLibrary::Texts().windows.*texts;
    windows->OpenAdminDropWindow(
        LocaleLibrary::Or(words.unclaimedRewardTitle, "Your event reward"),
        LocaleLibrary::Or(words.unclaimedRewardDescription, "The event is over: here is what you earned"), drop,
        transactionId, std::move(onDone), true);
    return true;
}

} // namespace

UnclaimedRewardsProcess::UnclaimedRewardsProcess() : SerialProcess(false, std::string())
{
    // The steps run in the order they are added here. They capture this, so the process has to
    // stay alive while its chain runs.
    AddAsyncAction([this](DoneCallback onDone) { TryShowJackpotUnclaimedRewards(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowThreeBoxesUnclaimedRewards(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowMysteryCaseUnclaimedRewards(std::move(onDone)); });
}

void UnclaimedRewardsProcess::TryShowJackpotUnclaimedRewards(DoneCallback onDone)
{
    EventsController* events = UnclaimedRewardsEvents();
    JackpotEventController* jackpot = events ? events->JackpotEvent() : nullptr;
    const DropData* drop = jackpot ? jackpot->UnclaimedDrop() : nullptr;
    // onDone is copied, not moved, as a failed giving must leave it usable for the call below. The
    // single drop is wrapped in a one-element list for the helper.
    if (drop && !drop->IsEmpty() && UnclaimedRewardsGive({*drop}, &Locale::WindowsLocale::jackpot, onDone)) {
        jackpot->UpgradeJackpot();
        return;
    }
    if (onDone)
        onDone();
}

void UnclaimedRewardsProcess::TryShowThreeBoxesUnclaimedRewards(DoneCallback onDone)
{
    EventsController* events = UnclaimedRewardsEvents();
    ThreeBoxesEventController* boxes = events ? events->ThreeBoxesEvent() : nullptr;
    const std::vector<DropData>* reward = boxes ? boxes->UnclaimedReward() : nullptr;
    // Tested before the giving: offline, the reward is neither credited nor cleared and stays for
    // a later run.
    if (Core::InternetChecker::IsConnectionAvailable() && reward && !reward->empty()
        && UnclaimedRewardsGive(*reward, &Locale::WindowsLocale::threePreciousBoxes, onDone)) {
        // Cleared only after a successful giving; the other order would lose the reward when the
        // helper returns false.
        boxes->FinishUpgrade();
        return;
    }
    if (onDone)
        onDone();
}

void UnclaimedRewardsProcess::TryShowMysteryCaseUnclaimedRewards(DoneCallback onDone)
{
    EventsController* events = UnclaimedRewardsEvents();
    MysteryCaseEventController* mysteryCase = events ? events->MysteryCaseEvent() : nullptr;
    const std::vector<DropData>* reward = mysteryCase ? mysteryCase->UnclaimedReward() : nullptr;
    if (Core::InternetChecker::IsConnectionAvailable() && reward && !reward->empty()
        && UnclaimedRewardsGive(*reward, &Locale::WindowsLocale::mysteryCase, onDone)) {
        mysteryCase->ResetUnclaimedReward();
        return;
    }
    if (onDone)
        onDone();
}

} // namespace Norvellan::Game
