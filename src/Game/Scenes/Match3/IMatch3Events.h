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
};

} // namespace Norvellan::Game
