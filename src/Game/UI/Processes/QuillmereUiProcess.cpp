/*
 * Builds the series of steps run over the location and implements many of them: the pending
 * purchase, rewards, the daily bonus and the events' windows, with other processes nested in
 * between. The constructor fixes the order. A step looks up the player, controllers and window
 * manager when it runs, tests whether it is due, and either passes onDone on or calls it at once,
 * since the series waits for that callback. Many steps also set the location's shown flag. Delayed
 * openings go through AfterWindowDelay, which drops them once the chain is killed.
 */
#include "Game/UI/Processes/QuillmereUiProcess.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Core/Log.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/App.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DailyLibrary.h"
#include "Game/Library/Catalogues/RewardLibrary.h"
#include "Game/Library/Core/AudienceMatch.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/DailyLibItem.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/QuestReminderIcoController.h"
#include "Game/UI/Presenters/SpecialOffersPresenter.h"
#include "Game/UI/Processes/BattlePassProcess.h"
#include "Game/UI/Processes/HardcoreProcess.h"
#include "Game/UI/Processes/HiverProcess.h"
#include "Game/UI/Processes/HoneyRacingProcess.h"
#include "Game/UI/Processes/SpecialOffersProcess.h"
#include "Game/UI/Processes/UnclaimedRewardsProcess.h"
#include "Game/Windows/GameWindowManager.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// Asked both while the chain is built and while its steps run, so the two answers can differ.
bool QuillmereUiOnline() { return Core::InternetChecker::IsConnectionAvailable(); }

EventsController* QuillmereUiEvents()
{
    // The player keeps ownership; steps fetch this pointer again instead of holding it across a
    // delay or a window.
    Player* player = Player::Instance();
    return player ? player->EventsController.get() : nullptr;
}

bool QuillmereUiTutorialPlaying()
{
    const TutorialController* tutorial = TutorialController::instance();
    return tutorial && tutorial->IsTutorialPlaying();
}

// The location's shown flag: a step opened its window.
void QuillmereUiMarkShown()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->ShowedSomeWindowInQuillmereScene = true;
}

bool QuillmereUiSpecialOffersForbidden()
{
    // Without the game UI nothing is forbidden.
    const GameUIController* ui = GameUIController::Instance();
    return ui && ui->SpecialOfferShowIsForbidden;
}

void QuillmereUiDone(const Core::Process::DoneCallback& onDone)
{
    // Calling an empty std::function throws std::bad_function_call, so steps end through this test
    // instead of calling onDone directly.
    if (onDone)
        onDone();
}

// The event controller of the player's events; none without them.
template <typename TEvent>
TEvent* QuillmereUiEvent(TEvent* (EventsController::*event)() const)
{
    // The argument is a pointer to one of the const getters, from which TEvent is deduced, so
    // &EventsController::LuckyCoupon gives that getter's controller type without a cast.
    const EventsController* events = QuillmereUiEvents();
    return events ? (events->*event)() : nullptr;
}

// A due step opens its window (the location's flag set) with the window
// manager, which exists then; another ends at once.
void QuillmereUiOpenIf(bool due, Core::Process::DoneCallback onDone,
                       const std::function<void(GameWindowManager&, Core::Process::DoneCallback)>& open)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    // The caller has already worked out due, including its own null tests. A due step without a
    // window manager also ends here, with the shown flag untouched.
    if (!due || !windows) {
        QuillmereUiDone(onDone);
        return;
    }
    // Set before open runs, so whatever the opening itself calls already sees the flag.
    QuillmereUiMarkShown();
    open(*windows, std::move(onDone));
}

// onDone after the event's once-only marker is saved, when the window has closed.
template <typename TEvent>
Core::Process::DoneCallback QuillmereUiMarkOnClose(TEvent* (EventsController::*event)() const,
                                                   Core::Process::DoneCallback onDone)
{
    // Holds the getter rather than the controller, so the event is looked up when the window
    // closes. If it is gone by then the marker is skipped, but onDone still runs and the chain
    // goes on.
    return [event, onDone = std::move(onDone)] {
        if (TEvent* current = QuillmereUiEvent(event))
            current->SaveShowedEventWindow();
        QuillmereUiDone(onDone);
    };
}

