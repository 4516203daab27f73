#pragma once

#include "Game/Library/Prices/Price.h"
#include "Game/Player/Controllers/BasicSubcontroller.h"

#include <vector>

namespace Norvellan::Game {

// Price payments; it reads the balances of the money and lives controllers.
class PriceController : public BasicSubcontroller {
public:
    // Every currency of the price and its lives are covered by the real counts.
    bool CheckCanPayPrice(const Price& price) const;
    // Opens a numbered transaction for the HUD's display of the price; ids
    // count from 0 for the controller's life.
    int GetTransactionId(const Price& price);
    // The real counts pay the price, never going below 0.
    void PayQuestPrice(const Price& price);

private:
    struct OpenTransaction {
        int id;
        Price price;
    };
    std::vector<OpenTransaction> _transactions;
    int _transactionID = -1;
};

} // namespace Norvellan::Game
