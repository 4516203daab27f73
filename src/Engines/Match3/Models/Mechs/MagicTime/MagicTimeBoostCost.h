#pragma once

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

// What one booster of each kind costs in turns, or is worth in coins, during
// magic time. The scene copies the configuration library's prices in before
// the bonus starts; these are the prices of a round without them.
struct MagicTimeBoostCost {
    int line = 1;
    int jet = 2;
    int bomb = 3;
    int colorBomb = 4;

    // 0 for a mech that is not one of the four boosters.
    int ForMechId(int mechId) const
    {
        switch (mechId) {
        case MechId::LINE: return line;
        case MechId::JET: return jet;
        case MechId::BOMB: return bomb;
        case MechId::COLOR_BOMB: return colorBomb;
        default: return 0;
        }
    }

    bool operator==(const MagicTimeBoostCost&) const = default;
};

} // namespace Norvellan::Match3
