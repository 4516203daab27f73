/*
 * Runs the life of one timed event: it picks a library item of its type, keeps the dates in the
 * player's save and switches the event on and off as time passes. Init gathers the items, chooses
 * one and settles the dates; after that TryOn and TryOff are given the time and move the start
 * along a fixed period. _eventSaveItem points into the loaded PlayerData, so ReloadData must come
 * before Init, and Clear drops the pointer. One-off items skip the period and end by marking the
 * event type as completed.
 */
#include "Game/Player/Controllers/BaseEventController.h"

#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Log.h"
#include "Game/Library/BundleData.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Server/PingController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Norvellan::Game {

namespace {

// Stamps and sums of saved stamps, worked out wide and held to an int: a
// damaged record at the limits must not wrap into the past or the future.
std::int32_t BaseEventSum(std::int64_t value)
{
    return Helpers::NVExtension::ClampToInt32(value);
}

// The type and its save field do not always share a name (Bonsay uses stainedGlassEventItem), so
// the pairing is spelled out here. NoneEvent and values outside the enum give null, which callers
// must test.
IEventItem* BaseEventSlot(PlayerData& data, GameEventsManager::EventType type)
{
    using EventType = GameEventsManager::EventType;
    switch (type) {
    case EventType::Paint:
        return &data.paintsEventItem;
    case EventType::Bonsay:
        return &data.stainedGlassEventItem;
    case EventType::Showroom:
        return &data.autoEventData;
    case EventType::Hardcore:
        return &data.hardcoreEventItem;
    case EventType::NoneEvent:
        return nullptr;
    case EventType::Season:
        return &data.seasonEventitem;
    case EventType::x2payer:
        return &data.payerluckyCouponEventItem;
    case EventType::x2nonPayer:
        return &data.nonPayerluckyCouponEventItem;
    case EventType::DoubleKeys:
        return &data.doubleKeysEventItem;
    case EventType::Jackpot:
        return &data.jackpotEventItem;
    case EventType::ThreeBoxes:
        return &data.threeBoxesEventItem;
    case EventType::MysteryCase:
        return &data.mysteryCaseEventItem;
    case EventType::WinstreakGarden:
        return &data.winstreakGardenEventItem;
    case EventType::RegularRewardedVideo:
        return &data.rewardedVideoEventItem;
    case EventType::ThreeCards:
        return &data.threeCardsEventItem;
    }
    return nullptr;
}

// An id of 0 stands for no item and is not looked up.
EventLibItem* BaseEventLibItem(std::int32_t id)
{
    EventLibrary* library = EventLibrary::Instance();
    return library && id != 0 ? library->GetItem(id) : nullptr;
}

// A library date past the int seconds (an end set in 2100) holds at their last second instead of wrapping before 1970.
std::int32_t BaseEventSeconds(std::uint64_t milliseconds)
{
    // Dividing before the cast keeps the value inside the signed 64-bit range even for the largest
    // input.
    return BaseEventSum(static_cast<std::int64_t>(milliseconds / 1000));
}

} // namespace

BaseEventController::BaseEventController(EventType eventType)
    : _eventType(eventType)
{
}

BaseEventController::~BaseEventController() = default;

void BaseEventController::ReloadData(PlayerData* newData)
{
    BasicSubcontroller::ReloadData(newData);
    // NoneEvent has no slot in the save, so _eventSaveItem is left as it is.
    if (_eventType == EventType::NoneEvent)
        return;
    _eventSaveItem = newData ? BaseEventSlot(*newData, _eventType) : nullptr;
}

void BaseEventController::Clear()
{
    BasicSubcontroller::Clear();
    _eventSaveItem = nullptr;
}

void BaseEventController::Dispose()
{
    Clear();
    BasicSubcontroller::Dispose();
    // Stays raised after Clear so that StartBundleLoad can see the event is gone; Init and Reinit
    // lower it again.
    _isEventDisposed = true;
}

