#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"
#include "Game/Player/Data/SpecialOfferData.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The special offers: "specialOfferData" of the save, brought to the current
// format when bound, and the player's offers by bank type.
class SpecialOffersController : public SliceSubcontroller<SpecialOfferData, &PlayerData::specialOfferData> {
public:
    void ReloadData(PlayerData* newData) override
    {
        SliceSubcontroller::ReloadData(newData);
        if (Slice())
            Slice()->FixVersion();
    }

    // None when the player has no offer of that bank type.
    BaseSpecialOfferController* GetOffer(BankType bankType) const
    {
        const auto it = _offers.find(bankType);
        return it == _offers.end() ? nullptr : it->second.get();
    }
    // No scheduler activates offers yet: they are handed in; none removes the type's.
    void SetOffer(BankType bankType, std::unique_ptr<BaseSpecialOfferController> offer)
    {
        if (offer)
            _offers[bankType] = std::move(offer);
        else
            _offers.erase(bankType);
    }

    // Bank types of the active offers' current main bank items, in active
    // order; set from outside until offers are activated.
    std::vector<BankType> activeOfferTypes;
    // The reminder's counters, for the session only (not saved): the
    // location chains passed since the last reminder step that drew, and
    // the reminder cycles completed.
    int StateTransitionCounter = 0;
    int RemindSequenceShowCounter = 0;

private:
    std::map<BankType, std::unique_ptr<BaseSpecialOfferController>> _offers;
};

} // namespace Norvellan::Game
