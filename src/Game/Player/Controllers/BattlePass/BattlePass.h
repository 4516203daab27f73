#pragma once

#include "CommonCore/Purchasing/PurchasingResult.h"
#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/StepRewards.h"
#include "Game/Player/Data/BattlePassSaveData.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class PurchasingService;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BankLibItem;
enum class BankType : std::int32_t;
class BattlePassLibItem;
class BattlePassWinTransition;
class IBattlePassWindow;
class PlayerData;

// The reward tracks of a stage; Ads is its promo rewards.
enum class BattlePassDrop { Free = 0, Paid = 1, Ads = 2 };

// What the pass mirrors of its slot's record, with the library item its id
// names (none when the id is unknown).
struct BattlePassLocalPlayerData : BattlePassSaveData::BattlePassData {
    const BattlePassLibItem* LibItem = nullptr;
    bool IsValid() const { return LibItem != nullptr && id != 0; }
};

// Which part a pass shows on the win screens.
enum class BattlePassTicketPart { Ticket, BigPrize, GoldTicket };

// One battle pass of the library: tickets fill a ladder of stages, each
// reached stage offers rewards on the free, paid and ads tracks, and once
// every stage is filled surplus tickets pay for cycling big prizes. The
// views read the plain members below; a pass built from a library item
// keeps the ladder members in step with its tickets (RefreshLadder).
class BattlePass {
public:
    using UpdateHandler = std::function<void(int timeLeft)>;
    using StateHandler = std::function<void(BattlePass& pass, BattlePassState state)>;

    // A pass of nothing, for stand-ins.
    explicit BattlePass(BattlePassType type = BattlePassType::Invalid) : _type(type) {}
    BattlePass(const BattlePassLibItem* libItem, BattlePassType type);
    virtual ~BattlePass() = default;
    BattlePass(const BattlePass&) = delete;
    BattlePass& operator=(const BattlePass&) = delete;

    virtual BattlePassType Type() const { return _type; }
    // Short for a regular pass built from a "short" item, else Invalid.
    BattlePassType SubType() const { return _subType; }
    void SetSubType(BattlePassType subType) { _subType = subType; }
    const BattlePassLibItem* LibItem() const { return _libItem; }
    // The library item's id; 0 without one.
    std::int32_t LibId() const;
    // The mirror of the record; none before Init.
    const BattlePassLocalPlayerData* Data() const { return _localPlayerData ? &*_localPlayerData : nullptr; }
    std::int32_t ID() const { return _localPlayerData ? _localPlayerData->id : 0; }
    BattlePassState State() const { return _localPlayerData ? _localPlayerData->state : BattlePassState::Empty; }
    std::int32_t EndStamp() const { return _localPlayerData ? _localPlayerData->endStamp : 0; }
    std::int32_t GetTriesNumber() const { return _localPlayerData ? _localPlayerData->triesNumber : 0; }
    // A saved count below 0 reads as none taken: it indexes the cycle of prizes.
    std::int32_t TakenBigPrizes() const { return _localPlayerData ? std::max(0, _localPlayerData->takenBigPrizes) : 0; }
    int TimeLeft() const { return _timeLeft; }
    // Local data with its library item, a non-zero id and this pass's type.
    bool IsValid() const;

    virtual bool IsActive() const { return State() == BattlePassState::Active; }
    // In its active state and the device online.
    virtual bool IsReadyToShow() const;