const char* BaseEventController::KindName() const
{
    // Indexed by the enum's numeric value, so a new event type needs its name at the same
    // position; a value past the end gives "Unknown".
    static constexpr const char* NAMES[] = {"Paint",      "Bonsay",  "Showroom",        "Hardcore",
                                            "NoneEvent",  "Season",  "x2payer",         "x2nonPayer",
                                            "DoubleKeys", "Jackpot", "ThreeBoxes",      "MysteryCase",
                                            "WinstreakGarden", "RegularRewardedVideo", "ThreeCards"};
    const auto index = static_cast<std::size_t>(_eventType);
    return index < std::size(NAMES) ? NAMES[index] : "Unknown";
}

std::int64_t BaseEventController::LevelOrder() const
{
    const Player* player = Player::Instance();
    // The live level controller belongs to the current player. When this controller works on
    // another record, the order saved in that record is used, or 0 without one.
    if (player && player->Levels && player->GetData() == Record())
        return player->Levels->CurrentLevelOrder();
    return Record() ? Record()->levels.currentLevelOrder : 0;
}

std::int32_t BaseEventController::Now() const
{
    return _registry ? _registry->CurrentTime() : TimeUtil::GetTimestamp();
}

void BaseEventController::Save()
{
    if (_registry)
        _registry->SaveState();
    else
        DispatchInternalDataChanged();
}

bool BaseEventController::IsNewbieCompleted() const
{
    const PlayerData* data = Record();
    if (!data)
        return false;
    const auto& completed = data->completedNewbieEvents;
    return std::find(completed.begin(), completed.end(), static_cast<std::int32_t>(_eventType)) != completed.end();
}

void BaseEventController::CompleteNewbie()
{
    Player* player = Player::Instance();
    // The current player's record is changed through Player; any other record is edited directly,
    // with IsNewbieCompleted keeping duplicates out.
    if (player && player->GetData() == Record()) {
        player->AddCompletedNewbieEvent(static_cast<std::int32_t>(_eventType));
        return;
    }
    if (PlayerData* data = Record(); data && !IsNewbieCompleted()) {
        data->completedNewbieEvents.push_back(static_cast<std::int32_t>(_eventType));
        Save();
    }
}

void BaseEventController::RemoveFirstOneOffItem()
{
    // Only the gathered pointer is dropped, not the library's item. Init gathers it again, which
    // is why Init repeats this removal for a completed player.
    const auto oneOff = std::find_if(_allLibItems.begin(), _allLibItems.end(),
                                     [](const EventLibItem* item) { return item->event.oneOff; });
    if (oneOff != _allLibItems.end())
        _allLibItems.erase(oneOff);
}

void BaseEventController::Init()
{
    BasicSubcontroller::Init();
    _isEventDisposed = false;
    _allLibItems.clear();
    const char* type = GameEventsManager::GetEventType(_eventType);
    EventLibrary* library = EventLibrary::Instance();
    // The pointers gathered below belong to this generation of the library; IsLibraryStale
    // compares against it to tell when they are out of date.
    _libraryGeneration = library ? library->Generation() : 0;
    if (library && type)
        for (EventLibItem* item : library->EnumerateItems())
            if (item->event.type == type)
                _allLibItems.push_back(item);
    // Must come before the choice: a finished one-off left beside one regular item would make two,
    // and FindSuitableLibItem and SetCurrentBankId treat two or more items differently from one.
    if (IsNewbieCompleted())
        RemoveFirstOneOffItem();
    _libItem = FindSuitableLibItem();
    if (!_libItem || !_eventSaveItem)
        return;
    // A one-off takes its start from the moment TryOn turns it on, so no library dates are
    // prepared for it.
    if (_libItem->event.oneOff) {
        _eventSaveItem->SetIsActiveState(false);
        _eventSaveItem->SetIsOneOffEvent(true);
        SetCurrentBankId();
        return;
    }
    // The order matters: PrepareDates may set the bank id to 0 for a new event, SetCurrentBankId
    // then picks one, and FinishDates fills in a missing end. Choosing the id first would let
    // PrepareDates wipe it.
    PrepareDates(false);
    SetCurrentBankId();
    FinishDates();
}

