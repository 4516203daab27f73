#pragma once

#include "Game/Player/Controllers/SpecialOffers/WithAdditionalFactoriesSpecialOfferController.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

class BattlePass;

// Which list of the record a part of a set counts in.
enum class OfferSubItemType : std::int32_t { Bank = 0, Market = 1 };

// An offer whose activation is a set of parts (bank items, and market items
// bought with game currency) bought one by one; the last part ends it.
template <typename TBase>
class MultiPartSpecialOfferController : public TBase {
public:
    using SpecialOfferItem = BaseSpecialOfferController::SpecialOfferItem;
    using TBase::TBase;

    // The part counts as bought in this activation.
    bool TestSubItemBought(OfferSubItemType kind, std::int32_t id) const;
    // One part bought; a part of another activation ends this one at once.
    void OnSubItemBought(OfferSubItemType kind, std::int32_t id, std::int32_t timeStamp, bool& isAllBought);
    void AddShowCount() override;
    void ReturnToFullBuyCount() override;
    void ResetDataConsistency() override;

    // The bank parts, main item first; the market parts.
    const std::vector<const BankLibItem*>& CurrentBankItems() const { return _currentBankItems; }
    const std::vector<const MarketLibItem*>& CurrentMarketItems() const { return _currentMarketItems; }

protected:
    // The record's market part ids.
    virtual std::vector<std::int32_t> MarketIds() const = 0;
    // The new activation's parts: market ids are written before the base
    // activation counts shows, bank ids after it, so a first activation
    // ever counts its shows once its ids exist.
    void ActivateParts(std::int32_t timeStamp, std::vector<const MarketLibItem*> marketItems,
                       const std::vector<const BankLibItem*>& otherBankItems, bool deferredShowCount);
    virtual void WriteMarketIds() = 0;
    bool IsCurrentPart(OfferSubItemType kind, std::int32_t id) const;
    void LoadBankItems();

    std::vector<const BankLibItem*> _currentBankItems;
    std::vector<const MarketLibItem*> _currentMarketItems;
    bool _isBanksIdsEmpty = false;
};

extern template class MultiPartSpecialOfferController<BaseSpecialOfferController>;
extern template class MultiPartSpecialOfferController<WithSceneDecorSpecialOfferController>;
extern template class MultiPartSpecialOfferController<WithNpcSkinSpecialOfferController>;
extern template class MultiPartSpecialOfferController<WithDecorOrNpcSkinSpecialOfferController>;

// Two bank items shown side by side, WithImage's also with the market item
// of their package; complete when all are bought.
template <typename TBase>
class PairedSpecialOfferController : public MultiPartSpecialOfferController<TBase> {
public:
    using SpecialOfferItem = BaseSpecialOfferController::SpecialOfferItem;
    struct Rules {
        // Sorted by package, else by sequence.
        bool sortByBundle = true;
        // Partners share a package, else a sequence.
        bool partnerByBundle = true;
        bool withMarket = false;
        // An item that is not the held one's partner is held instead, unlogged.
        bool nextFirstOnMismatch = false;
        bool deferredShowCount = true;
        // A pending part that does not complete the set keeps back its decor skin.
        bool holdsSkinUntilComplete = true;
        bool catchesTargeting = false;
        // Both parts of a saved pair share a sequence too.
        bool sameSequenceRecord = true;
        // A record with a pair and no main id takes the first as main.
        bool repairsMainId = true;
    };

    PairedSpecialOfferController(BankType type, SpecialOfferItem* data, const Rules& rules);

    const BankLibItem* PrepareNextMainBankItemForActivation() override;
    void ActivatePrepared(std::int32_t timeStamp) override;
    bool TestDataIsConsistent(std::int32_t timeStamp) const override;
    void LoadFromData() override;
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) override;

    const MarketLibItem* CurrentMarketItem() const
    {
        return this->_currentMarketItems.empty() ? nullptr : this->_currentMarketItems.front();
    }

protected:
    // A further condition of an item's choice, after its targeting.
    virtual bool IsChoosable(const BankLibItem&) const { return true; }
    std::vector<std::int32_t> MarketIds() const override;
    void WriteMarketIds() override;

private:
    bool IsPartner(const BankLibItem& first, const BankLibItem& item) const;
    bool PairPassesLimits(const BankLibItem& first, const BankLibItem& second, const MarketLibItem* market) const;

    Rules _rules;
    std::vector<const BankLibItem*> _orderedBankItems;
    const BankLibItem* _secondPreparedBankItem = nullptr;
    const MarketLibItem* _preparedMarketItem = nullptr;
};

