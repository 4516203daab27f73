/*
 * Runs the life of one special offer: picking a bank item, showing it for a limited time,
 * recording a purchase and cooling down before the next. Init checks the saved record and restores
 * its item; TryPrepareForActivation picks a successor once the cooldown is over, and
 * ActivatePrepared makes it current and loads its bundle. The record's beginShowTime and
 * beginBuyTime decide whether the offer is active, bought or waiting. Saving goes through the
 * manager given to Init, and clocks, connection, scene and assets go through Env(), whose entries
 * replace the real services when set.
 */
#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/App.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/BankTypeLibrary.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/MarketLibItem.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/PingController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Helpers/NVExtension.h"

#include <cstdint>

namespace Norvellan::Game {

namespace {

using CounterType = SpecialOfferData::SpecialOfferItem::CounterType;
constexpr std::int32_t SECONDS_PER_DAY = 86400;
constexpr std::int32_t CUSTOMIZE_OFFER_BANK_ID = 2010;

} // namespace

BaseSpecialOfferController::Environment& BaseSpecialOfferController::Env()
{
    // One instance for the whole process, built on first use, so a replaced entry affects every
    // offer controller.
    static Environment environment;
    return environment;
}

std::int32_t BaseSpecialOfferController::ServerSeconds()
{
    return Env().serverSeconds ? Env().serverSeconds() : Server::PingController::Instance().ApproximateServerTimeSec();
}

std::int32_t BaseSpecialOfferController::TimeStamp()
{
    return Env().timeStamp ? Env().timeStamp()
                           : static_cast<std::int32_t>(Server::PingController::Instance().GetTimeStamp(true));
}

std::int32_t BaseSpecialOfferController::DeviceSeconds()
{
    return Env().deviceSeconds ? Env().deviceSeconds() : TimeUtil::GetTimestamp();
}

bool BaseSpecialOfferController::IsConnectionAvailable()
{
    return Env().connection ? Env().connection() : Core::InternetChecker::IsConnectionAvailable();
}

BaseSpecialOfferController::FactoryPtr BaseSpecialOfferController::GetAssetFactory(const Core::BundleLibItem& bundle,
                                                                                   bool logsEnabled)
{
    if (Env().assets)
        return Env().assets(bundle, logsEnabled);
    Core::AssetsController* assets = Core::AssetsController::Instance();
    return assets ? assets->GetAssetFactory(&bundle, logsEnabled) : nullptr;
}

bool BaseSpecialOfferController::IsLocationCurrent()
{
    return Env().locationCurrent ? Env().locationCurrent() : SceneController::CurrentLocation() != nullptr;
}

bool BaseSpecialOfferController::SceneDecorExists()
{
    return Env().sceneDecorExists ? Env().sceneDecorExists() : SceneDecorController::Instance() != nullptr;
}

const char* BaseSpecialOfferController::TypeName(BankType type)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new BankType. A number outside the enum falls through to "Unknown".
    switch (type) {
    case BankType::None: return "None";
    case BankType::SimpleBank: return "SimpleBank";
    case BankType::Bundle: return "Bundle";
    case BankType::MostPopular: return "MostPopular";
    case BankType::BestPrice: return "BestPrice";
    case BankType::NotUsed5: return "NotUsed5";
    case BankType::Conversion: return "Conversion";
    case BankType::DoggyBank: return "DoggyBank";
    case BankType::NotUsed8: return "NotUsed8";
    case BankType::WithImage: return "WithImage";
    case BankType::SimpleOffer: return "SimpleOffer";
    case BankType::ConversionEvent: return "ConversionEvent";
    case BankType::WithImageEvent: return "WithImageEvent";
    case BankType::Animated: return "Animated";
    case BankType::WithTurns: return "WithTurns";
    case BankType::NpcSkinConversion: return "NpcSkinConversion";
    case BankType::DecorPlusNpcSkin: return "DecorPlusNpcSkin";
    case BankType::BattlePass: return "BattlePass";
    case BankType::SubscriptionDisposable: return "SubscriptionDisposable";
    case BankType::DoubleSpecialOfferWithSkin: return "DoubleSpecialOfferWithSkin";
    case BankType::Cascade: return "Cascade";
    case BankType::BattlePassStage: return "BattlePassStage";
    case BankType::RegularBpCompanion: return "RegularBpCompanion";
    case BankType::BattlePassShortStage: return "BattlePassShortStage";
    case BankType::KeysBeginners: return "KeysBeginners";
    case BankType::TicketMultiplier: return "TicketMultiplier";
    }
    return "Unknown";
}

