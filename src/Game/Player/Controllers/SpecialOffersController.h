#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The special offers: "specialOfferData" of the save, brought to the current
// format when bound.
class SpecialOffersController : public SliceSubcontroller<SpecialOfferData, &PlayerData::specialOfferData> {
public:
    void ReloadData(PlayerData* newData) override
    {
        SliceSubcontroller::ReloadData(newData);
        if (Slice())
            Slice()->FixVersion();
    }
};

} // namespace Norvellan::Game