bool BaseEventController::IsLibraryStale() const
{
    const EventLibrary* library = EventLibrary::Instance();
    // A missing library counts as generation 0, so a library that has gone or appeared since Init
    // is noticed too.
    return IsInitialized() && (library ? library->Generation() : 0) != _libraryGeneration;
}

void BaseEventController::Reinit()
{
    if (!_libItem)
        return;
    _isEventDisposed = false;
    if (!_eventSaveItem)
        return;
    if (_libItem->event.oneOff) {
        _eventSaveItem->SetIsActiveState(false);
        _eventSaveItem->SetIsOneOffEvent(true);
        return;
    }
    // Unlike Init, this also resets the save data of a new event. That sets the end date to 0, and
    // FinishDates then works it out again from the begin date and the duration.
    PrepareDates(true);
    FinishDates();
}

void BaseEventController::PrepareDates(bool resetWhenNew)
{
    EventData& event = _libItem->event;
    // A missing duration is taken from the dates and stored in the library's item: a begin of
    // 1000000 ms and an end of 4600000 ms give 4600 - 1000 = 3600 seconds. An end before the begin
    // gives 0.
    if (event.duration == 0 && event.end != 0)
        event.duration = std::max(0, BaseEventSeconds(event.end) - BaseEventSeconds(event.begin));
    _beginServerDate = BaseEventSeconds(event.begin);
    _endServerDate = BaseEventSeconds(event.end);
    IEventItem& save = *_eventSaveItem;
    // An item without a begin date takes over the saved one, so an event that set its own start is
    // not seen as new at the next Init.
    if (_beginServerDate == 0 && save.BeginEventDate() != 0)
        _beginServerDate = save.BeginEventDate();
    // A different begin, item or end marks another event. A saved id of 0 means nothing was chosen
    // and a library end of 0 means no fixed end, so neither counts as a difference.
    const bool isNew = _beginServerDate != save.BeginEventDate()
                       || (save.BankId() != 0 && save.BankId() != _libItem->id)
                       || (_endServerDate != 0 && _endServerDate != save.StateEndServerTime());
    if (!isNew)
        return;
    save.SetBeginEventDate(_beginServerDate);
    save.SetBeginEventDateLastIteration(_beginServerDate);
    save.SetStateEndServerTime(_endServerDate);
    save.SetIsActiveState(false);
    save.SetBankId(0);
    if (resetWhenNew)
        ResetSaveData();
}

void BaseEventController::FinishDates()
{
    IEventItem& save = *_eventSaveItem;
    // Without an iteration start the event cannot be running, whatever the saved flag says.
    if (save.BeginEventDateLastIteration() == 0)
        save.SetIsActiveState(false);
    if (save.StateEndServerTime() == 0) {
        save.SetStateEndServerTime(BaseEventSum(std::int64_t{_beginServerDate} + Duration()));
        save.SetIsActiveState(false);
    }
}