BaseSpecialOfferController::BaseSpecialOfferController(BankType type, SpecialOfferItem* data)
    : _type(type)
    , _data(data)
{
    if (BankTypeLibrary* types = BankTypeLibrary::Instance())
        _typeItem = types->GetItem(type);
}

BaseSpecialOfferController::~BaseSpecialOfferController() = default;

EAdsPlace BaseSpecialOfferController::AdsPlace() const
{
    // With None, Init leaves _isAdsOffer false whatever adsOffersEnabled says.
    return EAdsPlace::None;
}

void BaseSpecialOfferController::Init(std::int32_t timeStamp, bool adsOffersEnabled, SpecialOffersController* manager)
{
    // Set first, because SaveState below does nothing without a manager.
    _manager = manager;
    _isAdsOffer = adsOffersEnabled && AdsPlace() != EAdsPlace::None;
    if (!TestDataIsConsistent(timeStamp)) {
        // Offline the clock may be the device's: a record is kept until it can be judged.
        if (IsConnectionAvailable())
            ResetDataConsistency();
        SaveState();
    }
    // Runs after the check, so a record that was just reset restores no item.
    LoadFromData();
}

bool BaseSpecialOfferController::TestDataIsConsistent(std::int32_t timeStamp) const
{
    if (!_data)
        return true;
    BankLibrary* bank = BankLibrary::Instance();
    // An id passes only if the library still has the item and its type is this controller's, so
    // without a library every id fails.
    auto ofType = [bank, this](std::int32_t id) {
        const BankLibItem* item = bank ? bank->GetItem(id) : nullptr;
        return item && item->type == static_cast<std::int32_t>(_type);
    };
    if (_data->bankId != 0) {
        if (!ofType(_data->bankId))
            return false;
        // An offer on show must have begun strictly in the past. At time 5000 a start of 4000
        // passes, while 0, 5000 and 6000 fail; a purchase stamp of 5000 or later fails too.
        if (_data->beginShowTime == 0 || _data->beginShowTime >= timeStamp || _data->beginBuyTime >= timeStamp)
            return false;
    }
    for (const std::int32_t id : _data->bankIds)
        if (!ofType(id))
            return false;
    return true;
}

void BaseSpecialOfferController::ResetDataConsistency()
{
    if (!_data)
        return;
    // The purchase and show counts in boughtBankItems and boughtMarketItems are left alone, so the
    // limits checked by CheckLimits outlive a reset.
    _data->bankId = 0;
    _data->bankIds.clear();
    _data->marketId = 0;
    _data->windowShowed = false;
    _data->coinsInDoggyBank = 0;
    _data->prevCoinsInDoggyBank = 0;
    _data->beginShowTime = 0;
    _data->beginBuyTime = 0;
    _data->windowShowedAfterCondition = false;
    _data->windowShowedAfterConditionFull = false;
}

void BaseSpecialOfferController::LoadFromData()
{
    BankLibrary* bank = BankLibrary::Instance();
    // A missing record, library or item ends with no current item, which IsActive reports as
    // inactive.
    SetCurrentMainBankItem(_data && bank ? bank->GetItem(_data->bankId) : nullptr);
}

void BaseSpecialOfferController::SetCurrentMainBankItem(const BankLibItem* item)
{
    if (item == _currentMainBankItem)
        return;
    _currentMainBankItem = item;
    // Without an item the previous duration, order and cooldowns stay in place, so code that reads
    // them must check _currentMainBankItem first, as IsActive does.
    if (!item)
        return;
    _currentDuration = item->duration;
    _currentOrder = item->sequence;
    _currentAfterBuyCooldown = item->cdShop;
    _currentAfterShowCooldown = item->cdTimeout;
    _currentCountDays = item->countDays;
}

