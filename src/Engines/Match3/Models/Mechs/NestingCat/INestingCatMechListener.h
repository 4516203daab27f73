#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class NestingCatTile;

// The nesting-cat element's view.
class INestingCatMechListener : public Match3Core::IMechListener {
public:
    virtual ~INestingCatMechListener() = default;
    // After the new cat took the hit cat's place, before the old one is
    // killed and the swap starts.
    virtual void OnNestingCatBirth(NestingCatTile& fromCat, NestingCatTile& newCat) = 0;
    // First in the swap's end.
    virtual void OnNestingCatBirthFinished(NestingCatTile& bornCat) = 0;
};

} // namespace Norvellan::Match3
