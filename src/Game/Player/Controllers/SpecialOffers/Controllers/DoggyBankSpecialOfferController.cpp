/*
 * Keeps a bank of coins that grows while the offer is active and is sold as one coin drop. The
 * coin count, the count last shown to the player and two window flags live in the offer's record,
 * while the item comes from the library at construction. An activation zeroes these record fields,
 * AddCollectedCoinCount then raises the count, and both thresholds compare it with the current
 * main item's bounds. A purchase leaves the coins in place, so the next activation is what empties
 * the bank.
 */
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Core/AudienceMatch.h"
#include "Game/Library/Items/BankLibItem.h"

namespace Norvellan::Game {

namespace {

constexpr std::int32_t DOGGY_BANK_CURRENCY_DROP = 1;
constexpr std::int32_t DOGGY_BANK_COINS = 2;

} // namespace

DoggyBankSpecialOfferController::DoggyBankSpecialOfferController(BankType type, SpecialOfferItem* data)
    : BaseSpecialOfferController(type, data)
{
    // Only the first library item of the type is used. Without a library or an item the pointer
    // stays null, and the offer can then be neither prepared nor bought.
    if (const BankLibrary* bank = BankLibrary::Instance()) {
        const auto items = bank->GetItemsByType(type);
        _bankItem = items.empty() ? nullptr : items.front();
    }
}

bool DoggyBankSpecialOfferController::TestDataIsConsistent(std::int32_t timeStamp) const
{
    if (!BaseSpecialOfferController::TestDataIsConsistent(timeStamp))
        return false;
    const SpecialOfferItem* data = Data();
    return !data || (_bankItem && data->bankId == _bankItem->id);
}

void DoggyBankSpecialOfferController::ResetDataConsistency()
{
    BaseSpecialOfferController::ResetDataConsistency();
    if (SpecialOfferItem* data = Data()) {
        data->boughtBankItems.clear();
        data->boughtMarketItems.clear();
    }
}

const BankLibItem* DoggyBankSpecialOfferController::PrepareNextMainBankItemForActivation()
{
    // The audience alone decides here. No buy or show limits are consulted, which fits OnBought
    // leaving those counters untouched.
    return _bankItem && RecordAudienceMatch(*_bankItem) ? _bankItem : nullptr;
}

void DoggyBankSpecialOfferController::ActivatePrepared(std::int32_t timeStamp)
{
    BaseSpecialOfferController::ActivatePrepared(timeStamp);
    if (SpecialOfferItem* data = Data()) {
        data->coinsInDoggyBank = 0;
        data->prevCoinsInDoggyBank = 0;
        // Clearing both flags with the coins lets the new activation open its window once below
        // the minimum and once when full.
        data->windowShowedAfterCondition = false;
        data->windowShowedAfterConditionFull = false;
    }
}

bool DoggyBankSpecialOfferController::IsWantsToShowSpecialWindow(bool checkingForRemindSequence) const
{
    if (!BaseSpecialOfferController::IsWantsToShowSpecialWindow(checkingForRemindSequence))
        return false;
    const SpecialOfferItem* data = Data();
    // With a minimum of 100 and a maximum of 500, 40 coins allow no second window once shownBelow
    // is set. 500 coins open it even if it was already shown this session, until shownFull is set.
    // At 200 coins the session flag alone decides.
    const bool shownBelow = data && data->windowShowedAfterCondition;
    const bool shownFull = data && data->windowShowedAfterConditionFull;
    // Below the minimum once per activation; full once more even as a reminder.
    if (!MinCoinCountCollected() && shownBelow)
        return false;
    if (MaxCoinCountCollected() && !shownFull)
        return true;
    return !_specialWindowWasShownInCurrentSession;
}

void DoggyBankSpecialOfferController::OnShowSpecialWindow()
{
    _specialWindowWasShownInCurrentSession = true;
    SpecialOfferItem* data = Data();
    if (!data)
        return;
    // Between minimum and maximum neither flag changes, so nothing is saved.
    if (!MinCoinCountCollected() && !data->windowShowedAfterCondition) {
        data->windowShowedAfterCondition = true;
        SaveState();
    } else if (MaxCoinCountCollected() && !data->windowShowedAfterConditionFull) {
        data->windowShowedAfterConditionFull = true;
        SaveState();
    }
}

bool DoggyBankSpecialOfferController::MinCoinCountCollected() const
{
    // Reaching the bound exactly is enough. Without a main item both thresholds count as not
    // reached.
    return _currentMainBankItem && CollectedCoinCount() >= _currentMainBankItem->minCurrency;
}

bool DoggyBankSpecialOfferController::MaxCoinCountCollected() const
{
    return _currentMainBankItem && CollectedCoinCount() >= _currentMainBankItem->maxCurrency;
}

std::int32_t DoggyBankSpecialOfferController::CollectedCoinCount() const
{
    return Data() ? Data()->coinsInDoggyBank : 0;
}

std::int32_t DoggyBankSpecialOfferController::PrevCollectedCoinCount() const
{
    return Data() ? Data()->prevCoinsInDoggyBank : 0;
}

void DoggyBankSpecialOfferController::AddCollectedCoinCount(std::int32_t addCount)
{
    if (SpecialOfferItem* data = Data()) {
        data->coinsInDoggyBank += addCount;
        // Collected coins must survive the game being killed before the next save.
        SaveState();
    }
}

void DoggyBankSpecialOfferController::SetPrevCollectedCoinCount(std::int32_t count)
{
    // Changes the record only; unlike OnProgressShowed it does not mark the save dirty.
    if (SpecialOfferItem* data = Data())
        data->prevCoinsInDoggyBank = count;
}

void DoggyBankSpecialOfferController::OnProgressShowed()
{
    if (SpecialOfferItem* data = Data()) {
        // With 30 coins shown and 45 collected both counts become 45, so the next difference is
        // only what was won since.
        data->prevCoinsInDoggyBank = data->coinsInDoggyBank;
        SaveState();
    }
}

void DoggyBankSpecialOfferController::OnBought(std::int32_t timeStamp)
{
    SpecialOfferItem* data = Data();
    if (!_bankItem || !data)
        return;
    // No buy or show counters: the coins stay until the next activation empties them.
    data->bankId = _bankItem->id;
    SetCurrentMainBankItem(_bankItem);
    data->beginBuyTime = timeStamp;
    SaveState();
    UpdateManager();
}

std::vector<DropData> DoggyBankSpecialOfferController::CreateCoinsDrop(std::int32_t coinCount)
{
    DropData drop;
    drop.id = DOGGY_BANK_CURRENCY_DROP;
    drop.data.currency = std::vector<DropCurrencyEntry>{{DOGGY_BANK_COINS, coinCount}};
    return {drop};
}

std::vector<DropData> DoggyBankSpecialOfferController::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    // Read before OnBought, whose manager tick comes after the purchase, because an activation
    // would zero the count.
    std::int32_t coins = CollectedCoinCount();
    // A paid purchase with an empty bank grants the full capacity of the bought item.
    if (coins == 0)
        coins = bankItem.maxCurrency;
    if (coins == 0) {
        // With no amount to grant, the item's own drop is returned and no purchase is recorded.
        Core::Debug::LogError("AutoBuyBankItemForPendingPurchase: coinsToGive doggyBank is 0");
        return bankItem.drop;
    }
    // On the clock activations use, as the single-item offers.
    OnBought(TimeStamp());
    return CreateCoinsDrop(coins);
}

} // namespace Norvellan::Game
