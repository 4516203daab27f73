/*
 * Carries a pass through its real-money purchases: the pass itself, a jump to a later stage, and
 * the restore of payments that complete later. A buy method checks the store, StartPurchase notes
 * what is being bought and subscribes to the store's result, and the matching OnCompleted handler
 * grants the goods, records the billing and raises events. One set of purchase fields serves both
 * kinds, so a new purchase is refused while another is under way. When a pass is let go in
 * mid-purchase, TakePurchaseWait moves that state out and ResumePurchase puts it into another
 * pass.
 */
#include "Game/Player/Controllers/BattlePass/BattlePass.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Analytics/BattlePassMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/App.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/NativeModules/Purchasing/GamePurchasingService.h"
#include "Game/Player/Controllers/BattlePass/IBattlePassWindow.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Data/SpecialOfferData.h"
#include "Game/Player/Player.h"
#include "Game/Server/PingController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace Norvellan::Game {

namespace {

const ControlClient* BattlePassControl()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

const BankLibItem* BattlePassBankItem(std::int32_t id)
{
    // Id 0 stands for "no bank item" and gives null without a lookup, as does a bank library that
    // isn't loaded.
    const BankLibrary* bank = BankLibrary::Instance();
    return bank && id != 0 ? bank->GetFirstItemById(id) : nullptr;
}

// The place of the item among the bank items of its type; -1 when absent.
int BattlePassBankPlace(const BankLibItem& item)
{
    const BankLibrary* bank = BankLibrary::Instance();
    if (!bank)
        return -1;
    // The catalogue's order carries meaning: the restore code reads place 0 as one stage bought,
    // place 1 as two, and so on. Reordering the items of a type changes what a restored payment
    // opens.
    const std::vector<BankLibItem*> sameType = bank->GetItemsByType(static_cast<BankType>(item.type));
    for (std::size_t i = 0; i < sameType.size(); ++i)
        if (sameType[i] && sameType[i]->id == item.id)
            return static_cast<int>(i);
    return -1;
}

constexpr const char* BATTLE_PASS_STAGES_PLACE = "bp_window";

std::function<int()>& BattlePassServerTimeSource()
{
    // One source shared by all passes, created on first use. While it is empty, ServerTime falls
    // back to the ping controller's clock.
    static std::function<int()> source;
    return source;
}

} // namespace

int BattlePass::ServerTime()
{
    const std::function<int()>& source = BattlePassServerTimeSource();
    return source ? source() : Server::PingController::Instance().ApproximateServerTimeSec();
}

void BattlePass::SetServerTimeSource(std::function<int()> source) { BattlePassServerTimeSource() = std::move(source); }

Core::PurchasingService* BattlePass::Purchasing()
{
    // When the app exists its answer is final, even a null one; the singleton serves only when
    // there is no app. Callers therefore test the result.
    if (const App* app = App::Instance())
        return app->PurchasingService();
    return &Core::PurchasingService::Instance();
}

const BankLibItem* BattlePass::BankLibItem() const
{
    return _libItem ? BattlePassBankItem(_libItem->priceUnlock) : nullptr;
}

const BankLibItem* BattlePass::GetBankItemForStages(int stageCount) const
{
    const std::vector<std::int32_t>* costs = _libItem ? &_libItem->costBuyingStages : nullptr;
    // A count of none or below is outside the list too: it would read before it.
    if (!costs || costs->empty() || stageCount < 1 || static_cast<std::size_t>(stageCount) > costs->size()) {
        Core::Debug::LogError("need check \xd1\x81ostBuyingStages values in lib");
        return nullptr;
    }
    // The list is ordered by number of stages, starting at one: buying 3 stages reads index 2.
    return BattlePassBankItem((*costs)[static_cast<std::size_t>(stageCount) - 1]);
}

int BattlePass::CurrentStageToShowOpenStageButton() const
{
    const ControlClient* client = BattlePassControl();
    return client ? client->shortBattlepassStageToShowOpenStageButton : 0;
}