// Tries the saved id first when at most one item was gathered or the saved event is a one-off,
// then a sole item. Among several, a player who has not completed the event type gets the one-off;
// after that the saved item holds until its end, then the currently running item is taken, and
// last the saved one again. Null is logged and leaves the event with nothing to run.
EventLibItem* BaseEventController::FindSuitableLibItem()
{
    const std::int32_t bankId = _eventSaveItem ? _eventSaveItem->BankId() : 0;
    if (bankId != 0 && (_allLibItems.size() < 2 || _eventSaveItem->IsOneOffEvent())) {
        if (EventLibItem* saved = BaseEventLibItem(bankId))
            return saved;
        Engine::Log::Warning("EventController: libItem of id " + std::to_string(bankId) + " does not exist!");
        // Dropping the unknown id makes savedId below read 0, so the same failed lookup is not
        // repeated.
        _eventSaveItem->SetBankId(0);
    }
    EventLibItem* result = nullptr;
    if (_allLibItems.size() == 1) {
        result = _allLibItems.front();
    } else if (_allLibItems.size() >= 2) {
        const std::int32_t savedId = _eventSaveItem ? _eventSaveItem->BankId() : 0;
        if (!IsNewbieCompleted()) {
            const auto oneOff = std::find_if(_allLibItems.begin(), _allLibItems.end(),
                                             [](const EventLibItem* item) { return item->event.oneOff; });
            result = oneOff != _allLibItems.end() ? *oneOff : nullptr;
        } else if (_eventSaveItem && Now() < _eventSaveItem->StateEndServerTime()) {
            result = BaseEventLibItem(savedId);
        } else {
            result = GameEventsManager::GetCurrentLibItem(_allLibItems);
            if (!result)
                result = BaseEventLibItem(savedId);
        }
    }
    if (!result)
        Engine::Log::Warning(std::string("EventController: libItem of eventType ") + KindName() + " does not exist!");
    return result;
}

// Brings the saved id in line with a usable item and tells whether there is one. A saved id is
// kept, or replaced by the item now running; with none saved, the one-off rules and then the
// targeting decide. It can change _libItem and the save, so it is more than a query.
bool BaseEventController::SetCurrentBankId()
{
    if (!_eventSaveItem)
        return false;
    IEventItem& save = *_eventSaveItem;
    if (save.BankId() != 0) {
        if (_allLibItems.size() < 2)
            return true;
        if (!IsNewbieCompleted())
            return std::any_of(_allLibItems.begin(), _allLibItems.end(),
                               [](const EventLibItem* item) { return item->event.oneOff; });
        // Until the saved end the saved item stays, so a running event is not swapped for another
        // midway.
        if (Now() < save.StateEndServerTime())
            return true;
        EventLibItem* item = GameEventsManager::GetCurrentLibItem(_allLibItems);
        if (!item)
            item = BaseEventLibItem(save.BankId());
        if (!item) {
            // Neither a running item nor the saved one: the event cannot run until the library has one.
            Engine::Log::Warning(std::string("EventController: no current libItem of eventType ") + KindName()
                                 + " and no libItem of id " + std::to_string(save.BankId()));
            return false;
        }
        // Set before Reinit, which reads its dates from _libItem.
        _libItem = item;
        if (save.BankId() == item->id)
            return true;
        save.SetBankId(item->id);
        Save();
        // Reinit may find the new item's dates changed and set the id back to 0. Control therefore
        // goes on to the checks below, which store the id again if the item suits the player.
        Reinit();
    }
    if (!_libItem)
        return false;
    if (_libItem->event.oneOff) {
        const auto& targeting = _libItem->targeting;
        // Finds the first rule with an upper level limit. With a limit of 20, a player at order 21
        // has outgrown the one-off, so it is completed without running; at 20 it stays open. Time
        // left must be 0, so a one-off still counting down is not cut short.
        const auto rule = std::find_if(targeting.begin(), targeting.end(), [](const Server::ResponseTargeting& r) {
            return r.data.level.max != Server::ResponseTargeting::DEFAULT_MINMAX_VALUE;
        });
        const std::int64_t levelOrder = LevelOrder();
        if (rule != targeting.end() && GetLeftTime() == 0 && rule->data.level.max < levelOrder) {
            CompleteNewbie();
            RemoveFirstOneOffItem();
            save.SetBankId(0);
            save.SetIsOneOffEvent(false);
        }
        if (IsNewbieCompleted()) {
            if (_allLibItems.empty()) {
                Engine::Log::Warning(std::string("eventType without any libItems = ") + KindName());
                return false;
            }
            // The one-off itself is still in front, so there is no other item to move on to.
            if (_allLibItems.front() == _libItem)
                return false;
            _libItem = _allLibItems.front();
        }
    }
    Player* player = Player::Instance();
    // Targeting can be checked only for the current player; for any other record, only an item
    // without targeting is accepted.
    const bool matches = player && player->GetData() == Record() ? player->CheckTargeting(_libItem->targeting)
                                                                   : _libItem->targeting.empty();
    if (!matches)
        return false;
    save.SetBankId(_libItem->id);
    return true;
}