    // Links the pass to the battle-pass slice of the record (none unlinks);
    // a regular record of another type is taken as Base.
    void ReloadData(PlayerData* newData);
    // Loads the mirror from the slot's record, or makes default data, and
    // makes the content loader of the item's UI and art packages.
    virtual void Init();
    // The loader of the pass's packages; none before Init. Views take the
    // packages' factories from it once they are loaded.
    AssetsLoadingHelper* AssetManager() const { return _assetManager.get(); }
    // Loads the packages of a valid pass and reports whether all loaded; a
    // set that failed is asked afresh. Nothing for an invalid pass.
    void LoadBundles(std::function<void(bool)> onDone);
    // Releases the packages' factories with their objects.
    virtual void Dispose();
    // Forgets the packages and whoever waits on them; the factories stay.
    void Clear();
    // Where every pass's loader takes its factories (tests); an empty source
    // restores the assets controller.
    static void SetBundleFactorySource(AssetsLoadingHelper::FactorySource source);
    // The slot's record, made when missing; none without a slice.
    virtual BattlePassSaveData::BattlePassData* GetSaveData();
    // Starts the pass afresh at serverTime when its rules let it.
    bool TryActivate(int serverTime);
    // The variant's start rule; endTime is when the pass would end.
    virtual bool CheckCanActivate(int /*serverTime*/, int& /*endTime*/) { return false; }
    void SwitchToState(BattlePassState state);
    // Counts the time down and finishes the pass once its end has passed.
    void Update(int serverTime);
    virtual void Finish(bool isDebugReset);
    virtual void PerformFinish() {}
    virtual void DebugReset();

    // Level results: an attempt counts at the start; an online win earns
    // tickets for the attempts, an offline result takes the attempt back.
    virtual void IncreaseTriesNumber();
    virtual void DecreaseTriesNumber();
    virtual void OnLevelWin();
    virtual void OnLevelWinUseMultiplier(int multiplier);
    virtual void OnLevelLose();
    int GetTicketsCountForLevel(bool isStartLevel) const;
    // Tickets of a reward; the count never goes below 0.
    virtual void IncreaseTicketCount(int count);

    // The ladder over a ticket total: the stage reached, and the tickets
    // inside it (at the last stage its price).
    static int StageOf(const std::vector<RewardByStep>& ladder, int tickets);
    static int TicketsInsideStage(const std::vector<RewardByStep>& ladder, int tickets);
    int LastStage() const { return static_cast<int>(RewardsByStep.size()) - 1; }
    int NextStage() const;
    // The price of every stage from stage 1 on.
    int MaxTicketsCount() const;
    // Big prizes cycle; none without main prizes.
    const BattlePassBigPrizeData* GetPrize(int index) const;
    const BattlePassBigPrizeData* GetCurrentBigPrize() const { return GetPrize(TakenBigPrizes()); }
    // The tickets one whole cycle of big prizes costs; 0 without main prizes.
    std::int64_t BigPrizeCycleTickets() const;
    int CalculateBigPrizeTickets() const;
    bool CanTakeBigPrize() const;
    // Counts the current big prize taken and answers its drops.
    std::vector<DropData> GiveBigPrizeDropDataOnly();
    // Sets the ladder members from the tickets and prizes taken.
    void RefreshLadder();

    bool CheckItemIsTaken(int stage, BattlePassDrop track) const;
    // A stage's rewards of a track as a bag; none past the ladder.
    std::optional<Drops> GetDrop(int stage, BattlePassDrop track) const;
    // Records the reward taken, hands it out (once: nothing for a reward
    // taken before or left to the pending ones), and finishes the pass once
    // nothing is left to take.
    void AddCollectedItem(int stage, BattlePassDrop track);
    void GiveReward(int stage, BattlePassDrop track);
    // Grants the drop at once and shows it: over the open pass window when
    // one is registered, else in the reward overlay on its own (its drop
    // transaction then still closes).
    virtual void GiveReward(const Drops& drop);
    // A pass without big prizes ends when every reward is taken.
    void TryCompleteEvent();
    // Counts the current big prize taken and hands it out.
    void GiveBigPrize();
    virtual void LogGiveBigPrize(const Drops& /*drop*/) {}
    // The place the pass's rewards are analysed under.
    virtual std::string GetGamePlaceTag() const;
    // The open pass window (none: none is registered).
    void SetWindow(IBattlePassWindow* window) { _window = window; }
    IBattlePassWindow* OpenedBattlePassBaseWindow() const { return _window; }
    // Records a taken stage reward, in the record at once.
    void CollectItem(int stage, BattlePassDrop track);
    // The stage's rewards of a track; empty past the ladder.
    const std::vector<DropData>& GetDropData(int stage, BattlePassDrop track) const;

