#pragma once

#include <string>

namespace Norvellan::Game {

// A special offer as its window's openers ask about it. The offers
// themselves (their slots, times and packages) derive from it.
class BaseSpecialOfferController {
public:
    virtual ~BaseSpecialOfferController() = default;

    // Whether its window may be shown now; the UI passes -1.
    virtual bool IsReadyToShow(int n) const = 0;
    // Its window was ever shown (from its save data).
    virtual bool IsShowedEver() const { return false; }
    virtual bool SpecialWindowWasShownInCurrentSession() const { return _specialWindowWasShownInCurrentSession; }
    virtual void OnShowSpecialWindow() { _specialWindowWasShownInCurrentSession = true; }

    // Its window may open automatically: for a reminder, or not yet shown in
    // the session, or drawn as the reminder; and the store is up and the
    // offer ready.
    bool IsWantsToShowSpecialWindow(bool checkingForRemindSequence) const;
    // A drawn reminder becomes one shown in the reminder cycle.
    void TrySetShowedInRemindSequence();

    bool IsGoingToShowInRemindSequence = false;
    bool ShowedInRemindSequence = false;
    // The place tag its purchase and display are logged under.
    std::string PlaceForLogging;

private:
    bool _specialWindowWasShownInCurrentSession = false;
};

// An offer whose readiness is set from outside: what tests and scripts set
// up until the offers' own rules are built. Not ready by default.
class StandInSpecialOfferController : public BaseSpecialOfferController {
public:
    bool IsReadyToShow(int) const override { return Ready; }
    bool IsShowedEver() const override { return ShowedEver; }

    bool Ready = false;
    bool ShowedEver = false;
};

// The doggy bank offer: it may remind once the coins reach the bank item's minimum.
class DoggyBankSpecialOfferController final : public StandInSpecialOfferController {
public:
    bool MinCoinCountCollected = false;
};

// The subscription offer with its daily rewards.
class SubscriptionOfferController final : public StandInSpecialOfferController {
public:
    // Fewer daily rewards taken than its days, and none yet today.
    bool CanGetDailyReward() const { return DailyRewardAvailable; }

    bool DailyRewardAvailable = false;
};

} // namespace Norvellan::Game
