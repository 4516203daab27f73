#pragma once

#include <functional>

namespace Norvellan::Game {

// The hardcore event as the location's window chain sees it. Its rules
// (levels, time, packages, cutscenes) come with the live events; until then
// its state is plain members and it has nothing to show.
class HardcoreEventController {
public:
    HardcoreEventController() = default;
    virtual ~HardcoreEventController() = default;
    HardcoreEventController(const HardcoreEventController&) = delete;
    HardcoreEventController& operator=(const HardcoreEventController&) = delete;

    virtual bool IsReadyToShow() const { return ReadyToShow; }

    // The shown-window markers: each window shows once.
    void SaveWindowInfo() { NeedToShowInfoWindow = false; }
    void SaveWindowFinished() { NeedToShowFinishedWindow = false; }
    void SaveWindowComplete() { NeedToShowCompleteWindow = false; }

    // The event's cutscenes of that kind, then onDone; it has none yet.
    virtual void TryShowBeforeCutscenes(std::function<void()> onDone) { onDone(); }
    virtual void TryShowCompleteCutscenes(std::function<void()> onDone) { onDone(); }
    virtual void TryShowEndCutscenes(std::function<void()> onDone) { onDone(); }

    // Its own lives: one is taken at a level's start, given back on a win.
    void ReserveLife()
    {
        if (LivesCount > 0)
            --LivesCount;
        HasReservedLife = true;
    }
    void UnReserveLife(bool isWin)
    {
        HasReservedLife = false;
        if (isWin)
            ++LivesCount;
    }
    // A won level moves the event on to its next one.
    void UpdateLevelOrder(bool isWin)
    {
        if (isWin)
            ++LevelOrder;
    }

    bool ReadyToShow = false;
    int LivesCount = 0;
    bool HasReservedLife = false;
    int LevelOrder = 0;
    bool BundlesReady = false;
    bool IsFinished = false;
    bool IsTimeExpired = false;
    bool NeedToShowInfoWindow = false;
    bool NeedToShowFinishedWindow = false;
    bool NeedToShowCompleteWindow = false;
};

} // namespace Norvellan::Game