// The reward kinds that have a chain of their own or none.
bool QuillmereUiIsChainReward(const std::string& type)
{
    // The comparison is by content, std::string against C string. A type outside these four gives
    // true, so a reward kind added later is shown by this chain unless it is listed here.
    static constexpr std::array<const char*, 4> notInChain{
        RewardLibItem::ConstWindowType::RETURN, RewardLibItem::ConstWindowType::IDFA,
        RewardLibItem::ConstWindowType::IDFA_ACCEPT, RewardLibItem::ConstWindowType::IDFA_REFUSED};
    return std::none_of(notInChain.begin(), notInChain.end(), [&type](const char* other) { return type == other; });
}

} // namespace

// Only queues steps and shows nothing. The order of the calls is the order of the steps. Two tests
// are made now rather than when a step runs, for the offers' presenter and for the connection, and
// their results fix the list for the life of this chain.
QuillmereUiProcess::QuillmereUiProcess() : SerialProcess(false, std::string())
{
    // Wraps a member function as an async action. The raw this is captured, so the action must not
    // be run after the process is gone.
    auto step = [this](void (QuillmereUiProcess::*method)(DoneCallback)) {
        AddAsyncAction([this, method](DoneCallback onDone) { (this->*method)(std::move(onDone)); });
    };
    // For steps that belong to the overlay manager: it is looked up when the step runs, and a
    // missing one ends the step rather than stalling the series.
    auto overlays = [this](void (OverlayManager::*method)(const OverlayManager::Done&)) {
        AddAsyncAction([method](DoneCallback onDone) {
            GameUIController* ui = GameUIController::Instance();
            if (ui && ui->HasOverlayManager())
                (ui->OverlayManager().*method)(onDone);
            else
                QuillmereUiDone(onDone);
        });
    };
    // First in the series, so goods already paid for are handled before the other steps open their
    // windows.
    step(&QuillmereUiProcess::TryGivePendingPurchase);
    overlays(&OverlayManager::TryShowPendingBattlePassDrops);
    overlays(&OverlayManager::TryShowReturnRewardOverlay);
    // Here the presenter is tested when the step runs. StillRunning() goes along with onDone, so
    // the presenter can tell whether the chain has been killed in the meantime.
    AddAsyncAction([this](DoneCallback onDone) {
        GameUIController* ui = GameUIController::Instance();
        if (ui && ui->HasSpecialOffersPresenter())
            ui->SpecialOffersPresenter().TryShowSubscriptionWindow(std::move(onDone), StillRunning());
        else
            QuillmereUiDone(onDone);
    });
    // The chain takes ownership of a nested process, which stands in the series as one item with
    // steps of its own.
    AddItem(std::make_unique<UnclaimedRewardsProcess>());
    step(&QuillmereUiProcess::TryShowLuckyCouponStartWindow);
    step(&QuillmereUiProcess::TryShowDoubleKeysStartWindow);
    AddItem(std::make_unique<HoneyRacingProcess>());
    AddItem(std::make_unique<BattlePassProcess>());
    // After the race's points and the pass's tickets of the won level, whose
    // overlays and unqueued windows would otherwise lie over the popup.
    AddAsyncAction([](DoneCallback onDone) {
        if (QuestReminderIcoController* quests = QuestReminderIcoController::Instance())
            quests->TryShowPopupAfterWonLevel(std::move(onDone));
        else
            QuillmereUiDone(onDone);
    });
    step(&QuillmereUiProcess::TryShowStainedGlassFinishWindow);
    step(&QuillmereUiProcess::TryShowTrafficWindow);
    AddAsyncAction([](DoneCallback onDone) {
        if (GameWindowManager* windows = GameWindowManager::Instance())
            windows->OpenRateUsWindowByType(std::move(onDone));
        else
            QuillmereUiDone(onDone);
    });
    step(&QuillmereUiProcess::TryShowLivesForAdsWindow);
    step(&QuillmereUiProcess::TryShowReward);
    step(&QuillmereUiProcess::TryShowRateUsReward);
    step(&QuillmereUiProcess::TryShowNoLivesWindow);
    step(&QuillmereUiProcess::TryShowDailyBonus);
    step(&QuillmereUiProcess::TryShowMysteryCaseStartEventWindow);
    step(&QuillmereUiProcess::TryShowWinstreakGardenWindow);
    step(&QuillmereUiProcess::TryShowSeasonEventInfoWindow);
    step(&QuillmereUiProcess::TryShowEventShopWindow);
    // Without the game UI there is no presenter to show offers through.
    if (GameUIController* ui = GameUIController::Instance(); ui && ui->HasSpecialOffersPresenter())
        AddItem(std::make_unique<SpecialOffersProcess>(ui->SpecialOffersPresenter()));
    step(&QuillmereUiProcess::TryShowPaintWindow);
    step(&QuillmereUiProcess::TryShowStainedGlassWindow);
    AddItem(std::make_unique<HiverProcess>());
    // A chain built offline has no package prize, even if the connection comes back.
    if (QuillmereUiOnline())
        step(&QuillmereUiProcess::TryShowPackagePrizeWindow);
    step(&QuillmereUiProcess::TryShowRewardedVideoWindow);
    step(&QuillmereUiProcess::TryShowJackpotEventWindow);
    AddItem(std::make_unique<HardcoreProcess>());
}

