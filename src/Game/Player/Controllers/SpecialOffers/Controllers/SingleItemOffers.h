#pragma once

#include "Game/Player/Controllers/SpecialOffers/WithAdditionalFactoriesSpecialOfferController.h"

#include <vector>

namespace Norvellan::Game {

class BattlePass;

// An offer that shows one bank item of its type at a time, the first in
// library order the player is targeted by, at a level of its ranges and
// within its limits, and completes with one purchase.
template <typename TBase>
class SingleItemSpecialOfferController : public TBase {
public:
    SingleItemSpecialOfferController(BankType type, BaseSpecialOfferController::SpecialOfferItem* data);

    const BankLibItem* PrepareNextMainBankItemForActivation() override;
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) override;
    // Records a completed purchase of the item, which ends the activation.
    virtual void OnBought(std::int32_t bankItemId, std::int32_t timeStamp);

protected:
    // A further condition of the item's choice, after its targeting.
    virtual bool IsChoosable(const BankLibItem&) const { return true; }

    std::vector<const BankLibItem*> _bankItems;
};

extern template class SingleItemSpecialOfferController<BaseSpecialOfferController>;
extern template class SingleItemSpecialOfferController<WithSceneDecorSpecialOfferController>;
extern template class SingleItemSpecialOfferController<WithNpcSkinSpecialOfferController>;
extern template class SingleItemSpecialOfferController<WithDecorPlusNpcSkinSpecialOfferController>;

// Conversion and ConversionEvent: the first purchase, with a decor skin to preview.
class FirstPaySpecialOfferController final : public SingleItemSpecialOfferController<WithSceneDecorSpecialOfferController> {
public:
    using SingleItemSpecialOfferController::SingleItemSpecialOfferController;
    EAdsPlace AdsPlace() const override;
};

class AnimatedSpecialOfferController final : public SingleItemSpecialOfferController<BaseSpecialOfferController> {
public:
    using SingleItemSpecialOfferController::SingleItemSpecialOfferController;
    EAdsPlace AdsPlace() const override;
};

class NpcSkinConversionSpecialOfferController final
    : public SingleItemSpecialOfferController<WithNpcSkinSpecialOfferController> {
public:
    using SingleItemSpecialOfferController::SingleItemSpecialOfferController;
    EAdsPlace AdsPlace() const override;
};

class DecorPlusNpcSkinSpecialOfferController final
    : public SingleItemSpecialOfferController<WithDecorPlusNpcSkinSpecialOfferController> {
public:
    using SingleItemSpecialOfferController::SingleItemSpecialOfferController;
    EAdsPlace AdsPlace() const override;
};

// The beginners' keys offer: only the first item of its type, no level ranges.
class KeysBeginnersOfferController final : public BaseSpecialOfferController {
public:
    KeysBeginnersOfferController(BankType type, SpecialOfferItem* data);

    EAdsPlace AdsPlace() const override;
    const BankLibItem* PrepareNextMainBankItemForActivation() override;
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) override;
    void OnBought(std::int32_t timeStamp);

private:
    const BankLibItem* _bankItem = nullptr;
};

// The regular battle pass's ticket multiplier: offered while the pass it
// links to runs without it, and lasting until that pass ends.
class TicketMultiplierSpecialOfferController final
    : public SingleItemSpecialOfferController<BaseSpecialOfferController> {
public:
    using SingleItemSpecialOfferController::SingleItemSpecialOfferController;

    void LoadFromData() override;
    bool IsActive(std::int32_t timeStamp) const override;
    bool IsReadyToShow(std::int32_t timeStamp) const override;
    void ActivatePrepared(std::int32_t timeStamp) override;
    void OnBought(std::int32_t bankItemId, std::int32_t timeStamp) override;

protected:
    bool IsChoosable(const BankLibItem& item) const override;

private:
    static BattlePass* RegularPass();
    void SetDuration();
};

// Records a purchase of the item on a single-item offer, as its window's buy
// button does; false for an offer of another kind.
bool BuySingleItemOffer(BaseSpecialOfferController& offer, std::int32_t bankItemId, std::int32_t timeStamp);

} // namespace Norvellan::Game
