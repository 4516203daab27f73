/*
 * Splits paying a price between real and displayed counts of the player's money and lives. Instant
 * payment changes both halves together. Animated payment takes the real half and opens a
 * transaction, whose parts then lower the displayed counts as PayPricePart books them. The
 * controllers are borrowed from the player by Init and dropped by Clear, so the payment methods
 * test them before use.
 */
#include "Game/Player/Controllers/PriceController.h"

#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Prices/Price.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/TransactionParts.h"
#include "Game/Player/Player.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Helpers/NVExtension.h"

#include <algorithm>

namespace Norvellan::Game {

using Helpers::NVExtension;

void PriceController::Clear()
{
    BasicSubcontroller::Clear();
    _moneyController = nullptr;
    _livesController = nullptr;
    _transactions.clear();
}

void PriceController::Init()
{
    BasicSubcontroller::Init();
    const Player* player = Player::Instance();
    _moneyController = player ? player->Money.get() : nullptr;
    _livesController = player ? player->Lives.get() : nullptr;
}

void PriceController::Dispose()
{
    Clear();
    BasicSubcontroller::Dispose();
}

bool PriceController::CheckCanPayPrice(const Price& price) const
{
    // Both controllers are required even when the price has no lives in it; before Init, or
    // without a player, nothing counts as payable.
    if (!_moneyController || !_livesController)
        return false;
    return std::all_of(price.moneyPriceItems.begin(), price.moneyPriceItems.end(),
                       [this](const MoneyPriceItem& item) { return _moneyController->HasEnough(item); })
           && _livesController->HasEnough(price.lives);
}

void PriceController::ShowCantPayPrice(const Price& price, std::function<void()> onDone,
                                       std::function<void()> onBankClosed)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!_moneyController || !windows)
        return;
    // Lives are not looked at: a price that CheckCanPayPrice refuses for lives alone opens no
    // window.
    if (!_moneyController->HasEnough(CurrencyLibrary::HARD_ID, price.GetHard()))
        windows->OpenBankWindow(false, nullptr, {}, {}, onBankClosed, false, onBankClosed);
    else if (!_moneyController->HasEnough(CurrencyLibrary::SOFT_ID, price.GetSoft()))
        windows->OpenNotEnoughKeysWindow(std::move(onDone));
}

void PriceController::PayRealPrice(const Price& price)
{
    if (_moneyController)
        for (const MoneyPriceItem& item : price.moneyPriceItems)
            _moneyController->ChangeRealMoneyData(item.id, NVExtension::OppositeInt32(item.value));
    if (_livesController)
        _livesController->ChangeRealLivesData(NVExtension::OppositeInt32(price.lives.value), false);
}

void PriceController::PayFakePrice(const Price& price)
{
    if (_moneyController)
        for (const MoneyPriceItem& item : price.moneyPriceItems)
            _moneyController->ChangeFakeMoneyData(item.id, NVExtension::OppositeInt32(item.value));
    if (_livesController)
        _livesController->ChangeFakeLivesData(NVExtension::OppositeInt32(price.lives.value), false);
}

void PriceController::PayInstantPrice(const Price& price)
{
    PayFakePrice(price);
    PayRealPrice(price);
}

std::int32_t PriceController::PayAnimatedPrice(const Price& price)
{
    // The real counts drop before the id exists, so a CheckCanPayPrice made during the animation
    // already sees what is left.
    PayRealPrice(price);
    return GetTransactionId(price);
}

// Takes the real half and opens no transaction, so the displayed counts are not touched here.
void PriceController::PayQuestPrice(const Price& price) { PayRealPrice(price); }

std::int32_t PriceController::GetTransactionId(const Price& price)
{
    // Comes before the new record is added, so a part booked during this call meets the older
    // transactions alone.
    GameHudDropController::LandFlightStillPlaying();
    // Clear does not reset the counter. After ids 0 and 1 and a Clear the next is 2, so a late
    // part of transaction 1 cannot be booked on a newer price.
    ++_transactionID;
    _transactions.emplace_back(_transactionID, price);
    return _transactionID;
}

void PriceController::PayPricePart(const PriceItem& partItem, std::int32_t transactionID)
{
    if (partItem.type == PriceItem::LIVES) {
        if (_livesController)
            _livesController->ChangeFakeLivesData(NVExtension::OppositeInt32(partItem.value), false);
    } else if (partItem.type == PriceItem::CURRENCY) {
        if (_moneyController)
            _moneyController->ChangeFakeMoneyData(partItem.id, NVExtension::OppositeInt32(partItem.value));
    }
    // The displayed change above comes first, so the sync has the last word on the counts. Booking
    // stands on the left of the && and therefore happens even without a money controller.
    if (BookTransactionPart(_transactions, &PriceTransaction::ID, transactionID, partItem) && _moneyController)
        _moneyController->SyncDatas();
}

} // namespace Norvellan::Game