QuillmereUiProcess::~QuillmereUiProcess()
{
    // AfterWindowDelay adds entries and does not take them out when they fire, so some of those
    // killed here may have run already.
    for (const Engine::SequencePtr& delay : _delays)
        if (delay)
            delay->Kill();
}

void QuillmereUiProcess::AfterWindowDelay(std::function<void()> action)
{
    // The running test is taken now and asked when the delay fires: a chain killed in between
    // drops the action together with any onDone inside it. The sequence is stored so that the
    // destructor can kill it.
    _delays.push_back(Engine::Tweens::DelayedCall(WINDOW_DELAY, [running = StillRunning(), action = std::move(action)] {
        if (running())
            action();
    }));
}

// ---- step 1

void QuillmereUiProcess::TryGivePendingPurchase(DoneCallback onDone)
{
    // Works in three stages: check that the store and the save both hold a pending payment and
    // name the same product, copy the plain values needed later, then open the restore window with
    // two callbacks, one to settle the purchase and one to end the step.
    Core::Debug::Log("TryGivePendingPurchase");
    Player* player = Player::Instance();
    PlayerData* data = player ? player->GetData() : nullptr;
    App* app = App::Instance();
    Core::PurchasingService* purchasing = app ? app->PurchasingService() : nullptr;
    GameWindowManager* windows = GameWindowManager::Instance();
    // The tests run left to right: the product information is dereferenced only after its own null
    // test, so the token's test must stay last.
    if (!QuillmereUiOnline() || !data || !purchasing || !windows || !purchasing->GetPendingPayment()
        || !purchasing->PendingProductInfo() || purchasing->PendingProductInfo()->PurchaseToken.empty()) {
        QuillmereUiDone(onDone);
        return;
    }
    const std::optional<Core::PendingPayment> payment = data->billing.pendingPayment;
    BankLibrary* bank = BankLibrary::Instance();
    // No saved payment, a bank id of 0 or no bank library all give null here; the step then ends
    // and the payment stays as it was. Past that test payment needs no check of its own, since
    // bankItem can be set only if payment held a value.
    const BankLibItem* bankItem = payment && payment->bankId != 0 && bank ? bank->GetItem(payment->bankId) : nullptr;
    if (!bankItem) {
        QuillmereUiDone(onDone);
        return;
    }
    // The store's pending product must be the saved payment's, or the
    // wrong purchase would be given and finished.
    const std::string& pendingStoreId = purchasing->PendingProductInfo()->StoreId;
    if (pendingStoreId != payment->storeId) {
        Engine::Log::Warning("TryGivePendingPurchase: the store's pending product " + pendingStoreId
                                + " is not the saved payment's " + payment->storeId + "; left for later");
        QuillmereUiDone(onDone);
        return;
    }
    if (bankItem->drop.empty()) {
        const auto type = static_cast<BankType>(bankItem->type);
        if (type != BankType::BattlePass && type != BankType::BattlePassStage && type != BankType::BattlePassShortStage)
            Core::Debug::LogError("TryGivePendingPurchase: smth wrong with bankItem drop id: "
                                  + std::to_string(bankItem->id));
        purchasing->FinishPendingPurchase(payment->storeId);
    }
    // The settle callback can run after this method has returned, when the local payment is gone
    // and the item's pointer may no longer be good. It therefore captures copies of these values
    // and looks the item up again by id.
    const std::int32_t bankId = bankItem->id;
    const double price = bankItem->price;
    const double priceTargeting = bankItem->priceTargeting;
    const std::string storeId = payment->storeId;
    // The purchase is settled as its goods are credited, not once their
    // overlay has closed: a restart while it shows would leave the payment
    // pending and give the goods again.
    auto settle = [bankId, price, priceTargeting, storeId] {
        // Without a player nothing below runs: the purchase is neither finished nor cleared, so it
        // stays pending.
        Player* current = Player::Instance();
        if (!current)
            return;
        BillingData::BillingItem item;
        item.timestamp = Core::TimeUtil::GetTimestamp();
        item.platform = OperatingSystem::ExternalPlatformName();
        item.bankId = bankId;
        item.price = price;
        item.priceTargeting = priceTargeting;
        current->AddBilling(item);
        Core::Debug::Log("TryGivePendingPurchase: bank item " + std::to_string(bankId) + " restored at "
                         + RESTORE_PLACE);
        App* root = App::Instance();
        Core::PurchasingService* service = root ? root->PurchasingService() : nullptr;
        // The store's report only when it is this payment's.
        Core::PurchasedProductInfo productInfo;
        // If the service now holds another payment, productInfo keeps its default values and the
        // bank event is logged with those, not with the other purchase's details.
        if (service && service->GetPendingPayment() && service->GetPendingPayment()->bankId == bankId
            && service->PendingProductInfo())
            productInfo = *service->PendingProductInfo();
        BankLibrary* bank = BankLibrary::Instance();
        GameAnalyticsController::LogBankEvent(RESTORE_PLACE, productInfo, bank ? bank->GetItem(bankId) : nullptr, "");
        BankBuyLevelData bought(RESTORE_PLACE, bankId);
        GameAnalyticsController::LogEvent(bought);
        // The report above uses a copy of the product information taken before this call, so it
        // does not depend on what finishing does to the service's pending record. The player's own
        // record is cleared next and saved last.
        if (service)
            service->FinishPendingPurchase(storeId);
        current->ClearPendingPayment(bankId);
        // The store is told: the save must hold the goods and the payment
        // settled before a crash can lose them.
        current->ForcedSave();
    };
    // The two callbacks must stay apart: the first only ends the step, while settle does the
    // bookkeeping and has no part in moving the chain on.
    windows->OpenRestorePurchaseWindow(
        *bankItem, [onDone] { QuillmereUiDone(onDone); }, true, "", std::move(settle));
}

