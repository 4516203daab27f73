#pragma once

#include "Core/Event.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Data/SpecialOfferData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BankLibItem;
class BankTypeLibItem;
class MarketLibItem;
class SpecialOffersController;
enum class EAdsPlace : std::int32_t;

// One special offer type: binds its save record to the bank items of the
// library, decides when it is active, with which item it comes next, counts
// shows and purchases against the item's limits and loads the item's content
// package before its window may open.
class BaseSpecialOfferController {
public:
    using SpecialOfferItem = SpecialOfferData::SpecialOfferItem;
    using FactoryPtr = std::shared_ptr<Core::IAssetFactory>;
    enum class ECheckMode : std::int32_t { WithoutRange = 0, RangeOnly = 1, Everything = 2 };

    // The clocks, the connection and the package source the offers read;
    // an empty member takes the game's own (tests set their own).
    struct Environment {
        std::function<std::int32_t()> serverSeconds;
        std::function<std::int32_t()> timeStamp;
        std::function<std::int32_t()> deviceSeconds;
        std::function<bool()> connection;
        std::function<FactoryPtr(const Core::BundleLibItem&, bool logsEnabled)> assets;
        std::function<bool()> locationCurrent;
        std::function<bool()> sceneDecorExists;
    };
    static Environment& Env();
    static std::int32_t ServerSeconds();
    // Server seconds when known and online, else device seconds.
    static std::int32_t TimeStamp();
    static std::int32_t DeviceSeconds();
    static bool IsConnectionAvailable();
    static FactoryPtr GetAssetFactory(const Core::BundleLibItem& bundle, bool logsEnabled);
    // A location scene is current; the location's decor controller exists.
    static bool IsLocationCurrent();
    static bool SceneDecorExists();
    static const char* TypeName(BankType type);

    BaseSpecialOfferController(BankType type, SpecialOfferItem* data);
    virtual ~BaseSpecialOfferController();
    BaseSpecialOfferController(const BaseSpecialOfferController&) = delete;
    BaseSpecialOfferController& operator=(const BaseSpecialOfferController&) = delete;