bool BaseSpecialOfferController::IsActive(std::int32_t timeStamp) const
{
    if (!_currentMainBankItem || !_data)
        return false;
    // -1 stands for the current server time.
    if (timeStamp == -1)
        timeStamp = ServerSeconds();
    // A purchased multi-day offer stays active until its days are used up, whatever its show time.
    // With 7 days and a counter of 3 it is active; at 7 it is not. This must precede the purchase
    // test below, which would end it at once.
    if (_currentCountDays > 0 && _data->beginBuyTime != 0)
        return _data->dailyRewardCounter < _currentCountDays;
    // Activation sets beginBuyTime to 0, so a purchase stamp at or past the start means this
    // showing was bought.
    if (_data->beginBuyTime >= _data->beginShowTime)
        return false;
    if (_isAdsOffer) {
        const Player* player = Player::Instance();
        if (!player || !player->Ads || !player->Ads->CanShowAdsEver(AdsPlace(), true))
            return false;
    }
    return timeStamp < std::int64_t{_data->beginShowTime} + _currentDuration;
}

bool BaseSpecialOfferController::IsReadyToShow(std::int32_t timeStamp) const
{
    // An active offer stays hidden until LoadCurrentAssetFactory has its bundle ready and the
    // atlases preloaded.
    return IsActive(timeStamp) && _factory && _factory->BundleIsReady() && _mainFactoryPreloaded;
}

const std::vector<std::int32_t>* BaseSpecialOfferController::BankIds() const
{
    return _data ? &_data->bankIds : nullptr;
}

bool BaseSpecialOfferController::IsBought() const
{
    // Relates to the current showing only: a start of 1000 with a purchase at 1200 is bought, and
    // the next activation clears that by setting beginBuyTime to 0.
    return _data && _data->beginShowTime != 0 && _data->beginBuyTime != 0
           && _data->beginBuyTime >= _data->beginShowTime;
}

bool BaseSpecialOfferController::HasPaidDaysLeft() const
{
    return _currentMainBankItem && _data && _currentCountDays > 0 && _data->beginBuyTime != 0
           && _data->dailyRewardCounter < _currentCountDays;
}

bool BaseSpecialOfferController::IsShowedEver() const
{
    // Holds since the last activation, not for the whole save: ActivatePrepared and
    // ResetDataConsistency clear the flag.
    return _data && _data->windowShowed;
}

std::int32_t BaseSpecialOfferController::TimePassedFromBeginning() const
{
    if (!_data || _data->beginShowTime == 0)
        return 0;
    // Uses the device clock, unlike GetLeftTime, so the result is negative when that clock is
    // behind the recorded start.
    return Helpers::NVExtension::ClampToInt32(std::int64_t{DeviceSeconds()} - _data->beginShowTime);
}

std::int32_t BaseSpecialOfferController::GetLeftTime(std::int32_t timeStamp) const
{
    if (!_data)
        return 0;
    if (timeStamp == -1)
        timeStamp = ServerSeconds();
    // Wide: a damaged saved stamp at the int limits must not wrap.
    std::int64_t end = std::int64_t{_data->beginShowTime} + _currentDuration;
    // A purchased multi-day offer counts from its purchase instead. Bought at 1000 with 7 days, it
    // ends at 1000 + 604800 = 605800. An ordinary offer begun at 1000 with a duration of 3600 ends
    // at 4600 and has 2600 seconds left at 2000.
    if (_currentCountDays >= 1 && _data->beginBuyTime >= 1)
        end = _data->beginBuyTime + std::int64_t{_currentCountDays} * SECONDS_PER_DAY;
    return end > timeStamp ? Helpers::NVExtension::ClampToInt32(end - timeStamp) : 0;
}