// ---- the events' start windows

void QuillmereUiProcess::TryShowLuckyCouponStartWindow(DoneCallback onDone)
{
    // The order inside the condition matters: EventSaveItem() is dereferenced without a null test,
    // and only after the controller exists and says it is ready to show. The double keys step
    // below relies on the same order.
    const LuckyCouponEventController* coupon = QuillmereUiEvent(&EventsController::LuckyCoupon);
    QuillmereUiOpenIf(QuillmereUiOnline() && coupon && coupon->IsReadyToShow()
                          && coupon->EventSaveItem()->IsActiveState() && coupon->NeedToShowStartWindow(),
                      std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenLuckyCouponStartWindow(true, std::move(done));
                      });
}

void QuillmereUiProcess::TryShowDoubleKeysStartWindow(DoneCallback onDone)
{
    const DoubleKeysEventController* keys = QuillmereUiEvent(&EventsController::DoubleKeys);
    QuillmereUiOpenIf(QuillmereUiOnline() && keys && keys->IsReadyToShow() && keys->EventSaveItem()->IsActiveState()
                          && keys->NeedToShowStartWindow(),
                      std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenDoubleKeysStartWindow(true, std::move(done));
                      });
}

void QuillmereUiProcess::TryShowStainedGlassFinishWindow(DoneCallback onDone)
{
    EventsController* events = QuillmereUiEvents();
    StainedGlassEventController* glass = events ? events->StainedGlass() : nullptr;
    GameWindowManager* windows = GameWindowManager::Instance();
    if (glass && windows && glass->IsReadyToShow()) {
        // A finished event does not reach the time-expired branch, even when its finished window
        // is no longer needed. A branch that opens a window hands onDone over and returns; every
        // other case falls through to the single call at the end.
        if (glass->IsFinished()) {
            if (glass->NeedToShowFinishedWindow()) {
                // Saved before the window opens, so a game closed while it shows has already
                // recorded it. The time-expired branch does the same.
                glass->SaveWindowFinished();
                QuillmereUiMarkShown();
                windows->ShowStainedGlassFinishWindow(true, std::move(onDone));
                return;
            }
        } else if (glass->IsTimeExpired() && glass->NeedToShowCompleteWindow()) {
            glass->SaveWindowComplete();
            QuillmereUiMarkShown();
            windows->OpenStainedGlassCompleteWindow(true, std::move(onDone));
            return;
        }
    }
    QuillmereUiDone(onDone);
}

void QuillmereUiProcess::TryShowTrafficWindow(DoneCallback onDone)
{
    Player* player = Player::Instance();
    const TrafficController* traffic = player ? player->Traffic.get() : nullptr;
    GameWindowManager* windows = GameWindowManager::Instance();
    // Nothing here marks the window as shown, so it is due on each run until the gift has been
    // received.
    if (traffic && windows && traffic->ReadyToShow() && !traffic->IsGiftReceived()) {
        windows->OpenTraffictWindow(true, std::move(onDone));
        return;
    }
    QuillmereUiDone(onDone);
}

