#pragma once

#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// The doggy bank: coins won in levels while it is active fill it; once it
// holds its item's minimum the player may buy the collected coins.
class DoggyBankSpecialOfferController : public BaseSpecialOfferController {
public:
    explicit DoggyBankSpecialOfferController(BankType type = BankType::DoggyBank, SpecialOfferItem* data = nullptr);

    bool SpecialWindowWasShownInCurrentSession() const override { return _specialWindowWasShownInCurrentSession; }
    bool TestDataIsConsistent(std::int32_t timeStamp) const override;
    void ResetDataConsistency() override;
    const BankLibItem* PrepareNextMainBankItemForActivation() override;
    // Every activation starts an empty bank.
    void ActivatePrepared(std::int32_t timeStamp) override;
    bool IsWantsToShowSpecialWindow(bool checkingForRemindSequence) const override;
    void OnShowSpecialWindow() override;
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) override;

    bool MinCoinCountCollected() const;
    bool MaxCoinCountCollected() const;
    std::int32_t CollectedCoinCount() const;
    // The coins already shown to the player.
    std::int32_t PrevCollectedCoinCount() const;
    // No cap: the level-win overlay keeps the bank within its capacity.
    void AddCollectedCoinCount(std::int32_t addCount);
    void SetPrevCollectedCoinCount(std::int32_t count);
    void OnProgressShowed();
    void OnBought(std::int32_t timeStamp);
    // One currency drop of that many coins.
    static std::vector<DropData> CreateCoinsDrop(std::int32_t coinCount);

private:
    const BankLibItem* _bankItem = nullptr;
    bool _specialWindowWasShownInCurrentSession = false;
};

} // namespace Norvellan::Game