BankType BattlePass::StageBankType() const { return BankType::BattlePassShortStage; }

bool BattlePass::CheckStoreAvailable()
{
    const Core::PurchasingService* purchasing = Purchasing();
    const bool initialized = purchasing && purchasing->IsInitialized();
    if (Core::InternetChecker::IsConnectionAvailable() && initialized)
        return true;
    // The alert depends on the store, not on the connection alone: an initialized store means the
    // connection was what failed, while an uninitialized one gets the purchasing alert even when
    // the device is offline too.
    if (GameWindowManager* windows = GameWindowManager::Instance()) {
        if (initialized)
            windows->OpenInternetAlertWindow(nullptr, true);
        else
            windows->OpenIAPAlertWindow("BattlePassWindow", nullptr, true);
    }
    return false;
}

bool BattlePass::StartPurchase(const Game::BankLibItem& item, void (BattlePass::*done)(const Core::PurchasingResult&))
{
    Core::PurchasingService* purchasing = Purchasing();
    if (!purchasing)
        return false;
    Core::Debug::LogFormat("OnBankItemBuyClick, StoreIdentifier={0}, BankLibItemId={1}", item.StoreIdentifier(),
                           item.id);
    GameBillingProduct::Builder builder;
    builder.WithBankLibItem(item);
    builder.SetType(static_cast<int>(Core::EProductType::Consumable));
    // The store id, bank id and subscription are all in place before InitiatePurchase, because a
    // result reported during that call would already be matched against _purchaseStoreId.
    _purchaseStoreId = item.StoreIdentifier();
    _purchaseBankId = item.id;
    WaitForResult(done);
    purchasing->InitiatePurchase(builder.product);
    return true;
}

void BattlePass::WaitForResult(void (BattlePass::*done)(const Core::PurchasingResult&))
{
    // The handler is kept beside the subscription so that TakePurchaseWait can pass it on. The
    // callback holds a plain this, so the subscription must end before the pass is destroyed.
    _purchaseDone = done;
    if (Core::PurchasingService* purchasing = Purchasing())
        _purchase = purchasing->OnCompleted_PurchaseProcess.Subscribe(
            [this, done](const Core::PurchasingResult& result) { (this->*done)(result); });
}

namespace {

// A report of another product belongs to another buyer; one that names no
// product (a store failing before it knew one) ends this purchase.
bool BattlePassResultIsFor(const Core::PurchasingResult& result, const std::string& purchaseStoreId)
{
    const std::string& storeId = result.ProductInfo.StoreId;
    return storeId.empty() || storeId == purchaseStoreId;
}

} // namespace

bool BattlePass::IsOwnResult(const Core::PurchasingResult& result) const
{
    return BattlePassResultIsFor(result, _purchaseStoreId);
}

std::unique_ptr<BattlePass::PurchaseWait> BattlePass::TakePurchaseWait()
{
    if (!IsPurchaseUnderWay())
        return nullptr;
    // This pass stops listening before the wait starts, so one result can't be handled by both.
    _purchase.Reset();
    auto wait = std::make_unique<PurchaseWait>();
    wait->passId = ID();
    wait->done = _purchaseDone;
    wait->storeId = _purchaseStoreId;
    wait->bankId = _purchaseBankId;
    wait->openedFromTag = _openedFromTag;
    wait->openingStage = _openingStage;
    // The library this pass reads may be gone before the answer: it is kept
    // for the pass built again, so the payment is neither lost nor read freed.
    if (Core::PurchasingService* purchasing = Purchasing())
        wait->subscription = purchasing->OnCompleted_PurchaseProcess.Subscribe(
            [kept = wait.get()](const Core::PurchasingResult& result) {
                if (!BattlePassResultIsFor(result, kept->storeId))
                    return;
                // The first matching answer ends the wait, so a later report can't replace it
                // before ResumePurchase reads it.
                kept->answer = result;
                kept->subscription.Reset();
            });
    return wait;
}