    // Raised once per handler added, however often it is added.
    void AddOnUpdate(const void* owner, UpdateHandler handler);
    void RemoveOnUpdate(const void* owner);
    void SetOnChangeState(StateHandler handler) { _onChangeState = std::move(handler); }
    void SetOnDataChanged(std::function<void()> handler) { _onDataChanged = std::move(handler); }

    // The earned tickets have been shown.
    void ShowEarnedTicketsCount() { EarnedTicketsCount = 0; }

    // The stage last shown in a window is set and below the current one.
    bool HasNewLevel() const { return _lastWindowStage != -1 && _lastWindowStage < CurrentStage; }
    // The tickets inside the stage that oldValueTickets reaches: the prices
    // from stage 1 on are taken off while the value covers them; past every
    // stage, the last stage's price.
    int GetPreviousTickets(int oldValueTickets) const;
    // A reward of a reached stage (of every stage with allStages) is still
    // to collect; the paid track counts with includePurchased or once bought.
    // A pass without a library item answers from its two flags.
    virtual bool HasNotCollectedItems(bool allStages, bool includePurchased) const;
    // The factories of the item's art and UI packages once both loaded; none before.
    std::shared_ptr<Core::IAssetFactory> ArtBundleFactory() const;
    std::shared_ptr<Core::IAssetFactory> UiBundleFactory() const;
    // The pass's picture of its ticket; none while its package is not loaded
    // or lacks it.
    virtual std::shared_ptr<const Engine::Sprite> GetIconTickets() const;
    // The paid pass's picture: PaidSprite when set, else "art_paid" of the art.
    virtual std::shared_ptr<const Engine::Sprite> GetPaidSprite() const;

    // Pictures and objects of the packages. The sprites asked for without a
    // missing result allowed log the factory's error when absent; all are none
    // before the packages load.
    std::shared_ptr<const Engine::Sprite> GetFreeSprite() const;
    std::shared_ptr<const Engine::Sprite> GetViewImage(bool nullResultAllowed) const;
    std::shared_ptr<const Engine::Sprite> GetFondSprite() const;
    std::shared_ptr<const Engine::Sprite> GetPrvPhoto() const;
    std::shared_ptr<const Engine::Sprite> GetStampSprite() const;
    Engine::GameObject* LoadCharImage(Engine::Transform* parent) const;
    bool HasCharImage() const;
    Engine::GameObject* LoadGoldTicketPetImage(Engine::Transform* parent) const;
    Engine::GameObject* LoadPetImage(Engine::Transform* parent) const;
    Engine::GameObject* LoadAnimatedPet(Engine::Transform* parent) const;
    // "PetBank" (or "PetLose"), else the plain pet.
    Engine::GameObject* TryLoadBankPet(Engine::Transform* parent) const;
    Engine::GameObject* TryLoadLosePet(Engine::Transform* parent) const;
    Engine::GameObject* LoadOfferGroup(Engine::Transform* parent) const;
    Engine::GameObject* GetLvlEndCharImage(Engine::Transform* parent) const;
    // Logs "UI bundle is not set in BattlepassEvent id:{0}" without the UI package.
    std::shared_ptr<const Engine::Sprite> GetBankBackground() const;
    std::shared_ptr<const Engine::Sprite> GetPurchasedFrame() const;
    std::shared_ptr<const Engine::Sprite> GetPurchasedEffectsIcon() const;
    Engine::GameObject* CreateExtraCoinObject(Engine::Transform* coinTransform) const;