// ---- lives

void QuillmereUiProcess::TryShowLivesForAdsWindow(DoneCallback onDone)
{
    Player* player = Player::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const BaseScene* previous = SceneController::PreviousScene();
    // The null tests come first because the later ones dereference those pointers. The window is
    // due only if the last level was failed, the previous scene was Match3, an ad can be shown and
    // the lives are at or below the trigger: with a trigger of 1, a count of 0 or 1 passes and 2
    // ends the step.
    if (!player || !player->Levels || !player->Ads || !player->Lives || !windows || !client
        || !client->livesForAdsOnFail || QuillmereUiTutorialPlaying() || !player->Levels->IsLastLevelFailed()
        || !previous || previous->SceneName() != "Match3" || !player->Ads->CanShowAds(EAdsPlace::FailLives, true).IsAvailable()
        || !player->Ads->CanShowFailLivesWindow() || player->Lives->Count() > client->livesForAdsOnFail->trigger) {
        QuillmereUiDone(onDone);
        return;
    }
    // The ads controller is told before the window opens, so this counts whatever the player then
    // does in it.
    player->Ads->OnShowFailLivesWindow();
    QuillmereUiMarkShown();
    windows->OpenLivesBuyForAdsWindow(std::move(onDone), true);
}

void QuillmereUiProcess::TryShowNoLivesWindow(DoneCallback onDone)
{
    Player* player = Player::Instance();
    const GameUIController* ui = GameUIController::Instance();
    // Both pointers are tested first in the same expression, and the window manager is tested
    // inside QuillmereUiOpenIf. The window is for a player who cannot start a level while the UI
    // is in its level state and no tutorial plays.
    QuillmereUiOpenIf(player && ui && !QuillmereUiTutorialPlaying() && !player->CanStartLevel()
                          && ui->UIState() == GameUIController::EUIState::level,
                      std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenLivesBuyWindow(std::move(done), true);
                      });
}

// ---- rewards

void QuillmereUiProcess::TryShowReward(DoneCallback onDone)
{
    Player* player = Player::Instance();
    PlayerData* data = player ? player->GetData() : nullptr;
    RewardLibrary* library = RewardLibrary::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!QuillmereUiOnline() || !data || !windows || !windows->HasPending("RewardWindow") || !library
        || library->ItemCount() == 0) {
        QuillmereUiDone(onDone);
        return;
    }
    // Ids are collected, not item pointers: the letters open after a delay, when each item is
    // looked up again and may be missing.
    std::vector<std::int32_t> qualifying;
    for (RewardLibItem* item : library->EnumerateItems()) {
        // The record lists the ids of rewards already claimed; one found there is left out.
        const bool claimed = std::find(data->rewards.begin(), data->rewards.end(), item->id) != data->rewards.end();
        if (!claimed && QuillmereUiIsChainReward(item->type) && RecordAudienceMatch(*item))
            qualifying.push_back(item->id);
    }
    if (qualifying.empty()) {
        QuillmereUiDone(onDone);
        return;
    }
    const auto count = static_cast<int>(qualifying.size());
    // Shared by pointer because each std::function copies its captures: with a plain int every
    // copy of onClose would count on its own and the total would not be reached.
    auto closed = std::make_shared<int>(0);
    auto done = std::make_shared<DoneCallback>(std::move(onDone));
    auto onClose = [closed, done, count] {
        // Counts one letter closed or given up. With three rewards the first two calls reach 1 and
        // 2 and return; the third reaches 3 and runs onDone. A further call would find the
        // callback emptied and stop.
        if (++*closed < count || !*done)
            return;
        // Moved out and cleared before the call, so that onDone cannot run twice even if it leads
        // back here.
        DoneCallback callback = std::move(*done);
        *done = nullptr;
        callback();
    };
    // The loop starts all the delays at once and with the same length, so the letters are
    // requested together, not each after the one before has closed.
    for (const std::int32_t id : qualifying)
        AfterWindowDelay([id, onClose] {
            Player* current = Player::Instance();
            PlayerData* record = current ? current->GetData() : nullptr;
            RewardLibrary* rewards = RewardLibrary::Instance();
            const RewardLibItem* item = rewards ? rewards->GetItem(id) : nullptr;
            GameWindowManager* opener = GameWindowManager::Instance();
            // A reward that cannot be shown still counts as closed; otherwise the total would stay
            // short and the chain would wait forever.
            if (!record || !item || !opener) {
                onClose();
                return;
            }
            QuillmereUiMarkShown();
            // Claimed once its letter has closed (given, or a group letter
            // declined): a game closed over the letter offers it again.
            opener->OpenRewardWindow(*item, true, [id, onClose] {
                Player* owner = Player::Instance();
                PlayerData* claimed = owner ? owner->GetData() : nullptr;
                std::vector<std::int32_t>* rewards = claimed ? &claimed->rewards : nullptr;
                // Searched again on closing, so an id recorded while the letter was open is not
                // stored twice, and without a change nothing is saved.
                if (rewards && std::find(rewards->begin(), rewards->end(), id) == rewards->end()) {
                    rewards->push_back(id);
                    owner->SaveData();
                }
                // Outside the test above, so the letter counts even when there is no player record
                // or the id is already in it.
                onClose();
            });
        });
}

