#pragma once

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

class EventLibItem;

// The kinds of live event, the library type under which the event section
// lists each kind's items, and the choice of the item running now. One
// registry (Instance), made once the player is loaded; its operations are
// static and read only the library and the player's events controller.
class GameEventsManager {
public:
    enum class EventType : std::int32_t {
        Paint = 0,
        Bonsay = 1,
        Showroom = 2,
        Hardcore = 3,
        NoneEvent = 4,
        Season = 5,
        x2payer = 6,
        x2nonPayer = 7,
        DoubleKeys = 8,
        Jackpot = 9,
        ThreeBoxes = 10,
        MysteryCase = 11,
        WinstreakGarden = 12,
        RegularRewardedVideo = 13,
        ThreeCards = 14,
    };

    // Becomes Instance.
    GameEventsManager();
    ~GameEventsManager();
    GameEventsManager(const GameEventsManager&) = delete;
    GameEventsManager& operator=(const GameEventsManager&) = delete;

    static GameEventsManager* Instance();

    // The library type of the kind; null for NoneEvent (and unknown values).
    static const char* GetEventType(EventType eventType);
    // The id of the event section's first item of that type; 0 without one.
    static std::int32_t GetEventId(EventType eventType);
    // The first item running now (begin <= now < end, in whole seconds of the
    // events controller's clock); a second running item logs the overlap
    // once and leaves the first. Null when none runs.
    static EventLibItem* GetCurrentLibItem(const std::vector<EventLibItem*>& items);
};

} // namespace Norvellan::Game
