/*
 * Decides when the player may be asked for a rating, records the answer in the save and hands out
 * an earned reward. A trigger passes CanShowRateWindow and, if a library item suits it, leaves a
 * window type and an item id for the opener, which reports back through OnRateUsWindowOpened. The
 * stamps, session and rating written by the click handlers feed the next interval checks.
 * ApplyReward stores a claim that GiveReward later turns into drops. Library items are remembered
 * by id and looked up again on use.
 */
#include "Game/Player/Controllers/RateUsController.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/PromotionMetaData.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/RateUsWindowLibrary.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Player.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Utils/GameTimeUtil.h"

#include <cstdint>
#include <utility>

namespace Norvellan::Game {

namespace {

ControlRecords::RateUsControls RateUsControlValues()
{
    // Without a library, client or rate-us section the default-constructed controls apply, so
    // callers need no null checks.
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client && client->rateUs ? *client->rateUs : ControlRecords::RateUsControls{};
}

std::int32_t RateUsSessionId()
{
    // The session counts as 0 until a player with data exists.
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    return data ? data->sessionId : 0;
}

} // namespace

bool RateUsController::IsNativeShowsLimitReached() const
{
    const std::int32_t limit = RateUsControlValues().showsLimit;
    // A limit below 1 counts as reached even with no native show recorded. With a limit of 3, the
    // third stamp in nativeShows reaches it.
    if (limit < 1)
        return true;
    return Slice() && static_cast<std::int32_t>(Slice()->nativeShows.size()) >= limit;
}

bool RateUsController::IsCurrentVersionRated() const
{
    // An empty stored version means no rating was recorded, so it must not be compared as a
    // version.
    return Slice() && !Slice()->completedBuildVersion.empty()
           && Slice()->completedBuildVersion == OperatingSystem::GameVersion();
}

bool RateUsController::IsIntervalToShowPassed() const
{
    // Before the first ask the stamp is 0 and the whole current timestamp counts as elapsed. The
    // comparison is strict: with an interval of 100 and a last ask at 1000, 1100 is too early and
    // 1101 passes.
    const std::int64_t last = Slice() ? Slice()->lastShowStamp : 0;
    return static_cast<std::int64_t>(TimeUtil::GetTimestamp()) - last > RateUsControlValues().interval;
}

bool RateUsController::IsSessionIntervalReached() const
{
    if (!Slice())
        return false;
    // Wide: a damaged saved session at an int's ends must not wrap the sessions since.
    const std::int64_t sessionsSince = std::int64_t{RateUsSessionId()} - Slice()->lastShowSessionId;
    // Strict as well: with a sessionInterval of 3 and the last rating in session 10, session 13 is
    // too early and 14 passes. A stored rating of 5 closes this path.
    if (sessionsSince > RateUsControlValues().sessionInterval && Slice()->rating < 5)
        return true;
    // A stamp of 0 lets the first ask through whatever the session count; both click handlers
    // overwrite it.
    return Slice()->lastShowStamp == 0;
}

bool RateUsController::CanShowRateWindow() const
{
    if (RateUsControlValues().revoteSupported && IsCurrentVersionRated())
        return false;
    if (!Core::InternetChecker::IsConnectionAvailable())
        return false;
    if (!IsIntervalToShowPassed())
        return false;
    return IsSessionIntervalReached();
}

void RateUsController::OpenRateUsWindow(const std::string& triggerType)
{
    if (!CanShowRateWindow())
        return;
    RateUsWindowLibrary* library = RateUsWindowLibrary::Instance();
    const RateUsWindowLibItem* item = library ? library->GetSuitableItem(triggerType) : nullptr;
    const RateUsWindowLibItem::ShowTrigger* trigger = item ? item->GetSuitableTriggerData(triggerType) : nullptr;
    // Nothing is written before both are found, so a trigger without a suitable item leaves the
    // earlier choice and log context intact.
    if (!item || !trigger)
        return;
    _suitableItemId = item->id;
    // This id survives OnRateUsWindowOpened, so LastSuitableItem still finds the item after the
    // window has opened.
    _lastSuitableItemId = item->id;
    _windowToOpen = item->windowType;
    const Drops& drops = item->GetDrops();
    // Filled by position, so the order must match the fields of LogEventData. Only the first decor
    // skin is logged, 0 without one.
    _logEventData = {item->windowType, item->id, drops.decorSkins.empty() ? 0 : drops.decorSkins.front(),
                     trigger->triggerType, trigger->value};
}

const RateUsWindowLibItem* RateUsController::SuitableItem() const
{
    RateUsWindowLibrary* library = RateUsWindowLibrary::Instance();
    return library && _suitableItemId != 0 ? library->GetItem(_suitableItemId) : nullptr;
}

const RateUsWindowLibItem* RateUsController::LastSuitableItem() const
{
    RateUsWindowLibrary* library = RateUsWindowLibrary::Instance();
    return library && _lastSuitableItemId != 0 ? library->GetItem(_lastSuitableItemId) : nullptr;
}

void RateUsController::OnRateUsWindowOpened()
{
    _suitableItemId = 0;
    _windowToOpen.clear();
}

void RateUsController::OnRateClick(std::int32_t rating, bool isNative)
{
    RateUsData* data = Slice();
    if (!data)
        return;
    // One clock reading serves both stamps and the native show entry, so they agree.
    const std::int32_t now = TimeUtil::GetTimestamp();
    data->lastShowStamp = now;
    data->completeStamp = now;
    data->completedBuildVersion = OperatingSystem::GameVersion();
    data->rating = rating;
    data->lastShowSessionId = RateUsSessionId();
    if (isNative)
        data->nativeShows.push_back(now);
    DispatchInternalDataChanged();
}

void RateUsController::OnCancelClick()
{
    // Logged ahead of the save check, so a close is reported even without save data; rating 0
    // stands for no answer.
    LogEvent("close", 0, "");
    if (!Slice())
        return;
    Slice()->lastShowStamp = TimeUtil::GetTimestamp();
    DispatchInternalDataChanged();
}

void RateUsController::ApplyReward(std::int32_t id)
{
    if (!Slice())
        return;
    Slice()->rewardToAddId = id;
    if (Player* player = Player::Instance())
        player->ForcedSave();
}

void RateUsController::GiveReward(std::function<void()> callback)
{
    // The exchange empties the debug reward, so it is given once; it takes precedence over the
    // saved claim.
    std::optional<Drops> drops = std::exchange(_debugReward, std::nullopt);
    if (!drops) {
        RateUsWindowLibrary* library = RateUsWindowLibrary::Instance();
        const RateUsWindowLibItem* item = library && Slice() ? library->GetItem(Slice()->rewardToAddId) : nullptr;
        if (item && !item->GetDrops().IsEmpty())
            drops = item->GetDrops();
    }
    // Credited and cleared in one step and saved at once: a game closed over
    // the overlay neither gives the reward again nor loses it.
    Player* player = Player::Instance();
    RestorePurchaseParams prms;
    if (drops && player && player->Drop)
        prms.transactionId = player->Drop->ApplyAnimatedDrop(*drops);
    if (Slice()) {
        Slice()->rewardToAddId = 0;
        DispatchInternalDataChanged();
    }
    if (player && drops)
        player->ForcedSave();
    // With nothing to show the callback runs right here; otherwise the overlay receives it.
    if (!drops) {
        if (callback)
            callback();
        return;
    }
    prms.drops = std::move(drops);
    OverlayManager::ShowRestorePurchaseOverlayInChain(prms, std::move(callback));
}

void RateUsController::LogEvent(const std::string& action, std::int32_t rating, const std::string& review) const
{
    // The context is that of the last successful OpenRateUsWindow, so rows logged after the window
    // opened still name its trigger.
    RateUsWindowData data;
    data.action = action;
    data.window_id = _logEventData.WindowId;
    data.window_type = _logEventData.WindowToOpen;
    data.window_drop_id = _logEventData.SkinId;
    data.trigger_type = _logEventData.TriggerType;
    data.trigger_value = _logEventData.TriggerValue;
    data.rating = rating;
    data.review = review;
    GameAnalyticsController::LogEvent(data);
}

} // namespace Norvellan::Game
