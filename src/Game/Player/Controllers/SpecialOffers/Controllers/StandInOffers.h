#pragma once

#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

namespace Norvellan::Game {

// An offer of any type that prepares nothing and whose pending purchase
// grants the item's own drop; tests and scripts may hold it active and ready.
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

} // namespace Norvellan::Game