    // What each variant gives the windows.
    virtual std::string ItemTakeButtonLocale() const;
    virtual std::shared_ptr<const Engine::Sprite> GetIcon() const;
    virtual std::shared_ptr<const Engine::Sprite> LoadEdgingImage() const;
    // The win screens' transition: the big prize's once every stage is
    // filled on a bought pass, the ticket's while rewards are left or the
    // pass is bought, else the gold ticket's. The name asked for is ignored.
    virtual std::string GetTicketTransitionName(const std::string& name) const;
    // Opens the variant's gold-ticket window from the pass's UI package.
    virtual void OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                std::function<void()> onClose, const std::string& openedFromTag);
    virtual void LogTaps(const std::string& /*place*/, const std::string& /*logStatus*/, int /*stepNumber*/,
                         const Drops& /*drop*/)
    {
    }
    virtual void LogTakeDrop(BattlePassDrop /*itemDrop*/, const std::string& /*status*/, int /*stepNumber*/) {}

    // ---- purchases: the paid track and stages bought through the store.

    // The unlock's bank item ("priceUnlock"); none when the bank lacks it.
    const Game::BankLibItem* BankLibItem() const;
    // The bank item buying stageCount stages at once; none (logged) when
    // "costBuyingStages" has no such entry.
    const Game::BankLibItem* GetBankItemForStages(int stageCount) const;
    virtual int CurrentStageToShowOpenStageButton() const;
    // Both need a connection and a store: else the internet alert (store
    // ready) or the store alert opens and nothing starts. A purchase under
    // way makes a second one do nothing.
    void BuyBattlePass(const std::string& openedFromTag);
    void BuyBattlePassStage(int openingStage);
    bool IsPurchaseUnderWay() const { return _purchase.IsSubscribed(); }
    // A purchase the store still asks about when the pass is let go for a
    // reload of the library: the pass built again (same id) takes it up, with
    // the answer if it came meanwhile.
    struct PurchaseWait {
        std::int32_t passId = 0;
        void (BattlePass::*done)(const Core::PurchasingResult&) = nullptr;
        std::string storeId;
        std::int32_t bankId = 0;
        std::string openedFromTag;
        int openingStage = 0;
        std::optional<Core::PurchasingResult> answer;
        Engine::EventSubscription subscription;
    };
    // The purchase under way, which this pass no longer follows; none when none.
    std::unique_ptr<PurchaseWait> TakePurchaseWait();
    // Follows the purchase again, or completes it with the answer it got.
    void ResumePurchase(PurchaseWait& wait);
    // The prices of the stages after the current one up to openingStage.
    int CalculateTicketsForOpenStage(int openingStage) const;
    void AddTicketsByStagePurchase(int openingStage);
    void OnBought();
    void DebugActivate();
    virtual bool IsPurchasedEffectsEnabled() const { return false; }
    bool IsPurchasedEffectsActive() const { return IsPurchasedEffectsEnabled() && IsPurchased; }
    // The coin coefficient of the purchased effects; 1 without them.
    float GoldCoefficient() const;
    void EnablePurchasedEffects();
    void ChangeLivesMaxCount();
    void DisablePurchasedEffects();
    void SetTicketMultiplierEnable();
    // A purchase the store completed and the game has not applied: a bank
    // item of the variant's stage type marks a pending stage purchase, the
    // pass's own unlock a pending pass purchase.
    void CheckIsNeedRestoreBattlePass(const Game::BankLibItem& bankItem);
    void CalcRestoreStage(const Game::BankLibItem& bankItem);
    void AutoBuyBankItemForPendingPurchase(const Game::BankLibItem& bankItem);
    void AutoBuyBankStageItemForPendingPurchase();
    bool IsNeedRestorePurchase() const { return _localPlayerData && _localPlayerData->isNeedRestorePurchase; }
    bool IsNeedRestoreStagePurchase() const { return _localPlayerData && _localPlayerData->isNeedRestoreStagePurchase; }
    std::int32_t BeginBuyTime() const { return _localPlayerData ? _localPlayerData->beginBuyTime : 0; }
    int RestoreStageIndex() const { return _restoreStageIndex; }
    int OpeningStage() const { return _openingStage; }
    // Where the purchases go: the application's service, else the shared one.
    static Core::PurchasingService* Purchasing();
    // The server clock in seconds (0 while unknown); tests may set their own.
    static int ServerTime();
    static void SetServerTimeSource(std::function<int()> source);

    Engine::Event<> BattlePassConfirmPurchase;
    Engine::Event<> OnBattlePassBoughtDone;
    Engine::Event<const Core::PurchasingResult&> OnBattlePassPurchaceDone;
    Engine::Event<> OnBattlePassBoughtStagesDone;
    // The pass's part of the win screens under parent, with this pass as its
    // controller; none when the pass has no part (logged unless
    // nullResultAllowed).
    BattlePassWinTransition* CreateTicketsTransition(Engine::Transform* parent, bool nullResultAllowed);
    // With nothing left to collect and the pass not bought, the gold ticket
    // offers it; at the last stage of a bought pass the tickets go to the
    // big prize; else they count into the stage.
    BattlePassTicketPart ChooseTicketPart() const;
    // What builds the parts from the pass's UI package.
    using TicketsTransitionFactory = std::function<BattlePassWinTransition*(BattlePass& pass, Engine::Transform* parent)>;
    static void SetTicketsTransitionFactory(TicketsTransitionFactory factory);

    // Tickets earned in the level just won.
    int EarnedTicketsCount = 0;
    // All the tickets of the pass.
    int TicketsCount = 0;
    // The stage reached, and the tickets inside it.
    int CurrentStage = 0;
    int CurrentTicketsCount = 0;
    std::vector<RewardByStep> RewardsByStep;
    // What the current big prize costs, and the tickets towards it.
    int BigPrizeTicketsCount = 0;
    int TicketPrices = 0;
    bool IsPurchased = false;
    bool IsTicketMultiplierEnable = false;
    bool HasBigPrize = false;
    bool HasCollectAllTickets = false;
    bool NeedsShowBigPrize = false;
    // Its main window was ever shown (saved with the pass: the setter writes the record).
    bool ShowedMainWindow = false;
    void SetShowedMainWindow(bool value)
    {
        ShowedMainWindow = value;
        WriteToSave();
    }
    // Its main window was opened in this session.
    bool NeedToShowMainWindowOnStart = false;
    // Rewards of reached stages not collected yet, and of stages ahead.
    bool HasUncollectedReachedRewards = false;
    bool HasUncollectedRewardsAhead = true;
    std::shared_ptr<const Engine::Sprite> PaidSprite;

    // The stage the pass windows last showed (-1: none), and its copy that
    // the win screen's ticket part advances.
    int _lastWindowStage = -1;
    int _fakeLastWindowStage = -1;
    // Set by an online win: the big prize may be shown.
    bool CanOpenByBigPrizeFull = false;
    // A main window has shown the big prize: it waits for the next online win.
    void BigPrizeShown();
    // The pass finished while its window could not be let go.
    bool NeedsToDisposeWindow = false;