void QuillmereUiProcess::TryShowRateUsReward(DoneCallback onDone)
{
    Player* player = Player::Instance();
    // The controller takes onDone over and ends the step itself; without a due reward the step
    // ends below.
    if (RateUsController* rateUs = player ? player->RateUs.get() : nullptr; rateUs && rateUs->NeedShowReward()) {
        rateUs->GiveReward(std::move(onDone));
        return;
    }
    QuillmereUiDone(onDone);
}

// ---- the daily bonus

void QuillmereUiProcess::TryShowDailyBonus(DoneCallback onDone)
{
    Player* player = Player::Instance();
    DailyBonusController* bonus = player ? player->DailyBonus.get() : nullptr;
    const GameWindowManager* windows = GameWindowManager::Instance();
    // Forbidding special offers also stops the daily bonus.
    if (QuillmereUiSpecialOffersForbidden() || !bonus || !windows || !windows->HasPending("DailyBonusWindow")
        || !bonus->IsReadyToShow() || !bonus->NeedShowOnStart()) {
        QuillmereUiDone(onDone);
        return;
    }
    // A current item above 0 is shown as it stands. At 0 or below the library must first supply an
    // item, which is stored in the controller before the bonus is shown; with no library or no
    // matching item the step ends.
    if (bonus->CurrentLibItem() > 0) {
        ShowDailyBonus(std::move(onDone));
        return;
    }
    const DailyLibrary* library = DailyLibrary::Instance();
    if (const DailyLibItem* item = library ? library->GetHighPriorityItemWithTargeting() : nullptr) {
        bonus->UpdateDailyBonusData(*item);
        ShowDailyBonus(std::move(onDone));
        return;
    }
    QuillmereUiDone(onDone);
}

void QuillmereUiProcess::ShowDailyBonus(DoneCallback onDone)
{
    Player* player = Player::Instance();
    DailyBonusController* bonus = player ? player->DailyBonus.get() : nullptr;
    if (!bonus) {
        QuillmereUiDone(onDone);
        return;
    }
    // The answer arrives through a callback and a delay follows it, so onDone is carried through
    // both lambdas. The location, windows and player are looked up again at the end, because they
    // may have changed since the step began.
    bonus->IsAvailable([this, onDone = std::move(onDone)](bool available) {
        if (!available) {
            QuillmereUiDone(onDone);
            return;
        }
        QuillmereUiMarkShown();
        AfterWindowDelay([onDone] {
            const LocationScene* location = SceneController::CurrentLocation();
            GameWindowManager* windows = GameWindowManager::Instance();
            Player* current = Player::Instance();
            // The location must be idle when the delay ends, not when the step began: a state
            // entered during the wait cancels the window.
            if (!location || location->GetCurrentState() != LocationScene::IDLE_STATE || !windows || !current
                || !current->DailyBonus) {
                // Nothing else would end the step: the chain goes on without the bonus.
                Engine::Log::Warning(std::string("TryShowDailyBonus: ")
                                        + (location ? "the location is in " + location->GetCurrentState()
                                                    : std::string("there is no location"))
                                        + ", no daily bonus window");
                QuillmereUiDone(onDone);
                return;
            }
            // Marked only after those tests and just before opening, so a bonus skipped above is
            // not counted as shown.
            current->DailyBonus->SetShowed();
            windows->OpenDailyBonusWindow(true, onDone);
        });
    });
}

// ---- the events' windows

