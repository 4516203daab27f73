#pragma once

#include "CommonCore/Processes/SerialProcess.h"
#include "Game/Player/Data/SpecialOfferData.h"

#include <vector>

namespace Norvellan::Game {

class SpecialOffersPresenter;

// The location chain's special offers: the automatic window of each offer
// type in a fixed order, then one offer drawn at random as a reminder. The
// reminder's counters live in the special offers controller for the
// session, so a reminder shows once the control library's howOftenToShow
// chains have passed without one.
class SpecialOffersProcess final : public Core::SerialProcess {
public:
    // The presenter outlives the process.
    explicit SpecialOffersProcess(SpecialOffersPresenter& presenter);

    void TryShowSpecialOfferToRemind(SpecialOffersPresenter& presenter, DoneCallback onDone);
    const std::vector<BankType>& OfferTypes() const { return _offerTypes; }

private:
    // Whether the last scene transition is the one the reminder follows.
    static bool TransitionTypeMatches();

    std::vector<BankType> _offerTypes;
};

} // namespace Norvellan::Game