protected:
    // The kind of bank item that buys this variant's stages.
    virtual BankType StageBankType() const;
    // The sprite or object of that name in a package; none without it.
    static std::shared_ptr<const Engine::Sprite> SpriteOf(const std::shared_ptr<Core::IAssetFactory>& factory,
                                                          const std::string& name, bool nullResultAllowed);
    static Engine::GameObject* ObjectOf(const std::shared_ptr<Core::IAssetFactory>& factory, const std::string& name,
                                        Engine::Transform* parent, bool nullResultAllowed);
    // The mirror of the record, to edit before WriteToSave; none before Init.
    BattlePassLocalPlayerData* LocalData() { return _localPlayerData ? &*_localPlayerData : nullptr; }
    // Copies the mirror into the slot's record and reports the change.
    void WriteToSave();
    BattlePassSaveData* Slice() const { return _slice; }
    // The end of a run started at serverTime: its days later, held to an int.
    int EndTimeFrom(int serverTime) const;
    // A slot of the slice, its record made when missing; none without a slice.
    BattlePassSaveData::BattlePassData* SlotRecord(BattlePassSaveData::Record BattlePassSaveData::*slot);

private:
    void FreshData(int serverTime, int endTime);
    void MakeAssetManager();
    void ResolveLibItem();
    void EarnTickets(int tickets);
    // The store may sell: false after opening the alert that says why not.
    bool CheckStoreAvailable();
    // Starts the store's purchase of the bank item; done hears its result.
    bool StartPurchase(const Game::BankLibItem& item, void (BattlePass::*done)(const Core::PurchasingResult&));
    // The result is the one this pass waits for (not another product's).
    bool IsOwnResult(const Core::PurchasingResult& result) const;
    void WaitForResult(void (BattlePass::*done)(const Core::PurchasingResult&));
    void OnCompleted_PurchaseProcess(const Core::PurchasingResult& result);
    void OnCompleted_PurchaseStage(const Core::PurchasingResult& result);
    void ApplyBought();
    void RefreshNeedsShowBigPrize();

    const BattlePassLibItem* _libItem = nullptr;
    BattlePassType _type;
    BattlePassType _subType = BattlePassType::Invalid;
    std::optional<BattlePassLocalPlayerData> _localPlayerData;
    BattlePassSaveData* _slice = nullptr;
    int _timeLeft = 0;
    std::vector<std::pair<const void*, UpdateHandler>> _onUpdate;
    StateHandler _onChangeState;
    std::function<void()> _onDataChanged;
    std::unique_ptr<AssetsLoadingHelper> _assetManager;
    IBattlePassWindow* _window = nullptr;
    // The store purchase under way; its product's store id.
    Engine::EventSubscription _purchase;
    std::string _purchaseStoreId;
    std::int32_t _purchaseBankId = 0;
    void (BattlePass::*_purchaseDone)(const Core::PurchasingResult&) = nullptr;
    std::string _openedFromTag;
    const Game::BankLibItem* _stageBankLibItem = nullptr;
    int _openingStage = 0;
    // Memory only: a restart forgets it.
    int _restoreStageIndex = 0;
    // Overlay callbacks outlive neither the pass nor its window.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

