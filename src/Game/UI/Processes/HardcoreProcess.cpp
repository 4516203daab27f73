/*
 * Queues two steps that show the event's windows one after the other: the information window of an
 * event that is ready, then one window for its end, whether finished or out of time. Both take the
 * same path: test the event's flags, save that the window is being shown, then give the cutscenes
 * and the window's opener to a shared helper. The helper waits a frame, looks the event up again
 * and passes onDone through the cutscenes to the window. A step with nothing to show calls onDone
 * at once, so the series goes on.
 */
#include "Game/UI/Processes/HardcoreProcess.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Processes/TournamentProcessSteps.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

namespace {

HardcoreEventController* HardcoreProcessEvent()
{
    const Player* player = Player::Instance();
    return player && player->EventsController ? player->EventsController->HardcoreEvent() : nullptr;
}

using HardcoreProcessCutscenes = void (HardcoreEventController::*)(std::function<void()>);
using HardcoreProcessOpener = void (GameWindowManager::*)(bool, std::function<void()>);

// One frame later the event's cutscenes of that kind, then its window;
// nothing once the chain is killed, so no window opens over a level just started.
void HardcoreProcessCutscenesThenWindow(HardcoreProcessCutscenes cutscenes, HardcoreProcessOpener opener,
                                        std::function<bool()> running, Core::Process::DoneCallback onDone)
{
    // The event is not captured: it is looked up again after the wait and may be gone by then. The
    // lambda is mutable because onDone is moved on, first into the cutscenes' callback, then into
    // the opener.
    Core::Juggler::InvokeAfterWaitFrame(
        [cutscenes, opener, running = std::move(running), onDone = std::move(onDone)]() mutable {
            if (!running())
                return;
            HardcoreEventController* event = HardcoreProcessEvent();
            if (!event) {
                onDone();
                return;
            }
            (event->*cutscenes)([opener, onDone = std::move(onDone)]() mutable {
                GameWindowManager* windows = GameWindowManager::Instance();
                if (!windows) {
                    onDone();
                    return;
                }
                (windows->*opener)(true, std::move(onDone));
                TournamentProcessStepsShowedWindow();
            });
        },
        1);
}

} // namespace

HardcoreProcess::HardcoreProcess() : SerialProcess(false, {})
{
    AddAsyncAction([this](DoneCallback onDone) { TryShowHardcoreEventInfoWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHardcoreEventCompleteWindow(std::move(onDone)); });
}

void HardcoreProcess::TryShowHardcoreEventInfoWindow(DoneCallback onDone)
{
    HardcoreEventController* event = HardcoreProcessEvent();
    if (!event || !event->IsReadyToShow() || !event->NeedToShowInfoWindow) {
        onDone();
        return;
    }
    // Saved before the frame's wait, so it has happened even if the chain is killed before the
    // window opens.
    event->SaveWindowInfo();
    HardcoreProcessCutscenesThenWindow(&HardcoreEventController::TryShowBeforeCutscenes,
                                       &GameWindowManager::OpenSnowboardEventWindow, StillRunning(), std::move(onDone));
}

void HardcoreProcess::TryShowHardcoreEventCompleteWindow(DoneCallback onDone)
{
    HardcoreEventController* event = HardcoreProcessEvent();
    if (!event || !event->BundlesReady) {
        onDone();
        return;
    }
    // Finished is tested first: an event both finished and out of time takes this branch, and once
    // its finished window is no longer needed it ends here without reaching the time-expired
    // window.
    if (event->IsFinished) {
        if (!event->NeedToShowFinishedWindow) {
            onDone();
            return;
        }
        event->SaveWindowFinished();
        HardcoreProcessCutscenesThenWindow(&HardcoreEventController::TryShowCompleteCutscenes,
                                           &GameWindowManager::OpenSnowboardWinWindow, StillRunning(),
                                           std::move(onDone));
        return;
    }
    if (!event->IsTimeExpired || !event->NeedToShowCompleteWindow) {
        onDone();
        return;
    }
    event->SaveWindowComplete();
    HardcoreProcessCutscenesThenWindow(&HardcoreEventController::TryShowEndCutscenes,
                                       &GameWindowManager::OpenSnowboardCompleteWindow, StillRunning(),
                                       std::move(onDone));
}

} // namespace Norvellan::Game