void BaseSpecialOfferController::TryPrepareForActivation(std::int32_t timeStamp)
{
    if (_currentMainBankItem && _data) {
        // An unbought offer waits out its duration plus the show cooldown: 1000 + 600 + 300 gives
        // 1900. One bought at 1200 with a purchase cooldown of 500 waits until 1700, without
        // regard to its duration.
        const bool endedUnbought = _data->beginBuyTime < _data->beginShowTime;
        const std::int64_t next
            = endedUnbought ? std::int64_t{_data->beginShowTime} + _currentDuration + _currentAfterShowCooldown
                            : std::int64_t{_data->beginBuyTime} + _currentAfterBuyCooldown;
        if (timeStamp < next) {
            // An earlier choice is dropped while the cooldown runs, so
            // CompareByActivationReadiness ranks this offer behind prepared ones.
            _preparedMainBankItem = nullptr;
            return;
        }
    }
    _preparedMainBankItem = PrepareNextMainBankItemForActivation();
}

void BaseSpecialOfferController::ActivatePrepared(std::int32_t timeStamp)
{
    // Both flags describe the previous item's package. Left set, LoadCurrentAssetFactory would
    // hand out the old factory instead of loading the new one.
    _mainFactoryGot = false;
    _mainFactoryPreloaded = false;
    if (_data) {
        _data->windowShowed = false;
        // A new activation has its own expiry to report.
        _data->wasMissed = false;
        _data->beginShowTime = timeStamp;
        _data->beginBuyTime = 0;
        // With nothing prepared the record gets id 0 and the controller has no current item.
        _data->bankId = _preparedMainBankItem ? _preparedMainBankItem->id : 0;
    }
    // Must come before the preload and the show count, which both work on the current item.
    SetCurrentMainBankItem(_preparedMainBankItem);
    StartCurrentBundlePreloading(nullptr);
    AddShowCount();
    ReturnToFullBuyCount();
}

void BaseSpecialOfferController::AddShowCount()
{
    if (!_currentMainBankItem || !_data)
        return;
    // Items with level ranges are counted by the player, others in this offer's record.
    // CheckLimits reads range counts from the player too.
    if (!_currentMainBankItem->showRanges.empty()) {
        if (Player* player = Player::Instance())
            player->AddShowToLevelShowRangeItem(_currentMainBankItem->id);
        return;
    }
    SpecialOfferItem::ChangeItemBuyOrShowCount(_data->boughtBankItems, _data->bankId, CounterType::Show, 1, true);
}

void BaseSpecialOfferController::ForceDeactivation(std::int32_t timeStamp)
{
    if (!_data)
        return;
    // Wide: a library duration and cool-down past an int hold the stamp at its bottom.
    _data->beginShowTime
        = Helpers::NVExtension::ClampToInt32(std::int64_t{timeStamp} - _currentDuration - _currentAfterShowCooldown);
    SaveState();
}

void BaseSpecialOfferController::CheckMissedOffer()
{
    if (!_data)
        return;
    // While the offer is active the flag stays clear, so its later expiry can still be reported.
    if (IsActive(ServerSeconds())) {
        _data->wasMissed = false;
        return;
    }
    // Only an unbought showing counts as missed, and wasMissed keeps it to one report per
    // activation.
    if (!_currentMainBankItem || _data->beginBuyTime >= _data->beginShowTime || _data->wasMissed)
        return;
    ReportMissed();
}

void BaseSpecialOfferController::ReportMissed()
{
    // The event goes out even without a record; only the flag and the save need one.
    GameAnalyticsController::LogOfferActivityEvent("", _type, "bank_miss",
                                                   _currentMainBankItem ? _currentMainBankItem->id : 0);
    if (!_data)
        return;
    _data->wasMissed = true;
    // Saved now: an offer leaving no slot cooldown changes nothing else, and a
    // quit before the next change would report the miss again at the next start.
    SaveState();
}

