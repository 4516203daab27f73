#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"
#include "Game/Player/Controllers/Price/PriceTransaction.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Norvellan::Game {

class LiveController;
class MoneyController;
class Price;
class PriceItem;

// Pays prices in two halves: the real counts of the money and lives
// controllers at once, the displayed ones part by part as the HUD's icons
// arrive, against a numbered transaction. When the last open transaction is
// paid off, the displayed counts are brought back in line with the real ones.
class PriceController : public BasicSubcontroller {
public:
    // Forgets the open transactions unsettled; ids keep counting.
    void Clear() override;
    // Binds the player's money and lives controllers.
    void Init() override;
    void Dispose() override;

    // Every money item and the lives item are covered by the real counts.
    bool CheckCanPayPrice(const Price& price) const;
    // Short of coins: the bank, whose close (or failure to open) calls
    // onBankClosed; else short of keys: the keys window, which calls onDone;
    // else nothing opens and neither is called.
    void ShowCantPayPrice(const Price& price, std::function<void()> onDone, std::function<void()> onBankClosed = {});
    void PayRealPrice(const Price& price);
    void PayFakePrice(const Price& price);
    void PayInstantPrice(const Price& price);
    // The real half now; the id of the transaction the display pays off.
    std::int32_t PayAnimatedPrice(const Price& price);
    void PayQuestPrice(const Price& price);
    // Opens a transaction for the price without paying it: 0, 1, ... in the
    // controller's life.
    std::int32_t GetTransactionId(const Price& price);
    // One part on the displayed counts, booked on its transaction when one
    // is open under that id.
    void PayPricePart(const PriceItem& partItem, std::int32_t transactionID);

    const std::vector<PriceTransaction>& Transactions() const { return _transactions; }

private:
    MoneyController* _moneyController = nullptr;
    LiveController* _livesController = nullptr;
    std::vector<PriceTransaction> _transactions;
    std::int32_t _transactionID = -1;
};

} // namespace Norvellan::Game
