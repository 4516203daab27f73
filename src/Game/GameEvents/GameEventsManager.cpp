/*
 * Maps event kinds to type strings of the event library, finds an item's id through that string,
 * and picks from a list the item whose dates contain the present. The choice by date takes its
 * items from the caller and its time from the player's events controller. None of these operations
 * uses instance state, so they work without an Instance.
 */
#include "Game/GameEvents/GameEventsManager.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/CompositeFormat.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Player.h"
#include "Game/Utils/GameTimeUtil.h"

namespace Norvellan::Game {

namespace {

GameEventsManager* g_gameEventsManager = nullptr;

// The events controller's clock, the device's without a player.
std::int64_t CurrentTime()
{
    const Player* player = Player::Instance();
    if (player && player->EventsController)
        return player->EventsController->CurrentTime();
    return TimeUtil::GetTimestamp();
}

} // namespace

GameEventsManager::GameEventsManager() { g_gameEventsManager = this; }

GameEventsManager::~GameEventsManager()
{
    if (g_gameEventsManager == this)
        g_gameEventsManager = nullptr;
}

GameEventsManager* GameEventsManager::Instance() { return g_gameEventsManager; }

const char* GameEventsManager::GetEventType(EventType eventType)
{
    // The strings are lookup keys and can differ from the enumerator names, as Paint and
    // "winstreak" do, so renaming an enumerator must leave its string alone.
    switch (eventType) {
    case EventType::Paint:
        return "winstreak";
    case EventType::Bonsay:
        return "bonsay";
    case EventType::Showroom:
        return "showroom";
    case EventType::Hardcore:
        return "hardcore";
    case EventType::NoneEvent:
        return nullptr;
    case EventType::Season:
        return "season";
    case EventType::x2payer:
        return "x2payer";
    case EventType::x2nonPayer:
        return "x2nonPayer";
    case EventType::DoubleKeys:
        return "doubleKeys";
    case EventType::Jackpot:
        return "jackpot";
    case EventType::ThreeBoxes:
        return "threePreciousBoxes";
    case EventType::MysteryCase:
        return "mysteryCase";
    case EventType::WinstreakGarden:
        return "winstreakGarden";
    case EventType::RegularRewardedVideo:
        return "regularRewardedVideo";
    case EventType::ThreeCards:
        return "threeCards";
    }
    return nullptr;
}

std::int32_t GameEventsManager::GetEventId(EventType eventType)
{
    const char* type = GetEventType(eventType);
    const EventLibrary* library = EventLibrary::Instance();
    // Zero stands for three cases alike: a kind without a type, no library, or no item of that
    // type.
    if (!type || !library)
        return 0;
    const EventLibItem* item = library->GetItemByType(type);
    return item ? item->id : 0;
}

EventLibItem* GameEventsManager::GetCurrentLibItem(const std::vector<EventLibItem*>& items)
{
    const std::int64_t now = CurrentTime();
    EventLibItem* current = nullptr;
    for (EventLibItem* item : items) {
        if (!item)
            continue;
        // Dates are cut to whole seconds: begin 5999 and end 9999 become 5 and 9, so the item runs
        // from second 5 through 8. The exclusive end lets one item begin in the second another
        // ends without counting as an overlap.
        const auto begin = static_cast<std::int64_t>(item->event.begin / 1000);
        const auto end = static_cast<std::int64_t>(item->event.end / 1000);
        if (now < begin || now >= end)
            continue;
        if (current) {
            // The id logged is that of the item kept, and list order decides which one that is.
            Core::Debug::LogError("Several EventLibItems with dates overlapping! "
                                  + Engine::CompositeFormat("Setting EventLibItem with id: {0}", {current->id}));
            break;
        }
        current = item;
    }
    return current;
}

} // namespace Norvellan::Game