extern template class PairedSpecialOfferController<BaseSpecialOfferController>;
extern template class PairedSpecialOfferController<WithSceneDecorSpecialOfferController>;
extern template class PairedSpecialOfferController<WithNpcSkinSpecialOfferController>;
extern template class PairedSpecialOfferController<WithDecorOrNpcSkinSpecialOfferController>;

// WithImage and WithImageEvent: the pair with the market item of its package.
class WithImageSpecialOfferController final : public PairedSpecialOfferController<WithSceneDecorSpecialOfferController> {
public:
    WithImageSpecialOfferController(BankType type, SpecialOfferItem* data);
    EAdsPlace AdsPlace() const override;
};

class DoubleSpecialOfferWithSkinController final : public PairedSpecialOfferController<WithNpcSkinSpecialOfferController> {
public:
    DoubleSpecialOfferWithSkinController(BankType type, SpecialOfferItem* data);
    EAdsPlace AdsPlace() const override;
};

// Two items of one sequence, bank items only.
class SimpleSpecialOfferController final : public PairedSpecialOfferController<BaseSpecialOfferController> {
public:
    SimpleSpecialOfferController(BankType type, SpecialOfferItem* data);
    EAdsPlace AdsPlace() const override;
    bool TestSubItemBought(std::int32_t id) const { return PairedSpecialOfferController::TestSubItemBought(OfferSubItemType::Bank, id); }
    void OnSubItemBought(std::int32_t id, std::int32_t timeStamp, bool& isAllBought)
    {
        PairedSpecialOfferController::OnSubItemBought(OfferSubItemType::Bank, id, timeStamp, isAllBought);
    }
};

// A pair tied to a battle pass: offered while its pass may show, lasting
// until the pass ends.
class BaseBattlePassCompanionSpecialOfferController
    : public PairedSpecialOfferController<WithDecorOrNpcSkinSpecialOfferController> {
public:
    BaseBattlePassCompanionSpecialOfferController(BankType type, SpecialOfferItem* data);

    void ActivatePrepared(std::int32_t timeStamp) override;
    void LoadFromData() override;
    virtual void SetDuration() {}
    virtual bool CheckBattlePassEnabled(const BankLibItem&) const { return false; }
    virtual BattlePass* CurrentBattlePass() const { return nullptr; }
    bool TestSubItemBought(std::int32_t id) const { return PairedSpecialOfferController::TestSubItemBought(OfferSubItemType::Bank, id); }
    void OnSubItemBought(std::int32_t id, std::int32_t timeStamp, bool& isAllBought)
    {
        PairedSpecialOfferController::OnSubItemBought(OfferSubItemType::Bank, id, timeStamp, isAllBought);
    }

protected:
    bool IsChoosable(const BankLibItem& item) const override { return CheckBattlePassEnabled(item); }
};

class RegularBattlePassCompanionSpecialOfferController final : public BaseBattlePassCompanionSpecialOfferController {
public:
    using BaseBattlePassCompanionSpecialOfferController::BaseBattlePassCompanionSpecialOfferController;

    void SetDuration() override;
    bool CheckBattlePassEnabled(const BankLibItem& item) const override;
    BattlePass* CurrentBattlePass() const override;
    bool IsActive(std::int32_t timeStamp) const override;
    bool IsReadyToShow(std::int32_t timeStamp) const override;
};

// Five steps of one package, bank and market items, shown together.
class CascadeOfferController final : public MultiPartSpecialOfferController<BaseSpecialOfferController> {
public:
    CascadeOfferController(BankType type, SpecialOfferItem* data);

    EAdsPlace AdsPlace() const override;
    const BankLibItem* PrepareNextMainBankItemForActivation() override;
    void ActivatePrepared(std::int32_t timeStamp) override;
    bool TestDataIsConsistent(std::int32_t timeStamp) const override;
    void ResetDataConsistency() override;
    void LoadFromData() override;
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) override;
    // On the clock activations use.
    void OnSubItemBought(OfferSubItemType kind, std::int32_t id, bool& isAllBought)
    {
        MultiPartSpecialOfferController::OnSubItemBought(kind, id, TimeStamp(), isAllBought);
    }
    bool CheckLimitMarketItems(const std::vector<const MarketLibItem*>& marketItems, const BankLibItem& bankItem) const;

protected:
    std::vector<std::int32_t> MarketIds() const override;
    void WriteMarketIds() override;

private:
    std::vector<const BankLibItem*> _orderedBankItems;
    std::vector<const BankLibItem*> _preparedBankItems;
    std::vector<const MarketLibItem*> _preparedMarketItems;
};

} // namespace Norvellan::Game
