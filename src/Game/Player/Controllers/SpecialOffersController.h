#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"
#include "Game/Player/Data/SpecialOfferData.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// The special offers: one offer per supported type, activated on a tick of
// the server clock into a limited number of slots, each slot cooling down
// after its offer leaves it. "specialOfferData" of the save is brought to the
// current format when bound.
class SpecialOffersController : public SliceSubcontroller<SpecialOfferData, &PlayerData::specialOfferData>,
                                public Core::IUpdateHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    // Ids of one offer: its main bank item and the record's list of items.
    struct DataBankIds {
        std::int32_t CurrentMainBankItem = 0;
        const std::vector<std::int32_t>* AssociatedBankIds = nullptr;
    };

    SpecialOffersController();
    ~SpecialOffersController() override;

    static const std::vector<BankType>& SupportedOfferTypes();

    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    void Init() override;
    void Dispose() override;
    void Update() override;

    // None when the player has no offer of that bank type.
    BaseSpecialOfferController* GetOffer(BankType bankType) const;
    // Puts an offer in place of the type's (none removes it), inactive unless
    // told; tests and the tester's scripts.
    void SetOffer(BankType bankType, std::unique_ptr<BaseSpecialOfferController> offer, bool active = false);
    // What the offer of the item's type grants of a purchase completed
    // outside its window; the item's own drop without one.
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem);
    void SaveState() { DispatchInternalDataChanged(); }
    std::vector<DataBankIds> ActiveOfferIds() const;
    std::vector<DataBankIds> InactiveOffersIds() const;
    // The active offers' types, in active order.
    std::vector<BankType> activeOfferTypes() const;
    const std::vector<BaseSpecialOfferController*>& ActiveOffers() const { return _orderedActiveOffers; }
    const std::vector<BaseSpecialOfferController*>& InactiveOffers() const { return _inactiveOffers; }
    void SetListPanelInSlots(std::vector<BankType> types) { _listPanelInSlots = std::move(types); }
    // False when the type has no library item, or lists an active offer's type.
    bool TestOfferActivityAllowed(const BaseSpecialOfferController& offer) const;

    int CurrentActiveOfferCount() const { return _currentActiveOfferCount; }
    // Kept within 0 … maxSlotsOffer.
    void SetCurrentActiveOfferCount(int value);

    // Raised for each offer a tick activates, before the active list is sorted.
    Engine::Event<BaseSpecialOfferController&> OfferReactivatedEvent;
    // Set when an active offer leaves its slot; the side panel rebuilds its
    // slot list and clears it.
    bool IsBoughtORTimeIsOverOREndCooldownSlot = false;
    // The reminder's counters, for the session only (not saved): the
    // location chains passed since the last reminder step that drew, and
    // the reminder cycles completed.
    int StateTransitionCounter = 0;
    int RemindSequenceShowCounter = 0;

private:
    static int MaxSlotsOffer();
    void InitActiveAndInactiveOffers(std::int32_t timeStamp);
    void CheckCooldownSlots(std::int32_t timeStamp);
    void CheckDeactivations(std::int32_t timeStamp);
    void FindPositionOfferInSlots(int position, BaseSpecialOfferController& offer, std::int32_t timeStamp);
    void TryActivateNewOffers(std::int32_t timeStamp);
    void InitBundles();
    void SortActive();
    void Unregister();
    void Detach(BaseSpecialOfferController* offer);

    std::vector<std::pair<BankType, std::unique_ptr<BaseSpecialOfferController>>> _offersByType;
    std::vector<BaseSpecialOfferController*> _orderedActiveOffers;
    std::vector<BaseSpecialOfferController*> _inactiveOffers;
    std::vector<BankType> _listPanelInSlots;
    SpecialOfferData* _playerSpecialOffersData = nullptr;
    int _currentActiveOfferCount = 0;
    int _skipFrameCount = 0;
    bool _isTimerActive = false;
    // Inactive at a start before the server's clock was known: whether they
    // ended unbought is told at its first known time.
    std::vector<BaseSpecialOfferController*> _missesToCheck;
};

} // namespace Norvellan::Game