std::int32_t BaseEventController::Duration() const { return _libItem ? _libItem->event.duration : 0; }

std::int32_t BaseEventController::Cooldown() const { return _libItem ? std::max(0, _libItem->event.iteration) : 0; }

// A negative iteration means no repeat, although Cooldown reads it as 0; an iteration of 0 repeats
// with no pause.
bool BaseEventController::HasIteration() const { return _libItem && _libItem->event.iteration >= 0; }

// A missing save item counts as having an id, so callers must test _eventSaveItem themselves, as
// TryOn and IsActiveNoCheckConnection do.
bool BaseEventController::HasBankId() const { return !_eventSaveItem || _eventSaveItem->BankId() != 0; }

bool BaseEventController::IsActive() const
{
    return Core::InternetChecker::IsConnectionAvailable() && IsActiveNoCheckConnection();
}

bool BaseEventController::IsActiveNoCheckConnection() const
{
    // The saved flag alone is not enough: it stays raised after the end date until TryOff is
    // called.
    return _libItem && HasBankId() && _eventSaveItem && _eventSaveItem->IsActiveState() && GetLeftTime() > 0;
}

std::int32_t BaseEventController::GetLeftTime() const
{
    if (!_eventSaveItem)
        return 0;
    // An end already past gives 0, not a negative time: an end of 1000 at time 1200 is -200, held
    // to 0.
    return std::max(0, BaseEventSum(std::int64_t{_eventSaveItem->StateEndServerTime()} - Now()));
}

std::string BaseEventController::UpdateTimer(std::int32_t seconds) const { return TimeUtil::SecondsToTimeString(seconds); }

void BaseEventController::SaveOpenedWindowTime()
{
    if (!_eventSaveItem)
        return;
    _eventSaveItem->SetLastWindowShowTime(Now());
    Save();
}

bool BaseEventController::CanChangeState() const
{
    if (!_libItem)
        return false;
    const std::int32_t startOnLevel = _libItem->event.startOnLevel;
    // A start level of 0 sets no condition; with 10, order 9 is refused and 10 is accepted.
    if (startOnLevel != 0) {
        if (LevelOrder() < startOnLevel)
            return false;
    }
    return HasBankId();
}

bool BaseEventController::IsSwitchedOn() const { return _eventSaveItem && _eventSaveItem->IsActiveState(); }

bool BaseEventController::TurnOnEvent()
{
    // True is returned only when this call did the switching, so an event already on gives false.
    if (IsSwitchedOn() || !_eventSaveItem)
        return false;
    _eventSaveItem->SetIsActiveState(true);
    Save();
    return true;
}

void BaseEventController::TurnOffEvent()
{
    if (!IsSwitchedOn())
        return;
    _eventSaveItem->SetIsActiveState(false);
    // A one-off does not come back: its type is marked completed and the item leaves the list. The
    // cleared id lets SetCurrentBankId move on to a regular item.
    if (_libItem && _libItem->event.oneOff) {
        _eventSaveItem->SetBankId(0);
        _eventSaveItem->SetIsOneOffEvent(false);
        CompleteNewbie();
        RemoveFirstOneOffItem();
    }
    Save();
}

