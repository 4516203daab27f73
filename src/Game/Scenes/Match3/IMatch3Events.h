#pragma once

#include <memory>
#include <vector>

namespace Norvellan::Match3 {
class StartBonus;
}

namespace Norvellan::Game {

using StartBonusList = std::vector<std::shared_ptr<Match3::StartBonus>>;

// The paint event as level setup uses it: start bonuses for the win streak.
class IPaintsEvent {
public:
    virtual ~IPaintsEvent() = default;
    virtual bool IsReadyToShow() const = 0;
    virtual int WinStreak() const = 0;
    virtual StartBonusList GetDropByWinstreak() const = 0;
    // Remembers the streak for this level and resets the stored one.
    virtual void SaveTempWinStreak() = 0;
};

// The win-streak garden event as level setup uses it.
class IWinstreakGardenEvent {
public:
    virtual ~IWinstreakGardenEvent() = default;
    virtual bool IsReadyToShow() const = 0;
    virtual int CurrentStage() const = 0;
    virtual StartBonusList GetDropForCurrentStage() const = 0;
    virtual void SetFinishedLastLevel(bool finished) = 0;
    // Remembers the current stage for its display, at a level's end.
    virtual void UpdateLastWinstreakStage() = 0;
};

// The events and battle passes that take part in a level's end.

class IStainedGlassEvent {
public:
    virtual ~IStainedGlassEvent() = default;
    virtual bool IsActive() const = 0;
    virtual bool IsReadyToShow() const = 0;
    virtual bool NeedShowStainedGlassCompleteOverlay() const = 0;
    virtual void SetNeedShowCompleteOverlay(bool need) = 0;
    // One more part of the picture opened, saved.
    virtual void AddOpenedPart() = 0;
};

class IThreeBoxesEvent {
public:
    virtual ~IThreeBoxesEvent() = default;
    // Ready to show and not complete.
    virtual bool IsEventActive() const = 0;
    virtual void AddKey() = 0;
    virtual bool NeedToGiveReward() const = 0;
};

class IJackpotEvent {
public:
    virtual ~IJackpotEvent() = default;
    virtual bool IsReadyToShow() const = 0;
    virtual bool EnoughWinsForSpin() const = 0;
};

class IShowroomEvent {
public:
    virtual ~IShowroomEvent() = default;
    virtual bool IsActive() const = 0;
    // Through the event's own life controller.
    virtual void UnreserveLife(bool isWin) = 0;
};

class IHardcoreEvent {
public:
    virtual ~IHardcoreEvent() = default;
    virtual bool IsReadyToShow() const = 0;
    virtual bool EnoughLives() const = 0;
    virtual bool IsTimeExpired() const = 0;
    virtual void UnReserveLife(bool isWin) = 0;
};

class IBattlePass {
public:
    virtual ~IBattlePass() = default;
    virtual bool IsActive() const = 0;
    virtual void OnLevelWin() = 0;
    virtual void OnLevelWinUseMultiplier(int multiplier) = 0;
};

} // namespace Norvellan::Game
