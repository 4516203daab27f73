#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class CoinTile;

// The coin element's view.
class ICoinMechListener : public Match3Core::IMechListener {
public:
    virtual ~ICoinMechListener() = default;
    // A coin is harvested; it is killed right after.
    virtual void OnCoinHarvested(CoinTile& coin) = 0;
};

} // namespace Norvellan::Match3