bool BaseEventController::TryOn(std::int32_t time)
{
    // SetCurrentBankId stands last because it can change the save and _libItem; the tests before
    // it keep an event that is already on from being touched.
    if (!_eventSaveItem || _eventSaveItem->IsActiveState() || !SetCurrentBankId())
        return false;
    if (time == -1 || !CanChangeState())
        return false;
    IEventItem& save = *_eventSaveItem;
    if (save.IsOneOffEvent()) {
        if (IsNewbieCompleted())
            return false;
        // Once the stored span has passed, the one-off starts afresh, one second back so that the
        // present already lies inside its span.
        if (time >= std::int64_t{save.BeginEventDateLastIteration()} + Duration())
            save.SetBeginEventDateLastIteration(Now() - 1);
    } else {
        // The last iteration is over; TryBeginNewIteration moves the start only if the cool-down
        // has passed too.
        if (time >= std::int64_t{save.BeginEventDateLastIteration()} + Duration())
            TryBeginNewIteration(time);
        // With no date in the library or the save, the event has no schedule and starts now.
        if (_beginServerDate == 0 && save.BeginEventDate() == 0 && save.BeginEventDateLastIteration() == 0) {
            save.SetBeginEventDateLastIteration(Now() - 1);
            save.SetBeginEventDate(save.BeginEventDateLastIteration());
        }
        const std::int32_t begin = save.BeginEventDateLastIteration();
        // The span includes its start and leaves out its end: with a begin of 1000 and a duration
        // of 3600, times 1000 to 4599 turn the event on and 4600 does not.
        if (time >= std::int64_t{begin} + Duration() || time < begin)
            return false;
    }
    // Written before TurnOnEvent, whose save then carries the new end and the raised flag
    // together.
    save.SetStateEndServerTime(BaseEventSum(std::int64_t{save.BeginEventDateLastIteration()} + Duration()));
    return TurnOnEvent();
}

void BaseEventController::TryBeginNewIteration(std::int32_t time)
{
    IEventItem& save = *_eventSaveItem;
    // The next iteration waits for the duration and the cool-down: from a begin of 1000, with 3600
    // and 600, nothing changes before 5200.
    if (!HasIteration() || time < std::int64_t{save.BeginEventDateLastIteration()} + Duration() + Cooldown())
        return;
    const std::int64_t period = std::int64_t{Duration()} + Cooldown();
    // Cooldown is at least 0, so only a negative duration leads here.
    if (period < 0) {
        Core::Debug::LogErrorFormat("EventController: libItem of id {0} has a negative period {1}; it does not repeat",
                                    _libItem->id, period);
        return;
    }
    if (_beginServerDate != 0 || save.BeginEventDate() != 0 || save.BeginEventDateLastIteration() != 0) {
        // The latest grid point not after the time; a period of 0 has no grid.
        if (period > 0) {
            // Whole missed periods are skipped in one step. With a last start of 1000, a period of
            // 4200 and a time of 10000, 9000 seconds have passed, 600 of them into the current
            // period, so the start becomes 9400.
            const std::int64_t elapsed = std::int64_t{time} - save.BeginEventDateLastIteration();
            save.SetBeginEventDateLastIteration(
                BaseEventSum(save.BeginEventDateLastIteration() + elapsed - elapsed % period));
        }
    } else {
        save.SetBeginEventDateLastIteration(Now() - 1);
        save.SetBeginEventDate(save.BeginEventDateLastIteration());
    }
    save.SetStateEndServerTime(BaseEventSum(std::int64_t{save.BeginEventDateLastIteration()} + Duration()));
    // Clearing the id sends SetCurrentBankId through the targeting check again. If the player no
    // longer matches, the id stays 0 and HasBankId is false.
    save.SetBankId(0);
    SetCurrentBankId();
    Save();
}

bool BaseEventController::SwitchOff()
{
    const bool wasActive = IsSwitchedOn();
    if (wasActive) {
        TurnOffEvent();
        ResetSaveData();
    }
    return wasActive;
}