void QuillmereUiProcess::TryShowMysteryCaseStartEventWindow(DoneCallback onDone)
{
    const MysteryCaseEventController* mysteryCase = QuillmereUiEvent(&EventsController::MysteryCaseEvent);
    // The forbidden flag is tested first, so while it is set the event is not asked at all. A free
    // attempt must also be available, not just an unseen window.
    QuillmereUiOpenIf(!QuillmereUiSpecialOffersForbidden() && mysteryCase && mysteryCase->IsReadyToShow()
                          && mysteryCase->FreeAttemptIsAvailable() && mysteryCase->NeedToShowEventWindow(),
                      std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
                          // The marker is saved when the window closes, not now, so a game ended
                          // with the window open leaves it unsaved.
                          windows.OpenMysteryCaseStartEventWindow(
                              true, QuillmereUiMarkOnClose(&EventsController::MysteryCaseEvent, std::move(done)));
                      });
}

void QuillmereUiProcess::TryShowWinstreakGardenWindow(DoneCallback onDone)
{
    const WinstreakGardenEventController* garden = QuillmereUiEvent(&EventsController::WinstreakGardenEvent);
    QuillmereUiOpenIf(!QuillmereUiSpecialOffersForbidden() && garden && garden->IsReadyToShow()
                          && !garden->ShowedFirstTime(),
                      std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenWinstreakGardenWindow(true, std::move(done));
                          // Marked right after the opening call, not on closing. The controller is
                          // looked up again because this lambda captures nothing and the pointer
                          // above is const.
                          if (WinstreakGardenEventController* shown = QuillmereUiEvent(&EventsController::WinstreakGardenEvent))
                              shown->SetShowedFirstTime(true);
                      });
}

void QuillmereUiProcess::TryShowSeasonEventInfoWindow(DoneCallback onDone)
{
    Player* player = Player::Instance();
    SeasonEventController* season = player ? player->SeasonEvent() : nullptr;
    GameWindowManager* windows = GameWindowManager::Instance();
    if (QuillmereUiSpecialOffersForbidden() || !season || !windows || !season->IsReadyToShow()) {
        QuillmereUiDone(onDone);
        return;
    }
    // The next frame, with the event as it is then.
    auto nextFrame = [onDone](void (SeasonEventController::*play)(std::function<void()>)) {
        // onDone is held by copy, because nextFrame is itself copied into the information window's
        // callback and used after this method has returned. If the season is gone a frame later,
        // the step still ends.
        Core::Juggler::InvokeAfterWaitFrame(
            [onDone, play] {
                Player* current = Player::Instance();
                if (SeasonEventController* event = current ? current->SeasonEvent() : nullptr)
                    (event->*play)(onDone);
                else
                    QuillmereUiDone(onDone);
            },
            1);
    };
    // Tested before the first launch, so a season that has run out gets its end cutscenes even if
    // its information window was not shown. The same marker guards the complete cutscenes below,
    // so while it stays set neither kind is started.
    if (season->IsTimeExpired() && !season->IsShownCompleteCutscenes()) {
        // Set before the frame's wait, so another run of the step in between does not start the
        // cutscenes again.
        season->SetShownCompleteCutsceneIsTrue();
        nextFrame(&SeasonEventController::TryShowEndCutscenes);
        return;
    }
    // After the first launch only one thing is left to show, the cutscenes for having bought all
    // the decors; in any other case the step ends without the information window.
    if (season->IsNotFirstLaunch()) {
        if (season->IsAllDecorsBought() && !season->IsShownCompleteCutscenes()) {
            season->SetShownCompleteCutsceneIsTrue();
            nextFrame(&SeasonEventController::TryShowCompleteCutscenes);
            return;
        }
        QuillmereUiDone(onDone);
        return;
    }
    QuillmereUiMarkShown();
    // Three links follow one another: the window closes, the launch is recorded, and a frame later
    // the before-cutscenes play and receive onDone. Recording on closing means a game ended over
    // the window has not recorded it.
    windows->OpenSeasonEventInfoWindow(true, [nextFrame] {
        Player* current = Player::Instance();
        if (SeasonEventController* event = current ? current->SeasonEvent() : nullptr)
            event->SetFirstLaunchIsTrue();
        nextFrame(&SeasonEventController::TryShowBeforeCutscenes);
    });
}

void QuillmereUiProcess::TryShowEventShopWindow(DoneCallback onDone)
{
    Player* player = Player::Instance();
    SeasonEventController* season = player ? player->SeasonEvent() : nullptr;
    const bool due = season && season->CanShowOnStartWindow();
    if (due)
        season->OnStartWindowShowed = true;
    QuillmereUiOpenIf(due, std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
        windows.OpenEventShopWindow(true, std::move(done));
    });
}

