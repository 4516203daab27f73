/*
 * Checks how an event kind is turned into library data in three steps: the kind gives a type text,
 * the type text finds an item's id, and the dates pick the running item from a list. The first two
 * need no player, while the choice by date takes the current time from the player's events
 * controller. A missing match is answered with null or 0 and not with an error.
 */
#include "Game/GameEvents/GameEventsManager.h"
#include "Game/Library/Items/EventLibItem.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Support/LibraryDocumentFixture.h"
#include "Support/LogCapture.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace GameEventsManagerTests {

namespace {

using namespace Norvellan::Game;
using EventType = GameEventsManager::EventType;

TEST(GameEventsManagerTests, EachKindHasItsLibraryTypeAndNoneHasNone)
{
    // The texts must match the library's spelling, which can differ from the enum's name: Paint is
    // "winstreak" and ThreeBoxes is "threePreciousBoxes".
    const std::pair<EventType, const char*> types[] = {
        {EventType::Paint, "winstreak"},
        {EventType::Bonsay, "bonsay"},
        {EventType::Showroom, "showroom"},
        {EventType::Hardcore, "hardcore"},
        {EventType::Season, "season"},
        {EventType::x2payer, "x2payer"},
        {EventType::x2nonPayer, "x2nonPayer"},
        {EventType::DoubleKeys, "doubleKeys"},
        {EventType::Jackpot, "jackpot"},
        {EventType::ThreeBoxes, "threePreciousBoxes"},
        {EventType::MysteryCase, "mysteryCase"},
        {EventType::WinstreakGarden, "winstreakGarden"},
        {EventType::RegularRewardedVideo, "regularRewardedVideo"},
        {EventType::ThreeCards, "threeCards"},
    };
    for (const auto& [type, text] : types)
        EXPECT_STREQ(GameEventsManager::GetEventType(type), text) << static_cast<int>(type);
    EXPECT_EQ(GameEventsManager::GetEventType(EventType::NoneEvent), nullptr);
    // NoneEvent sits among the real kinds, not at either end, so it cannot serve as a bound when
    // walking the values.
    EXPECT_EQ(static_cast<int>(EventType::NoneEvent), 4);
    EXPECT_EQ(static_cast<int>(EventType::ThreeCards), 14);
}

class EventIdTest : public TestSupport::LibraryDocumentFixture {};

TEST_F(EventIdTest, TheIdIsTheFirstItemOfTheKindsType)
{
    // Before a document is loaded the answer is 0, the same as for a kind the library does not
    // list.
    EXPECT_EQ(GameEventsManager::GetEventId(EventType::Season), 0);
    Load(R"({"event": [{"id": 3, "event": {"type": "jackpot"}}, {"id": 7, "event": {"type": "season"}},
                       {"id": 9, "event": {"type": "season"}}]})");
    // Items 7 and 9 are both seasons; the earlier one in the document is taken.
    EXPECT_EQ(GameEventsManager::GetEventId(EventType::Season), 7);
    EXPECT_EQ(GameEventsManager::GetEventId(EventType::Jackpot), 3);
    EXPECT_EQ(GameEventsManager::GetEventId(EventType::Hardcore), 0);
    EXPECT_EQ(GameEventsManager::GetEventId(EventType::NoneEvent), 0);
}

class CurrentItemTest : public TestSupport::PlayerWorld {
protected:
    static EventLibItem Item(int id, std::uint64_t beginSeconds, std::uint64_t endSeconds)
    {
        EventLibItem item;
        // The added 999 shows that whole seconds are compared. An end of NOW becomes NOW * 1000 +
        // 999, which is cut back to NOW and counts as over. Compared in milliseconds, that item
        // would still run, and one beginning at NOW would not have begun.
        item.id = id;
        // Milliseconds, with a part of a second that the choice cuts off.
        item.event.begin = beginSeconds * 1000 + 999;
        item.event.end = endSeconds * 1000 + 999;
        return item;
    }
    static constexpr std::uint64_t NOW = 1'700'000'000;
};

TEST_F(CurrentItemTest, TheFirstRunningItemIsChosenAndAnOverlapIsLoggedOnce)
{
    // The choice reads its clock through the player, so one has to be started first.
    Start();
    EventLibItem past = Item(1, NOW - 100, NOW);
    EventLibItem starting = Item(2, NOW, NOW + 100);
    EventLibItem overlapping = Item(3, NOW - 5, NOW + 5);
    EventLibItem alsoOverlapping = Item(4, NOW - 6, NOW + 6);
    EventLibItem future = Item(5, NOW + 1, NOW + 100);
    EXPECT_EQ(player->EventsController->CurrentTime(), static_cast<std::int32_t>(NOW));
    // An item ending this second has ended; one beginning it runs.
    EXPECT_EQ(GameEventsManager::GetCurrentLibItem({&past, &future}), nullptr);
    EXPECT_EQ(GameEventsManager::GetCurrentLibItem({&past, &starting, &future}), &starting);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "overlapping"), 0);
    // The list's order decides, not the dates: items 3 and 4 began earlier, yet item 2 comes first
    // among those running. The future item ahead of it is passed over.
    EXPECT_EQ(GameEventsManager::GetCurrentLibItem({&future, &starting, &overlapping, &alsoOverlapping}), &starting);
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Several EventLibItems with dates overlapping! Setting EventLibItem with id: 2"),
              1);
    // Two further items overlap the chosen one, but the call logs a single error.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "overlapping"), 1);
    EXPECT_EQ(GameEventsManager::GetCurrentLibItem({}), nullptr);
}

} // namespace

} // namespace GameEventsManagerTests