// A pass of a given type with nothing of its own: what tests and scripts
// set up until the passes are built.
class StandInBattlePass final : public BattlePass {
public:
    explicit StandInBattlePass(BattlePassType type, bool active = true) : BattlePass(type), Active(active) {}
    // A regular pass of five 10-ticket stages after a free first one, whose
    // windows last showed stage 1 with 4 tickets inside stage 2, and which
    // earned that many tickets in the level just won.
    static std::unique_ptr<StandInBattlePass> OverFixture(int earnedTickets);
    // Sets all the tickets and the stage they reach; only the last stage has
    // no rewards ahead.
    void SetTickets(int ticketsCount);
    // Runs as the pass of that id until the end stamp.
    void RunAs(std::int32_t id, std::int32_t endStamp);
    bool IsActive() const override { return Active; }
    // Counted only.
    void IncreaseTriesNumber() override { ++TriesNumber; }
    void DecreaseTriesNumber() override { --TriesNumber; }
    void OnLevelWin() override { ++LevelWins; }
    void OnLevelWinUseMultiplier(int multiplier) override { WinMultipliers.push_back(multiplier); }
    void OnLevelLose() override { ++LevelLoses; }
    void IncreaseTicketCount(int count) override;

    bool Active;
    int TriesNumber = 0;
    int LevelWins = 0;
    std::vector<int> WinMultipliers;
    int LevelLoses = 0;
};

} // namespace Norvellan::Game
