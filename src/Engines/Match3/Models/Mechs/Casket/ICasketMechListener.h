#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class CasketTile;

// The casket element's view.
class ICasketMechListener : public Match3Core::IMechListener {
public:
    virtual ~ICasketMechListener() = default;
    // A casket lost a level and stays closed.
    virtual void OnCasketDamaged(CasketTile& damagedCasket) = 0;
};

} // namespace Norvellan::Match3