bool BaseEventController::TryOff(std::int32_t time)
{
    if (!IsSwitchedOn() || time == -1 || !CanChangeState())
        return false;
    const IEventItem& save = *_eventSaveItem;
    // A one-off ends by its stored end alone and starts no further iteration.
    if (save.IsOneOffEvent())
        return time >= save.StateEndServerTime() && SwitchOff();
    // Inside its span the event stays on. A time before the start ends it only if a server time
    // has been received.
    if (time < std::int64_t{save.BeginEventDateLastIteration()} + Duration()) {
        const bool serverTimeKnown = Server::PingController::Instance().LastReceivedServerTime() != 0;
        return time < save.BeginEventDateLastIteration() && serverTimeKnown && SwitchOff();
    }
    // Switching off must come first: its ResetSaveData sets the end date to 0, which would wipe
    // the end that TryBeginNewIteration writes for the next iteration.
    const bool wasActive = SwitchOff();
    TryBeginNewIteration(time);
    return wasActive;
}

void BaseEventController::ForceDeactivation()
{
    if (!IsSwitchedOn())
        return;
    IEventItem& save = *_eventSaveItem;
    // Start and end move back by the time left, so the span finishes now: begin 1000, end 4600 and
    // time 4000 leave 600 and become 400 and 4000. ResetSaveData then clears the end, but the
    // moved start remains, so TryOn sees this iteration as over and does not turn it on again.
    const std::int32_t left = std::max(0, BaseEventSum(std::int64_t{save.StateEndServerTime()} - Now()));
    save.SetBeginEventDateLastIteration(BaseEventSum(std::int64_t{save.BeginEventDateLastIteration()} - left));
    save.SetStateEndServerTime(BaseEventSum(std::int64_t{save.StateEndServerTime()} - left));
    TurnOffEvent();
    ResetSaveData();
}

void BaseEventController::ResetSaveData()
{
    if (!_eventSaveItem)
        return;
    // The begin dates and the bank id are kept, so later iterations still count from the same
    // start.
    _eventSaveItem->SetLastWindowShowTime(0);
    _eventSaveItem->SetIsActiveState(false);
    _eventSaveItem->SetStateEndServerTime(0);
    Save();
}

std::shared_ptr<Core::IAssetFactory> BaseEventController::GetBundleFactory(EBundleName name) const
{
    const auto found = _bundles.find(name);
    return found == _bundles.end() ? nullptr : found->second->BundleFactory;
}

Core::BundleLibItem* BaseEventController::GetBundleLibItem(EBundleName name) const
{
    if (!_libItem)
        return nullptr;
    // The library item names only a UI and an Art bundle; any other name gives 0 and so null.
    const std::int32_t id = name == EBundleName::UI ? _libItem->uiBundle : name == EBundleName::Art ? _libItem->artBundle : 0;
    if (id == 0) {
        Engine::Log::Warning("On current season event bundle is not selected");
        return nullptr;
    }
    Core::BundleLibrary* library = Core::BundleLibrary::Instance();
    Core::BundleLibItem* item = library ? library->GetItem(id) : nullptr;
    if (!item)
        Core::Debug::LogErrorFormat("Not found BundleLibItem with id - {0}", id);
    return item;
}

std::shared_ptr<Core::IAssetFactory> BaseEventController::RequestFactory(const Core::BundleLibItem* item)
{
    Core::AssetsController* assets = Core::AssetsController::Instance();
    return assets && item ? assets->GetAssetFactory(item, false) : nullptr;
}

