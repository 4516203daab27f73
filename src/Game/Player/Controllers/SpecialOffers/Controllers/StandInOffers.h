#pragma once

#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

namespace Norvellan::Game {

// An offer whose rules are not built yet (the paired, cascade, doggy bank and
// subscription kinds): it prepares nothing and a pending purchase grants the
// item's own drop. Tests and scripts may hold it active and ready.
class StandInSpecialOfferController : public BaseSpecialOfferController {
public:
    explicit StandInSpecialOfferController(BankType type = BankType::None, SpecialOfferItem* data = nullptr)
        : BaseSpecialOfferController(type, data)
    {
    }

    const BankLibItem* PrepareNextMainBankItemForActivation() override { return nullptr; }
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) override;
    bool IsActive(std::int32_t timeStamp) const override { return Active || BaseSpecialOfferController::IsActive(timeStamp); }
    bool IsReadyToShow(std::int32_t timeStamp) const override
    {
        return Ready || BaseSpecialOfferController::IsReadyToShow(timeStamp);
    }
    bool IsShowedEver() const override { return ShowedEver || BaseSpecialOfferController::IsShowedEver(); }

    bool Active = false;
    bool Ready = false;
    bool ShowedEver = false;
};

// The doggy bank offer: it may remind once the coins reach the bank item's minimum.
class DoggyBankSpecialOfferController final : public StandInSpecialOfferController {
public:
    explicit DoggyBankSpecialOfferController(BankType type = BankType::DoggyBank, SpecialOfferItem* data = nullptr)
        : StandInSpecialOfferController(type, data)
    {
    }

    bool MinCoinCountCollected = false;
};

// The subscription offer with its daily rewards.
class SubscriptionOfferController final : public StandInSpecialOfferController {
public:
    explicit SubscriptionOfferController(SpecialOfferItem* data = nullptr)
        : StandInSpecialOfferController(BankType::SubscriptionDisposable, data)
    {
    }

    // Fewer daily rewards taken than its days, and none yet today.
    bool CanGetDailyReward() const { return DailyRewardAvailable; }

    bool DailyRewardAvailable = false;
};

} // namespace Norvellan::Game