void QuillmereUiProcess::TryShowPaintWindow(DoneCallback onDone)
{
    const PaintsEventController* paints = QuillmereUiEvent(&EventsController::PaintsEvent);
    // Due only while the saved show time is 0; any other value ends the step. This step does not
    // write that time itself. The save item is read only after the ready test, as in the start
    // windows.
    QuillmereUiOpenIf(QuillmereUiOnline() && paints && paints->IsReadyToShow()
                          && paints->EventSaveItem()->LastWindowShowTime() == 0
                          && paints->EventSaveItem()->IsActiveState(),
                      std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenPaintsWindow(true, std::move(done));
                      });
}

void QuillmereUiProcess::TryShowStainedGlassWindow(DoneCallback onDone)
{
    const StainedGlassEventController* glass = QuillmereUiEvent(&EventsController::StainedGlass);
    // The same tests as for the paints window but without the connection, so this one can open
    // offline.
    QuillmereUiOpenIf(glass && glass->IsReadyToShow() && glass->EventSaveItem()->LastWindowShowTime() == 0
                          && glass->EventSaveItem()->IsActiveState(),
                      std::move(onDone), [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenStainedGlassEventInfoWindow(true, std::move(done));
                      });
}

void QuillmereUiProcess::TryShowPackagePrizeWindow(DoneCallback onDone)
{
    Player* player = Player::Instance();
    PackagePrizeController* prize = player ? player->PackagePrize.get() : nullptr;
    // The connection is not tested again here: the constructor did that when it decided whether to
    // queue this step.
    if (!prize) {
        QuillmereUiDone(onDone);
        return;
    }
    // Without a location the prize would never call back.
    if (!SceneController::CurrentLocation()) {
        Engine::Log::Warning("TryShowPackagePrizeWindow: there is no location, no package prize");
        QuillmereUiDone(onDone);
        return;
    }
    // From here the controller opens its own window and ends the step, so this method neither uses
    // the window manager nor sets the shown flag.
    prize->MoveAndShowWindow(std::move(onDone));
}

void QuillmereUiProcess::TryShowRewardedVideoWindow(DoneCallback onDone)
{
    const RewardedVideoController* video = QuillmereUiEvent(&EventsController::RewardedVideo);
    // Needs neither a connection nor special offers to be allowed, unlike some steps above. The
    // marker is saved on closing.
    QuillmereUiOpenIf(video && video->IsReadyToShow() && video->NeedToShowEventWindow(), std::move(onDone),
                      [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenRewardedVideoWindow(
                              true, QuillmereUiMarkOnClose(&EventsController::RewardedVideo, std::move(done)));
                      });
}

void QuillmereUiProcess::TryShowJackpotEventWindow(DoneCallback onDone)
{
    const JackpotEventController* jackpot = QuillmereUiEvent(&EventsController::JackpotEvent);
    // Follows the same path as the rewarded video step: the window opens with a callback that
    // looks the event up again, saves its marker and then ends the step.
    QuillmereUiOpenIf(jackpot && jackpot->IsReadyToShow() && jackpot->NeedToShowEventWindow(), std::move(onDone),
                      [](GameWindowManager& windows, DoneCallback done) {
                          windows.OpenJackpotEventWindow(
                              true, QuillmereUiMarkOnClose(&EventsController::JackpotEvent, std::move(done)));
                      });
}

// ---- tracking permission

void QuillmereUiProcess::TryShowAskIDFAWindow(DoneCallback onDone)
{
    // Each path ends with onDone and none opens a window. The flag is set only when the client
    // settings carry no enabled reward for this, and later calls on the same process then stop at
    // the first test.
    const Player* player = Player::Instance();
    // The platform's tracking status is never "authorised" here.
    if (!player || player->IDFARequested() || _askIDFAWindowShowed) {
        QuillmereUiDone(onDone);
        return;
    }
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    if (!client || !client->idfa || !client->idfa->rewardEnabled) {
        _askIDFAWindowShowed = true;
        QuillmereUiDone(onDone);
        return;
    }
    // The system's version: no tracking prompt exists on this platform.
    const float version = 0.0f;
    char text[32];
    // With %g a value of 0.0 is written as 0, without trailing zeros. The size passed in keeps the
    // text, with its terminator, inside the buffer.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(version));
    Core::Debug::Log(std::string("AskIDFAWindowShowed floatVersionVal:") + text);
    // Tracking is asked only from version 14.5, which this platform never reaches.
    QuillmereUiDone(onDone);
}

} // namespace Norvellan::Game
