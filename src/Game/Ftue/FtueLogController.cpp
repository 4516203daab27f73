/*
 * Turns a milestone into an analytics report by looking it up in the FTUE library, which also
 * supplies the step number to send. A file-level pointer holds the current instance: the
 * constructor sets it, and Dispose, which the destructor also runs, clears it.
 */
#include "Game/Ftue/FtueLogController.h"

#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Game/Analytics/FtueData.h"
#include "Game/Library/Catalogues/FtueLibrary.h"

namespace Norvellan::Game {

namespace {

FtueLogController* g_ftueLogController = nullptr;

} // namespace

FtueLogController::FtueLogController() { g_ftueLogController = this; }

FtueLogController::~FtueLogController() { Dispose(); }

FtueLogController* FtueLogController::Instance() { return g_ftueLogController; }

void FtueLogController::Dispose()
{
    // A newer controller may already have taken over the pointer, so only its current holder
    // clears it; a second Dispose then changes nothing.
    if (g_ftueLogController == this)
        g_ftueLogController = nullptr;
}

void FtueLogController::TryLogFtueAction(FtuePlace place)
{
    const FtueLibrary* library = FtueLibrary::Instance();
    const FtueLibItem* item = library ? library->GetFtueItemByPlace(static_cast<std::int32_t>(place)) : nullptr;
    const std::string name(FtuePlaceName(place));
    if (!item) {
        Engine::Log::Info(Engine::CompositeFormat("ftue place {0} is not log", {name}));
        return;
    }
    Engine::Log::Info(Engine::CompositeFormat("ftue place {0} is  log", {name}));
    LogAction(place, item->placeId, "");
}

void FtueLogController::LogAction(FtuePlace place, std::int32_t step, const std::string& status)
{
    FtueData(place, step, status).Log();
}

} // namespace Norvellan::Game
