/*
 * Gives the pass variants one way to read client settings and window texts, to choose a transition
 * name and to send analytics records. The lookups go through the library singletons and return
 * null while those aren't there, so callers test the pointer. Each log method builds one record
 * and hands it straight to the analytics controller, keeping no state.
 */
#include "Game/Player/Controllers/BattlePass/BattlePassHooks.h"

#include "Game/Analytics/BattlePassMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"

namespace Norvellan::Game {

const ControlClient* BattlePassHooks::Client()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

const Locale::WindowsLocale* BattlePassHooks::Windows()
{
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library && library->Locale() ? &library->Locale()->windows : nullptr;
}

std::string BattlePassHooks::TicketTransitionName(const BattlePass& pass, const std::string& prefix)
{
    // The order of the tests matters: a bought pass with all tickets also meets the second
    // condition, so the big prize has to be asked first. The gold name is left for a pass not
    // bought whose HasNotCollectedItems(true, false) is false.
    if (pass.HasCollectAllTickets && pass.IsPurchased)
        return prefix + "BigPrizeTransition";
    if (pass.HasNotCollectedItems(true, false) || pass.IsPurchased)
        return prefix + "TicketTransition";
    return prefix + "GoldTicketTransition";
}

void BattlePassHooks::LogTaps(const std::string& place, const std::string& status, int step, const Drops& drop,
                              const char* eventName)
{
    BattlePassTapMetaData record(place, status, step, drop, eventName, EBroadcastChannel::Default);
    GameAnalyticsController::LogEvent(record);
}

void BattlePassHooks::LogTakeDrop(const BattlePass& pass, BattlePassDrop track, const std::string& status, int step,
                                  const char* eventName)
{
    // A step without a drop on this track is still logged, with an empty Drops in its place.
    BattlePassBoughtItemMetaData record(pass.GetDrop(step, track).value_or(Drops()), status, step, 0, eventName,
                                        EBroadcastChannel::Default);
    GameAnalyticsController::LogEvent(record);
}

void BattlePassHooks::LogGiveBigPrize(const Drops& drop, const char* eventName)
{
    BattlePassGrandPrizeMetaData record(drop, "grand", 0, eventName, EBroadcastChannel::Default);
    GameAnalyticsController::LogEvent(record);
}

} // namespace Norvellan::Game