// Requests a factory for the entry and attaches its ready and error callbacks. The caller's
// current must return the entry that holds the place now, so that a late answer can be told from
// one that still belongs to this load. onReady may be empty, and runs only after the assets are
// preloaded.
BaseEventController::LoadStart BaseEventController::StartBundleLoad(BundleData& entry,
                                                                   std::function<BundleData*()> current,
                                                                   std::function<void()> onReady)
{
    std::shared_ptr<Core::IAssetFactory> factory = RequestFactory(entry.BundleLibItem);
    // Tested before the first write to entry, so a disposed event stores nothing in it.
    if (_isEventDisposed)
        return LoadStart::Disposed;
    entry.BundleFactory = factory;
    if (!factory) {
        // No callback has been attached on this path, so the loading flag must be lowered here.
        entry.BundleLoading = false;
        return LoadStart::NoFactory;
    }
    // A strong pointer held by the factory's own callbacks could keep the factory alive through
    // itself.
    std::weak_ptr<Core::IAssetFactory> weakFactory = factory;
    // The entry a reload made may sit where this one was: it is this load's only while it holds this factory.
    auto live = [life = std::weak_ptr<int>(_life), expected = &entry, current = std::move(current),
                 weakFactory]() -> BundleData* {
        const std::shared_ptr<Core::IAssetFactory> answering = weakFactory.lock();
        // The life token is tested before current is called, because current may reach into a
        // controller that no longer exists.
        if (life.expired() || !answering)
            return nullptr;
        BundleData* now = current();
        // expected serves only as an address to compare and is not read, since the entry it named
        // may have been destroyed.
        return now == expected && now->BundleFactory == answering ? now : nullptr;
    };
    factory->HandleOnBundleReady([live, weakFactory, onReady = std::move(onReady)] {
        const std::shared_ptr<Core::IAssetFactory> ready = weakFactory.lock();
        if (!ready || !live())
            return;
        ready->PreloadAllAssets([live, onReady] {
            // Checked a second time because a reload or disposal can also happen while the assets
            // are preloading.
            BundleData* preloaded = live();
            if (!preloaded)
                return;
            preloaded->OnBundlePreloaded();
            if (onReady)
                onReady();
        });
    });
    factory->HandleOnBundleError([live] {
        if (BundleData* failed = live())
            failed->BundleLoading = false;
    });
    return LoadStart::Started;
}

void BaseEventController::FillBundles() { FillBundleEntries<BundleData>(_bundles); }

void BaseEventController::ClearBundles() { ClearBundleEntries(_bundles); }

void BaseEventController::OnUpdateCall()
{
    OnTick.Raise();
    // Read after OnTick, whose subscribers may have switched the event or changed its end.
    const std::int32_t left = GetLeftTime();
    // A handler may unsubscribe while called: the list called is the one of now.
    const std::shared_ptr<std::vector<UpdateHandler>> handlers = _onUpdate;
    for (const UpdateHandler& entry : *handlers)
        entry.handler(left);
}

void BaseEventController::AddOnUpdateHandler(const void* target, std::string method, std::function<void(int)> handler)
{
    // Target and method name together identify a handler; adding the same pair again keeps the
    // first function and ignores the new one.
    for (const UpdateHandler& entry : *_onUpdate)
        if (entry.target == target && entry.method == method)
            return;
    // The list is copied and replaced, not changed in place, so a call in progress can finish on
    // the one it holds.
    auto handlers = std::make_shared<std::vector<UpdateHandler>>(*_onUpdate);
    handlers->push_back({target, std::move(method), std::move(handler)});
    _onUpdate = std::move(handlers);
}

void BaseEventController::RemoveOnUpdateHandler(const void* target, const std::string& method)
{
    auto handlers = std::make_shared<std::vector<UpdateHandler>>(*_onUpdate);
    // Function objects cannot be compared with each other, so removal needs the same target and
    // method name that were given when adding. An unknown pair changes nothing.
    const auto found = std::find_if(handlers->begin(), handlers->end(), [&](const UpdateHandler& entry) {
        return entry.target == target && entry.method == method;
    });
    if (found == handlers->end())
        return;
    handlers->erase(found);
    _onUpdate = std::move(handlers);
}

} // namespace Norvellan::Game
