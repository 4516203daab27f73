#pragma once

#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

namespace Norvellan::Game {

class SpecialOfferExtensions {
public:
    SpecialOfferExtensions() = delete;

    // Stamps the place its window is shown from: "first" never shown, "start"
    // not yet in this session, "auto" as a reminder, else "". Call before the
    // offer records the showing.
    static void AddPlaceTag(BaseSpecialOfferController& offer)
    {
        if (!offer.IsShowedEver())
            offer.PlaceForLogging = "first";
        else if (!offer.SpecialWindowWasShownInCurrentSession())
            offer.PlaceForLogging = "start";
        else if (offer.IsGoingToShowInRemindSequence)
            offer.PlaceForLogging = "auto";
        else
            offer.PlaceForLogging.clear();
    }
};

} // namespace Norvellan::Game
