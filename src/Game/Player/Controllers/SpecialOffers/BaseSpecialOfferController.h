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

    bool IsGoingToShowInRemindSequence = false;
    bool ShowedInRemindSequence = false;
    // The place tag its purchase and display are logged under.
    std::string PlaceForLogging;

private:
    bool _specialWindowWasShownInCurrentSession = false;
};

} // namespace Norvellan::Game