void BattlePass::ResumePurchase(PurchaseWait& wait)
{
    // The wait stops listening first; from here the answer comes either from the stored result or
    // from this pass's own subscription.
    wait.subscription.Reset();
    if (!wait.done)
        return;
    _purchaseStoreId = wait.storeId;
    _purchaseBankId = wait.bankId;
    _openedFromTag = wait.openedFromTag;
    _openingStage = wait.openingStage;
    // The stage item is looked up again by id, since a pointer taken before the library was
    // rebuilt may no longer be valid. The pass handler needs no such step, as it looks up its item
    // itself.
    if (wait.done == &BattlePass::OnCompleted_PurchaseStage)
        _stageBankLibItem = BattlePassBankItem(wait.bankId);
    // An answer that came in between is handled at once. It passes IsOwnResult because
    // _purchaseStoreId was restored above.
    if (wait.answer)
        (this->*wait.done)(*wait.answer);
    else
        WaitForResult(wait.done);
}

namespace {

// A store that holds the payment back reports it like a success; its goods
// come with the restore once the store completes it.
bool BattlePassResultIsPending(const Core::PurchasingResult& result)
{
    const Core::PurchasingService* purchasing = BattlePass::Purchasing();
    // Three things make a result pending: no failure, not a completed restore, and a product the
    // service itself lists as pending under the same store id.
    return result.FailureReason == Core::EFailureReason::None && !result.IsRestoredProcessCompleted && purchasing
           && purchasing->PendingProductInfo() && purchasing->PendingProductInfo()->StoreId == result.ProductInfo.StoreId;
}

} // namespace

void BattlePass::BuyBattlePass(const std::string& openedFromTag)
{
    if (IsPurchaseUnderWay())
        return;
    // Set only after the guard, so a second tap during a purchase doesn't change the tag that the
    // running one will log.
    _openedFromTag = openedFromTag;
    if (!CheckStoreAvailable())
        return;
    const Game::BankLibItem* item = BankLibItem();
    if (!item) {
        Core::Debug::LogErrorFormat("BattlePass::BuyBattlePass: no bank item {0} for the pass {1}",
                                    _libItem ? _libItem->priceUnlock : 0, LibId());
        return;
    }
    StartPurchase(*item, &BattlePass::OnCompleted_PurchaseProcess);
}

void BattlePass::OnCompleted_PurchaseProcess(const Core::PurchasingResult& result)
{
    if (!IsOwnResult(result))
        return;
    // Ends the subscription before anything is granted, so a further report doesn't reach this
    // handler and buy the pass twice.
    _purchase.Reset();
    const Game::BankLibItem* item = BankLibItem();
    Core::LogPurchaseFailure(result, item ? item->id : 0);
    if (result.FailureReason == Core::EFailureReason::None && !BattlePassResultIsPending(result) && item) {
        Player* player = Player::Instance();
        if (player)
            player->NotifyCompleteBilling(*item, result.ProductInfo);
        GameAnalyticsController::LogBankEvent(_openedFromTag, result.ProductInfo, item, "");
        ApplyBought();
        // The billing was written before the pass was bought: write it now,
        // or a crash before the next save keeps the payment without the pass.
        if (player)
            player->ForcedSave();
        OnBattlePassBoughtDone.Raise();
    }
    // Raised for every result of this purchase, including failed and pending ones, so a listener
    // can end its waiting state. On success it comes after OnBattlePassBoughtDone, when the pass
    // is already bought and saved.
    OnBattlePassPurchaceDone.Raise(result);
}

void BattlePass::ApplyBought()
{
    // The purchase is marked and saved before listeners hear of it, and the effects come last
    // because they may depend on the purchased state.
    OnBought();
    BattlePassConfirmPurchase.Raise();
    if (IsPurchasedEffectsEnabled())
        EnablePurchasedEffects();
}

