#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"

#include <vector>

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
    // Credits as ApplyInstantDrop and records a numbered transaction whose
    // fly-in the HUD plays later; returns its id (0, 1, ...).
    int ApplyAnimatedDrop(const Drops& drop);
    // The transactions credited and not yet flown in, oldest first.
    const std::vector<int>& PendingTransactions() const { return _pendingTransactions; }
    // The HUD has played the fly-in.
    void CompleteTransaction(int transactionId);

private:
    int _nextTransactionId = 0;
    std::vector<int> _pendingTransactions;
};

} // namespace Norvellan::Game