    virtual bool SpecialWindowWasShownInCurrentSession() const { return _specialWindowWasShownInCurrentSession; }
    virtual EAdsPlace AdsPlace() const;
    virtual bool TestDataIsConsistent(std::int32_t timeStamp) const;
    virtual void ResetDataConsistency();
    virtual void LoadFromData();
    // -1: server seconds.
    virtual bool IsActive(std::int32_t timeStamp) const;
    virtual bool IsReadyToShow(std::int32_t timeStamp) const;
    // The item the next activation would show; none keeps the offer inactive.
    virtual const BankLibItem* PrepareNextMainBankItemForActivation() = 0;
    virtual void ActivatePrepared(std::int32_t timeStamp);
    virtual void AddShowCount();
    virtual void ReturnToFullBuyCount() {}
    // Its window may open automatically: for a reminder, or not yet shown in
    // the session, or drawn as the reminder; and the store is up and the
    // offer ready.
    virtual bool IsWantsToShowSpecialWindow(bool checkingForRemindSequence) const;
    virtual void OnShowSpecialWindow();
    // A purchase the store completed outside the offer's window: recorded as
    // the window would, and the drops to grant.
    virtual std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) = 0;
    virtual void StartCurrentBundlePreloading(std::function<void()> onDone);

    // The manager whose Update and SaveState purchases reach; may be none.
    void Init(std::int32_t timeStamp, bool adsOffersEnabled, SpecialOffersController* manager = nullptr);

    BankType Type() const { return _type; }
    const BankTypeLibItem* TypeItem() const { return _typeItem; }
    SpecialOfferItem* Data() const { return _data; }
    const FactoryPtr& Factory() const { return _factory; }
    void SetFactory(FactoryPtr factory) { _factory = std::move(factory); }
    const BankLibItem* CurrentMainBankItem() const { return _currentMainBankItem; }
    void SetCurrentMainBankItem(const BankLibItem* item);
    const BankLibItem* PreparedMainBankItem() const { return _preparedMainBankItem; }
    bool IsAdsOffer() const { return _isAdsOffer; }
    std::int32_t CurrentOrder() const { return _currentOrder; }
    std::int32_t CurrentDuration() const { return _currentDuration; }

    // None without a record.
    const std::vector<std::int32_t>* BankIds() const;
    bool IsBought() const;
    // Bought for days of daily rewards, not all of them paid out yet.
    bool HasPaidDaysLeft() const;
    // Its window was closed at least once in the current activation.
    virtual bool IsShowedEver() const;
    std::int32_t TimePassedFromBeginning() const;
    // Never below 0; -1: server seconds.
    std::int32_t GetLeftTime(std::int32_t timeStamp) const;
    const BankLibItem* GetCurrentMainBankItemIfInactive() { return PrepareNextMainBankItemForActivation(); }
    bool IsReadyForActivation() const { return _preparedMainBankItem != nullptr; }
    void TryPrepareForActivation(std::int32_t timeStamp);
    // Ends the activation as if it had ended unbought one after-show cooldown ago.
    void ForceDeactivation(std::int32_t timeStamp);
    // Reports an activation that ended unbought, once.
    void CheckMissedOffer();
    // Reports the end of the current activation as missed.
    void ReportMissed();
    bool CheckLimits(const BankLibItem& bankItem, ECheckMode mode) const;
    bool CheckLimits(const MarketLibItem& marketItem, const BankLibItem& bankItem) const;
    // A drawn reminder becomes one shown in the reminder cycle.
    void TrySetShowedInRemindSequence();
    void OnSpecialOfferWindowClosed();
    void InitBundle(std::function<void()> onDone) { StartCurrentBundlePreloading(std::move(onDone)); }
    void LoadCurrentAssetFactory(std::function<void(FactoryPtr)> onDone);
    void SetCurrentDuration(std::int32_t value) { _currentDuration = value; }
    void Dispose() { _isDisposed = true; }
    bool IsDisposed() const { return _isDisposed; }

    static int CompareByActiveOrder(const BaseSpecialOfferController& a, const BaseSpecialOfferController& b);
    static int CompareByActivationReadiness(const BaseSpecialOfferController& a, const BaseSpecialOfferController& b);

    // Raised when the package request of a newly shown item has been issued.
    Engine::Event<> NewOfferActivatedEvent;
    bool IsGoingToShowInRemindSequence = false;
    bool ShowedInRemindSequence = false;
    // The place tag its purchase and display are logged under.
    std::string PlaceForLogging;

protected:
    // A completed purchase of one item: it becomes the main item, its counts
    // mark it fully bought, the activation ends, the save is marked and the
    // manager ticks.
    void RecordPurchase(const BankLibItem& item, std::int32_t timeStamp);
    // Marks the save dirty through the manager.
    void SaveState();
    // The manager's tick, after a purchase.
    void UpdateManager();
    // The weak token content callbacks check before touching the offer.
    std::weak_ptr<char> AliveToken() const { return _alive; }

    const BankLibItem* _currentMainBankItem = nullptr;
    const BankLibItem* _preparedMainBankItem = nullptr;
    std::int32_t _currentDuration = 0;
    std::int32_t _currentOrder = 0;
    std::int32_t _currentAfterBuyCooldown = 0;
    std::int32_t _currentAfterShowCooldown = 0;
    std::int32_t _currentCountDays = 0;
    bool _isDisposed = false;
    bool _mainFactoryGetInProcess = false;
    bool _mainFactoryGot = false;
    bool _mainFactoryPreloaded = false;

private:
    BankType _type;
    const BankTypeLibItem* _typeItem = nullptr;
    SpecialOfferItem* _data = nullptr;
    SpecialOffersController* _manager = nullptr;
    FactoryPtr _factory;
    bool _isAdsOffer = false;
    bool _specialWindowWasShownInCurrentSession = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

} // namespace Norvellan::Game
