#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Controllers/SaveItemEventController.h"

#include <vector>

namespace Norvellan::Game {

// The live events the location's window chain asks about, over their save
// items: the once-only markers and the unclaimed rewards are the save's, the
// schedule (running, finished, time over) is the base's stand-in.

// The lucky coupon of a player who has not paid.
class LuckyCouponEventController
    : public SaveItemEventController<LuckyCouponEventItem, &PlayerData::nonPayerluckyCouponEventItem> {
public:
    bool NeedToShowStartWindow() const { return Unmarked(&LuckyCouponEventItem::showedStartWindow); }
    void SaveShowedStartWindow() { Save(&LuckyCouponEventItem::showedStartWindow, true); }
};

class JackpotEventController : public SaveItemEventController<JackpotEventItem, &PlayerData::jackpotEventItem> {
public:
    // None before the save is bound and while the save holds none (a drop of no type).
    const DropData* UnclaimedDrop() const
    {
        return Slice() && Slice()->unclaimedDrop.id != 0 ? &Slice()->unclaimedDrop : nullptr;
    }
    // The unclaimed drop goes and the next grade starts.
    void UpgradeJackpot()
    {
        if (!Slice())
            return;
        Slice()->unclaimedDrop = DropData();
        ++Slice()->currentGradeIndex;
        Save(&JackpotEventItem::currentGradeWins, 0);
    }
    bool NeedToShowEventWindow() const { return Unmarked(&JackpotEventItem::showedEventWindow); }
    void SaveShowedEventWindow() { Save(&JackpotEventItem::showedEventWindow, true); }
};

class ThreeBoxesEventController : public SaveItemEventController<ThreeBoxesEventItem, &PlayerData::threeBoxesEventItem> {
public:
    // None before the save is bound.
    const std::vector<DropData>* UnclaimedReward() const { return Slice() ? &Slice()->unclaimedDrop : nullptr; }
    void FinishUpgrade() { Save(&ThreeBoxesEventItem::unclaimedDrop, std::vector<DropData>()); }
};

class MysteryCaseEventController
    : public SaveItemEventController<MysteryCaseEventItem, &PlayerData::mysteryCaseEventItem> {
public:
    bool FreeAttemptIsAvailable() const { return Slice() && Slice()->freeAttemptIsAvailable; }
    bool NeedToShowEventWindow() const { return Unmarked(&MysteryCaseEventItem::showedEventWindow); }
    void SaveShowedEventWindow() { Save(&MysteryCaseEventItem::showedEventWindow, true); }
    // None before the save is bound.
    const std::vector<DropData>* UnclaimedReward() const { return Slice() ? &Slice()->unclaimedDrop : nullptr; }
    void ResetUnclaimedReward() { Save(&MysteryCaseEventItem::unclaimedDrop, std::vector<DropData>()); }
};

class WinstreakGardenEventController
    : public SaveItemEventController<WinstreakGardenEventItem, &PlayerData::winstreakGardenEventItem> {
public:
    bool ShowedFirstTime() const { return Slice() && Slice()->showedFirstTime; }
    void SetShowedFirstTime(bool value) { Save(&WinstreakGardenEventItem::showedFirstTime, value); }
};

class RewardedVideoController
    : public SaveItemEventController<RewardedVideoEventItem, &PlayerData::rewardedVideoEventItem> {
public:
    bool NeedToShowEventWindow() const { return Unmarked(&RewardedVideoEventItem::showedEventWindow); }
    void SaveShowedEventWindow() { Save(&RewardedVideoEventItem::showedEventWindow, true); }
};

} // namespace Norvellan::Game