bool BaseSpecialOfferController::CheckLimits(const BankLibItem& bankItem, ECheckMode mode) const
{
    // A mode other than these three imposes no limit.
    if (mode != ECheckMode::WithoutRange && mode != ECheckMode::RangeOnly && mode != ECheckMode::Everything)
        return true;
    static const std::vector<SpecialOfferItem::ItemState> NO_STATES;
    const auto& states = _data ? _data->boughtBankItems : NO_STATES;
    // A limit of 0 or less means unlimited. With a limit of 3, two purchases still pass and the
    // third closes the item. RangeOnly leaves purchases out.
    if (mode != ECheckMode::RangeOnly && bankItem.limitShop > 0
        && SpecialOfferItem::GetItemBuyOrShowCount(states, bankItem.id, CounterType::Buy) >= bankItem.limitShop)
        return false;
    if (mode != ECheckMode::WithoutRange) {
        if (!bankItem.showRanges.empty()) {
            const Player* player = Player::Instance();
            // Without a player the count is -1, which no positive limit can be reached by.
            const std::int32_t shows = player ? player->GetLevelShowRangeItemLimitShows(bankItem.id) : -1;
            return !(bankItem.limitShow > 0 && shows >= bankItem.limitShow);
        }
        // An item without ranges has nothing to check in this mode, so its show count in the
        // record is not consulted.
        if (mode == ECheckMode::RangeOnly)
            return true;
    }
    return !(bankItem.limitShow > 0
             && SpecialOfferItem::GetItemBuyOrShowCount(states, bankItem.id, CounterType::Show) >= bankItem.limitShow);
}

bool BaseSpecialOfferController::CheckLimits(const MarketLibItem& marketItem, const BankLibItem& bankItem) const
{
    if (!_data)
        return true;
    // The limits come from the bank item but the counts are kept per market item, so each market
    // item gets the full allowance.
    const auto& states = _data->boughtMarketItems;
    if (bankItem.limitShop > 0
        && SpecialOfferItem::GetItemBuyOrShowCount(states, marketItem.id, CounterType::Buy) >= bankItem.limitShop)
        return false;
    return !(bankItem.limitShow > 0
             && SpecialOfferItem::GetItemBuyOrShowCount(states, marketItem.id, CounterType::Show) >= bankItem.limitShow);
}

int BaseSpecialOfferController::CompareByActiveOrder(const BaseSpecialOfferController& a,
                                                     const BaseSpecialOfferController& b)
{
    return Helpers::NVExtension::CompareInt32(a._currentOrder, b._currentOrder);
}

int BaseSpecialOfferController::CompareByActivationReadiness(const BaseSpecialOfferController& a,
                                                             const BaseSpecialOfferController& b)
{
    const BankLibItem* pa = a._preparedMainBankItem;
    const BankLibItem* pb = b._preparedMainBankItem;
    // Prepared offers sort ahead of unprepared ones, two prepared ones by their items' sequence,
    // and two unprepared ones count as equal.
    if (pa && pb)
        return BankLibItem::CompareBySequence(*pa, *pb);
    if (pa)
        return -1;
    return pb ? 1 : 0;
}

bool BaseSpecialOfferController::IsWantsToShowSpecialWindow(bool checkingForRemindSequence) const
{
    // The window is shown once a session, unless it is due in the remind sequence or the caller is
    // only building that sequence.
    if (!checkingForRemindSequence && SpecialWindowWasShownInCurrentSession() && !IsGoingToShowInRemindSequence)
        return false;
    const App* app = App::Instance();
    const Core::PurchasingService* purchasing = app ? app->PurchasingService() : nullptr;
    // The window stays back until purchasing is initialized, even when the offer itself is ready.
    return purchasing && purchasing->IsInitialized() && IsReadyToShow(-1);
}

void BaseSpecialOfferController::OnShowSpecialWindow()
{
    _specialWindowWasShownInCurrentSession = true;
    if (FtueLogController* ftue = FtueLogController::Instance())
        ftue->TryLogFtueAction(_currentMainBankItem && _currentMainBankItem->id == CUSTOMIZE_OFFER_BANK_ID
                                   ? FtuePlace::ShowCustomizeOffer
                                   : FtuePlace::None);
}

void BaseSpecialOfferController::TrySetShowedInRemindSequence()
{
    if (!IsGoingToShowInRemindSequence)
        return;
    // Clearing the flag brings back the once-a-session rule for this offer.
    IsGoingToShowInRemindSequence = false;
    ShowedInRemindSequence = true;
}

void BaseSpecialOfferController::OnSpecialOfferWindowClosed()
{
    if (_data)
        _data->windowShowed = true;
}