void BattlePass::BuyBattlePassStage(int openingStage)
{
    if (IsPurchaseUnderWay())
        return;
    if (!CheckStoreAvailable())
        return;
    // The price goes by the number of stages skipped: from stage 4 to stage 7 is 3 stages, so the
    // third cost is used. A target at or below the current stage gives no item, and nothing is
    // bought.
    const Game::BankLibItem* item = GetBankItemForStages(openingStage - CurrentStage);
    if (!item)
        return;
    _openingStage = openingStage;
    _stageBankLibItem = item;
    StartPurchase(*item, &BattlePass::OnCompleted_PurchaseStage);
}

void BattlePass::OnCompleted_PurchaseStage(const Core::PurchasingResult& result)
{
    if (!IsOwnResult(result))
        return;
    _purchase.Reset();
    // A failed or pending result ends here with no tickets, billing or event. The subscription is
    // already gone, so the player can try again.
    if (result.FailureReason != Core::EFailureReason::None || BattlePassResultIsPending(result) || !_stageBankLibItem)
        return;
    const Game::BankLibItem& item = *_stageBankLibItem;
    // The tickets come with the store's word, so a window closed meanwhile
    // loses none; the window's own call then finds the stage reached.
    IncreaseTicketCount(CalculateTicketsForOpenStage(_openingStage));
    OnBattlePassBoughtStagesDone.Raise();
    if (Player* player = Player::Instance())
        player->NotifyCompleteBilling(item, result.ProductInfo);
    GameAnalyticsController::LogBankEvent(BATTLE_PASS_STAGES_PLACE, result.ProductInfo, &item, "");
    BattlePassBoughtStagesMetaData record(_openingStage, item.id, BATTLE_PASS_STAGES_PLACE,
                                          BattlePassBoughtStagesMetaData::EVENT_NAME, EBroadcastChannel::Default);
    GameAnalyticsController::LogEvent(record);
}

int BattlePass::CalculateTicketsForOpenStage(int openingStage) const
{
    // Wide: absurd library prices hold the sum at the int limit.
    std::int64_t sum = 0;
    // Adds the full price of each stage after the current one, up to the target or the last stage.
    // From stage 2 to 4, with prices 10 and 15 for stages 3 and 4, the sum is 25. A target already
    // reached gives 0, which makes a repeated call harmless.
    const int last = std::min(openingStage, LastStage());
    for (int stage = CurrentStage + 1; stage <= last; ++stage)
        sum += RewardsByStep[static_cast<std::size_t>(stage)].price;
    return Helpers::NVExtension::ClampToInt32(sum);
}

void BattlePass::AddTicketsByStagePurchase(int openingStage)
{
    IncreaseTicketCount(CalculateTicketsForOpenStage(openingStage));
}

void BattlePass::OnBought()
{
    IsPurchased = true;
    if (_localPlayerData)
        _localPlayerData->beginBuyTime = ServerTime();
    WriteToSave();
}

void BattlePass::DebugActivate()
{
    ApplyBought();
    OnBattlePassBoughtDone.Raise();
}

float BattlePass::GoldCoefficient() const
{
    const ControlClient* client = BattlePassControl();
    // The setting is the extra share, not the whole factor: 0.5 gives 1.5. Without active effects
    // or client settings gold stays unchanged at 1.
    return IsPurchasedEffectsActive() && client ? 1.0f + client->battlePassGoldCoefficient : 1.0f;
}

void BattlePass::EnablePurchasedEffects()
{
    ChangeLivesMaxCount();
    if (_window)
        _window->EnablePurchasedEffect();
}

