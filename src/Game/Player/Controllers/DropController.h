#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"
#include "Game/Player/DropTransaction.h"

#include <vector>

namespace Norvellan::Game {

class DropItem;
class Drops;

// Applies reward bundles to the player's balances in the save.
class DropController : public BasicSubcontroller {
public:
    // Currencies, boosts, lives, and the durations (minutes, taken as
    // seconds × 60) of unlimited boosts and infinite lives, to the save and
    // at once to the displayed counts. A bundle applied before ReloadData is
    // refused with std::logic_error rather than lost.
    void ApplyInstantDrop(const Drops& drop);
    // Credits the save at once and opens a numbered transaction (0, 1, ...)
    // whose parts reach the displayed counts as the HUD's icons land.
    int ApplyAnimatedDrop(const Drops& drop);
    // The transactions credited and not yet flown in, oldest first.
    const std::vector<int>& PendingTransactions() const { return _pendingTransactions; }
    // Every part of the transaction not yet delivered lands at once: the
    // displayed money and lives take the real counts.
    void CompleteTransaction(int transactionId);

private:
    int _nextTransactionId = 0;
    std::vector<int> _pendingTransactions;

public:
    // One delivered part to the displayed counts, booked on its transaction;
    // when the last open one is complete the display takes the real counts.
    // A part of no open transaction still reaches the display.
    void ApplyDropPart(const DropItem& partItem, int transactionId);

private:
    void CloseDropTransaction(int transactionId);

    std::vector<DropTransaction> _openDrops;
};

} // namespace Norvellan::Game
