#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"

namespace Norvellan::Game {

class Drops;

// Applies reward bundles to the player's balances in the save.
class DropController : public BasicSubcontroller {
public:
    // Currencies, boosts, lives, and the durations (minutes, taken as
    // seconds × 60) of unlimited boosts and infinite lives, to the save and
    // at once to the displayed counts. A bundle applied before ReloadData is
    // refused with std::logic_error rather than lost.
    void ApplyInstantDrop(const Drops& drop);
};

} // namespace Norvellan::Game