void BattlePass::ChangeLivesMaxCount()
{
    const ControlClient* client = BattlePassControl();
    Player* player = Player::Instance();
    LiveController* lives = player ? player->Lives.get() : nullptr;
    // A maximum that already matches returns early, so enabling the effects again doesn't run the
    // change of lives below a second time.
    if (!client || !lives || client->battlePassPurchasedLifesCount == lives->GetCurrentLiveMaxValue())
        return;
    lives->ChangeLivesMaxCount(client->battlePassPurchasedLifesCount);
    // CountToFull is asked after the maximum has been raised, so that the added places count as
    // missing too.
    lives->ChangeLiveDatas(lives->CountToFull(), true);
}

void BattlePass::DisablePurchasedEffects()
{
    Player* player = Player::Instance();
    if (LiveController* lives = player ? player->Lives.get() : nullptr)
        lives->SetDefaultMaxLivesCount();
}

void BattlePass::SetTicketMultiplierEnable()
{
    IsTicketMultiplierEnable = true;
    WriteToSave();
}

void BattlePass::CheckIsNeedRestoreBattlePass(const Game::BankLibItem& bankItem)
{
    // The two checks are independent. Both only leave a flag in the save; the goods are given
    // later by the AutoBuy methods.
    if (static_cast<BankType>(bankItem.type) == StageBankType())
        CalcRestoreStage(bankItem);
    const Game::BankLibItem* own = BankLibItem();
    if (own && own->id == bankItem.id && _localPlayerData) {
        _localPlayerData->isNeedRestorePurchase = true;
        WriteToSave();
    }
}

void BattlePass::CalcRestoreStage(const Game::BankLibItem& bankItem)
{
    const int place = BattlePassBankPlace(bankItem);
    if (place < 0 || !_localPlayerData)
        return;
    // With the pass at stage 3, the item at place 1 buys two stages and gives 3 + 1 + 1 = 5. Only
    // the flag goes into the player data; the index is a field of this pass, which is why the
    // AutoBuy method can work it out again.
    _restoreStageIndex = CurrentStage + place + 1;
    _localPlayerData->isNeedRestoreStagePurchase = true;
    WriteToSave();
}

void BattlePass::AutoBuyBankItemForPendingPurchase(const Game::BankLibItem& bankItem)
{
    const Game::BankLibItem* own = BankLibItem();
    // A payment for another pass's item is ignored, so this can be called on passes that the
    // payment doesn't concern.
    if (!own || own->id != bankItem.id || !_localPlayerData)
        return;
    _localPlayerData->isNeedRestorePurchase = false;
    WriteToSave();
    ApplyBought();
}

void BattlePass::AutoBuyBankStageItemForPendingPurchase()
{
    if (!_localPlayerData)
        return;
    int opening = _restoreStageIndex;
    // After a restart only the flag is left: the saved payment's bank item
    // tells how many stages it buys, or, once the restore window has given
    // the payment and cleared it, the newest purchase of stages recorded.
    const auto openedBy = [this](std::int32_t bankId) {
        const Game::BankLibItem* item = BattlePassBankItem(bankId);
        const int place
            = item && static_cast<BankType>(item->type) == StageBankType() ? BattlePassBankPlace(*item) : -1;
        // The same sum as in CalcRestoreStage. 0 means the bank item isn't a purchase of stages,
        // and the search goes on.
        return place >= 0 ? CurrentStage + place + 1 : 0;
    };
    if (const Player* player = Player::Instance(); opening == 0 && player && player->GetData()) {
        const BillingData& billing = player->GetData()->billing;
        if (billing.pendingPayment)
            opening = openedBy(billing.pendingPayment->bankId);
        // Runs from the newest record back and stops at the first purchase of stages, skipping
        // other goods bought since.
        for (auto item = billing.items.rbegin(); opening == 0 && item != billing.items.rend(); ++item)
            opening = openedBy(item->bankId);
    }
    _openingStage = opening;
    _localPlayerData->isNeedRestoreStagePurchase = false;
    WriteToSave();
    IncreaseTicketCount(CalculateTicketsForOpenStage(_openingStage));
}

} // namespace Norvellan::Game