void BaseSpecialOfferController::StartCurrentBundlePreloading(std::function<void()> onDone)
{
    // The factory argument is dropped and may have been null, so onDone alone does not prove that
    // the package loaded; IsReadyToShow tells.
    LoadCurrentAssetFactory([onDone = std::move(onDone)](const FactoryPtr&) {
        if (onDone)
            onDone();
    });
}

void BaseSpecialOfferController::LoadCurrentAssetFactory(std::function<void(FactoryPtr)> onDone)
{
    // _mainFactoryGot is set before the atlases are preloaded, so a factory handed out here may
    // still lack them.
    if (_mainFactoryGot && _factory) {
        if (onDone)
            onDone(_factory);
        return;
    }
    if (_mainFactoryGetInProcess)
        return;
    _mainFactoryGetInProcess = true;
    const Core::BundleLibItem* bundle = _currentMainBankItem ? _currentMainBankItem->Bundle() : nullptr;
    if (!bundle) {
        Core::Debug::LogError(std::string("Offer type: ") + TypeName(_type) + " - bundle is null! Offer will not show. Bank id: "
                              + std::to_string(_currentMainBankItem ? _currentMainBankItem->id : 0));
        return;
    }
    // Dropped before the request, so IsReadyToShow cannot judge the new item by the old package.
    _factory = nullptr;
    FactoryPtr factory = GetAssetFactory(*bundle, true);
    // Checked again because the request runs outside code, which may have disposed this controller
    // meanwhile.
    if (_isDisposed)
        return;
    _factory = factory;
    if (!factory) {
        // Cleared so that a later call can try again; onDone learns of the failure through the
        // null factory.
        _mainFactoryGetInProcess = false;
        if (onDone)
            onDone(nullptr);
        return;
    }
    const std::weak_ptr<char> alive = _alive;
    // Weak: the factory keeps its callbacks, which must not keep the factory.
    const std::weak_ptr<Core::IAssetFactory> weakFactory = factory;
    factory->HandleOnBundleReady([this, alive, weakFactory, onDone] {
        const FactoryPtr ready = weakFactory.lock();
        // The alive test stands first: once the controller is destroyed, reading _isDisposed would
        // touch freed memory.
        if (alive.expired() || _isDisposed || !ready)
            return;
        _mainFactoryGetInProcess = false;
        // Marked before the preload starts, so the bundle counts as obtained while its atlases are
        // still loading.
        _mainFactoryGot = true;
        ready->PreloadAllAtlases([this, alive, weakFactory, onDone] {
            const FactoryPtr preloaded = weakFactory.lock();
            if (alive.expired() || _isDisposed || !preloaded)
                return;
            _mainFactoryPreloaded = true;
            if (onDone)
                onDone(preloaded);
        });
    });
    factory->HandleOnBundleError([this, alive] {
        if (alive.expired() || _isDisposed)
            return;
        // Allows a new load after a failed one; _mainFactoryGot was not set, so the next call asks
        // for the factory again.
        _mainFactoryGetInProcess = false;
    });
    // Raised for each load that obtained a factory, after both handlers are registered; it does
    // not mean the package is ready.
    NewOfferActivatedEvent.Raise();
}

void BaseSpecialOfferController::RecordPurchase(const BankLibItem& item, std::int32_t timeStamp)
{
    if (_data) {
        // The item bought may differ from the one on show, so it becomes the current item, and its
        // own purchase cooldown and day count apply from here on.
        _data->bankId = item.id;
        SetCurrentMainBankItem(&item);
        const std::int32_t bought
            = SpecialOfferItem::ChangeItemBuyOrShowCount(_data->boughtBankItems, item.id, CounterType::Buy, 1, true);
        // The total returned by the first count is passed on as the full buy count, so the order
        // of the two calls matters.
        SpecialOfferItem::ChangeItemFullBuyCount(_data->boughtBankItems, item.id, bought, false);
        _data->beginBuyTime = timeStamp;
    }
    // Saved before the manager updates, so the purchase is handed over for saving before Update
    // can act on the offer.
    SaveState();
    UpdateManager();
}

void BaseSpecialOfferController::SaveState()
{
    if (_manager)
        _manager->SaveState();
}

void BaseSpecialOfferController::UpdateManager()
{
    if (_manager)
        _manager->Update();
}

} // namespace Norvellan::Game
