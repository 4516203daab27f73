#pragma once

#include "CommonCore/Juggler/IFocusHandler.h"
#include "CommonCore/Juggler/ILateUpdateHandler.h"
#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IQuitHandler.h"
#include "CommonCore/Processes/Process.h"
#include "CommonCore/Purchasing/PendingPayment.h"
#include "CommonCore/Purchasing/PurchasedProductInfo.h"
#include "CommonCore/Utils/LifeToken.h"
#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/Player/Data/BillingData.h"
#include "Game/Player/LibraryMode.h"
#include "Game/Player/PlayerHooks.h"
#include "Game/Server/Responses/ResponseTargeting.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

using Server::ResponseTargeting;

class AdsPriceController;
class BalloonController;
class BankLibItem;
struct CooldownSlotItem;
class BattlePassController;
class BoostsController;
class DailyBonusController;
class DecorController;
class DropController;
class EventsController;
class GameAdsController;
class BattlePass;
class Drops;
class HardcoreEventController;
class QuestLibItem;
class LevelController;
class LiveController;
class MoneyController;
class NeedsController;
class NpcController;
class PackagePrizeController;
class PaintsEventController;
class StainedGlassEventController;
class SeasonEventController;
class ShowroomEventController;
class PlayerData;
class PlayerGameSettings;
class PlayerSubcontroller;
class PlayerTargeting;
class PriceController;
class QuestController;
class RateUsController;
class SettingsController;
struct StartLevelEventData;
class SpecialOffersController;
class TournamentsController;
class TrafficController;

// The root of what the game knows about the player: the save record and the
// settings record, the sub-controllers that edit slices of the save, the local
// save cycle and the library mode. One at a time (Instance); the start-up
// builds it with the init process and finishes it with the finalisation.
class Player final : public Core::ILateUpdateHandler,
                     public Core::IPauseHandler,
                     public Core::IFocusHandler,
                     public Core::IQuitHandler {
public:
    static constexpr const char* PLAYER_DATA_FIELD = "PlayerData";
    static constexpr const char* PLAYER_SETTINGS_FIELD = "PlayerSettings";
    // Where a stored save that cannot be read is kept, once, for recovery.
    static constexpr const char* PLAYER_DATA_UNREADABLE_FIELD = "PlayerData.unreadable";
    // Tells the player the save cannot be read and quits once they answer;
    // the start goes no further, so nothing is written over the stored save.
    static void StopOnUnreadableStore(const std::string& reason);
    static constexpr int SAVE_SKIP_FRAMES = 30;
    static constexpr const char* HACKED_LIBVER_PLAYER_PREFS_KEY = "hackedLibver";
    static constexpr const char* HACKED_INITLIBVER_PLAYER_PREFS_KEY = "hackedInitLibver";

    // Becomes the current player. Throws std::logic_error while another lives.
    Player();
    // Disposes the player when that was not done.
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    static Player* Instance();

    // ---- life cycle
    std::unique_ptr<Core::Process> CreateInitProcess();
    std::unique_ptr<Core::Process> CreateFinalizationProcess();
    std::unique_ptr<Core::Process> CreateSubcontrollersSetupProcess();
    // onDone at once once finalised, else at the end of the next finalisation.
    static void HandleInitialize(std::function<void()> onDone);
    static bool IsInitialized();
    void PostLoad(const std::function<void()>& onDone);
    void SetPlayerSocialUid(const std::function<void()>& onDone);
    // The server session's locale becomes the settings' locale; a language
    // change goes back to the session. Nothing without a request controller.
    void SetServerLocale();
    void OnLanguageChanged();
    void RequestTrackingAuthorization(const std::function<void()>& onDone);
    void RequestConsentInformation(const std::function<void()>& onDone);
    void AttachListeners();
    void DetachListeners();
    // Writes a dirty save, detaches, disposes the controllers the player owns
    // for good and stops being the current player.
    void Dispose();
    // A restart that keeps the player: the offers, events, adverts,
    // tournaments and battle passes start over.
    void HoldTillNextFinalization();

    PlayerData* GetData() const { return _localData.get(); }
    bool IsPlayerCreated() const;

    // ---- save cycle
    // Marks the save dirty; written at the next check.
    void SaveData();
    void TryProcessSave();
    void ForceSave();
    void ForcedSave();
    void SavePlayerDataToLocal();
    void ProcessSaveSettings();
    void InitSettings(const std::function<void()>& onDone);
    void InitLocalData(const std::function<void()>& onDone);
    void ValidateData(const std::function<void()>& onDone);
    void FillPlayerWithDefaultData(const std::function<void()>& onDone);
    void GenerateHash();
    // Replaces the record and hands back the one replaced; the sub-controllers
    // are not rebound and point into the replaced one until they are.
    std::unique_ptr<PlayerData> SetData(std::unique_ptr<PlayerData> record);
    // Binds the sub-controllers that exist to the current record again
    // (Clear, ReloadData, Init), in the order of their set-up.
    void ReloadSubcontrollers();
    void TryMergeDeprecatedBillingData();
    static void RemoveAllData();
    static void RemoveAllLocalData();
    void OnChanged_Id(std::uint32_t id);
    void OnChanged_MobileId(const std::string& pid);

    // ---- record setters: each marks the save dirty
    void SetLastTimeSeen(std::int64_t value);
    void SetDaysGone(std::int32_t value);
    void SetPrivacyPolicyAccept();
    void SetFirebaseToken(const std::string& value);
    void SetIDFARequested();
    void SetAvatar(std::int32_t avatarType, std::int32_t avatarLibItemId);
    void SetAvatarNickname(const std::string& value);
    void SetAfConversionData(const std::string& adset, const std::string& campaign, const std::string& attribution);
    void AddCompletedNewbieEvent(std::int32_t eventType);
    void AddCompletedNewbieTournament(std::int32_t tournamentType);
    void SetRef(const std::string& value);
    void AddTimeHack(std::int32_t value);
    void SaveStarterVideoWatchingState();
    void SaveLastBattlePassId(std::int32_t value);
    // The argument is not stored.
    void SetHadShortBattlePassEvent(bool value);
    Engine::Event<>& OnAvatarChanged() { return _onAvatarChanged; }
    Engine::Event<>& OnNicknameChanged() { return _onNicknameChanged; }

    // ---- audience targeting
    // Whether the player is in the audience of the rule list; the answer for
    // one list object is reused until the next save write.
    bool CheckTargeting(const std::vector<ResponseTargeting>& targeting);
    // Only whether the player lacks the skins the rules name.
    bool CheckSkinsTargeting(const std::vector<ResponseTargeting>& targeting);
    PlayerTargeting& Targeting() { return *_targeting; }

    // ---- purchases and offer show ranges
    // Adds the purchase unless one with the same time stamp and bank item is
    // listed; an added one marks the save dirty.
    void AddBilling(const BillingData::BillingItem& item);
    // Records the completed purchase, ends the payment in progress, confirms
    // it to the store and writes the save at once.
    void NotifyCompleteBilling(const BankLibItem& bankLibItem, const Core::PurchasedProductInfo& productInfo);
    // Written at once, so a purchase in progress survives a crash.
    void SetPendingPayment(const Core::PendingPayment& payment);
    void SetPendingPaymentState(Core::EPaymentState state);
    void ClearPendingPayment(std::int32_t bankId);
    // Whether the offer may be shown at the current level; records the level
    // range it is shown in (a new range starts with no shows).
    bool CheckAndUpdateLevelShowRange(const BankLibItem& bankLibItem);
    // A show record, with one show, for an offer active before it had one.
    void CheckAndAddNewLevelRangeDataForOldOffer(const BankLibItem& bankLibItem);
    // The shows in the current range; -1 without a record.
    std::int32_t GetLevelShowRangeItemLimitShows(std::int32_t bankId) const;
    void AddShowToLevelShowRangeItem(std::int32_t bankId);
    void SaveCooldownSlots(const CooldownSlotItem& item);
    // Removes the slots whose cool-down ended before the stamp; how many.
    std::int32_t RemoteAllCooldownSlots(std::int32_t timeStamp);

    // ---- library mode
    LibraryMode GetCurrentLibraryMode() const;
    std::string GetCurrentLibver() const;
    static std::string GetInitLibver();
    // Throws std::invalid_argument "invalid library mode" for another mode.
    void SetLibraryMode(LibraryMode mode, const std::string& libver, std::int32_t abId, const std::string& abTrack,
                        const std::string& abName);
    void SetMainLibraryMode();
    void SetAbLibraryMode(std::int32_t abId, const std::string& abLibver, const std::string& abTrack,
                          const std::string& abName);
    void SetHackLibraryMode(const std::string& hackLibver);
    static Engine::Event<>& LibraryModeChangedEvent();

    // ---- facade
    SettingsController* Settings() const { return _settings.get(); }
    // Empty without settings.
    std::string PlayerId() const;
    bool IsAdmin() const;
    // Fields of the save; empty (false) without one.
    std::string FirebaseToken() const;
    std::string AfAdset() const;
    std::string AfCampaign() const;
    std::string AfAttribution() const;
    std::string Ref() const;
    bool IDFARequested() const;
    std::vector<std::int32_t> CompletedNewbieEvents() const;
    std::vector<std::int32_t> CompletedNewbieTournaments() const;
    // None without the events controller.
    PaintsEventController* PaintsEvent() const;
    StainedGlassEventController* StainedGlass() const;
    SeasonEventController* SeasonEvent() const;
    ShowroomEventController* ShowroomEvent() const;
    HardcoreEventController* HardcoreEvent() const;
    // None without the battle pass controller or while no pass of the kind runs.
    BattlePass* RegularBattlePass() const;
    BattlePass* ShortBattlePass() const;
    BattlePass* ShortQuestBattlePass() const;

    // ---- level, quest and daily-bonus operations
    // The showroom event has a life for a level now.
    bool CanStartShowroomLevel() const;
    // The lives controller exists and lives are infinite or at least one.
    bool CanStartLevel() const;
    // The level's type is marked as playing, tile logging starts, one life of
    // the level's kind is reserved and the running regular and short passes
    // count a try.
    void StartLevel(const StartLevelEventData& eventData);
    // The level counts as lost: the life stays spent, the passes hear of
    // the loss and the level controller records it.
    void AbortLevel();
    // The reserved life of the level type in play: back on a win, spent on a
    // loss; a win also reaches the regular and short passes.
    void UnreserveLife(bool isWin);
    void OnLeveLoseBattlePass();
    // A level still marked as playing was left by closing the game: it is
    // lost now, once.
    void TryAbortLastPlayingLevel();
    // A started level that could not be prepared costs nothing: its reserved
    // life, the passes' try and the start boosts taken go back, and it is no
    // longer played. Nothing while no level is marked as playing.
    void CancelLevelStart();
    // -1 when the quest's price cannot be paid, and nothing changes. Else
    // opens a price transaction for the HUD, lowers the displayed keys at
    // once and keeps the completion and the real payment as the last quest
    // process (replacing an earlier one not yet run); returns the id.
    int TryCompleteQuest(const QuestLibItem& quest);
    int PayAndProcessQuest(const QuestLibItem& quest);
    // Runs the last quest process once, when there is one.
    void ExecuteLastQuestProcess();
    bool NeedPayForQuest(const QuestLibItem& quest) const;
    // The first current quest's state is raised again; nothing without one.
    void ResumeCurrentQuest();
    void ResumeQuest(const QuestLibItem& quest);
    // Applies the bonus's drops, advances the calendar and logs the reward.
    // Animated, the drops fly from fromPosition and onDone runs when they
    // have landed; else onDone runs at once.
    void PickupDailyBonus(const Drops& drops, Engine::Vector3 fromPosition, std::function<void()> onDone,
                          bool isAnimated);
    // The displayed currencies equal the real ones again.
    void SyncControllersFakeDatas();
    // Debug: no quest started or done, no decor state. The save is not marked.
    void ClearQuests();
    // Debug: the player stands at that order, playing nothing. The save is
    // not marked.
    void SetLevel(std::uint32_t order);
    // A round finished in this run and it was not won.
    bool FailedLastLevelInSession() const { return RoundFinishReason && !RoundFinishReason->isVictory; }
    // The crash reporter's and the analytics' "currentLevelOrder".
    void SetLevelOrderMetadata(std::uint32_t order);
    PlayerHooks& Hooks() { return _hooks; }
    // Flies the drop's icons to the HUD as flight says (recorded in the
    // hooks), settling its transaction; without a HUD every part lands at once.
    void FlyDropToHud(const Drops& drops, const PlayerHooks::HudDropFlight& flight, std::function<void()> onDone);
    bool PrivacyUserConsent() const { return _privacyUserConsent; }

    std::string AdvertisingId;
    // How the last match-3 round of this run finished; none before one has.
    struct RoundFinish {
        bool isVictory = false;
        bool isManual = false;
    };
    std::optional<RoundFinish> RoundFinishReason;
    std::unique_ptr<QuestController> Quests;
    std::unique_ptr<LevelController> Levels;
    std::unique_ptr<NeedsController> Needs;
    std::unique_ptr<MoneyController> Money;
    std::unique_ptr<LiveController> Lives;
    std::unique_ptr<PriceController> Price;
    std::unique_ptr<DropController> Drop;
    std::unique_ptr<DailyBonusController> DailyBonus;
    std::unique_ptr<DecorController> Decor;
    std::unique_ptr<NpcController> Npc;
    std::unique_ptr<AdsPriceController> AdsPrice;
    std::unique_ptr<BoostsController> Boosts;
    std::unique_ptr<SpecialOffersController> SpecialOffers;
    std::unique_ptr<Game::BattlePassController> BattlePassController;
    std::unique_ptr<Game::EventsController> EventsController;
    std::unique_ptr<Game::TournamentsController> TournamentsController;
    std::unique_ptr<GameAdsController> Ads;
    std::unique_ptr<RateUsController> RateUs;
    std::unique_ptr<TrafficController> Traffic;
    std::unique_ptr<PackagePrizeController> PackagePrize;
    std::unique_ptr<Game::BalloonController> BalloonController;

    // ILateUpdateHandler, IPauseHandler, IFocusHandler, IQuitHandler
    void LateUpdate() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    template <typename T>
    void SetupController(std::unique_ptr<T>& controller);
    // The controllers whose changes mark the save, in subscription order.
    std::vector<PlayerSubcontroller*> SavedControllers() const;
    void RemoveSaveSubscriptions();
    void OnInitialized();
    // Keeps the stored save aside (once) before a new player replaces it;
    // false when the store failed and it may not be replaced.
    bool KeepUnreadableSave(const std::string& reason);
    void StartNewPlayer();
    void LogSessionEvent(const std::string& type);

    std::unique_ptr<PlayerData> _localData;
    std::unique_ptr<PlayerGameSettings> _gameSettings;
    std::unique_ptr<SettingsController> _settings;
    PlayerHooks _hooks;
    std::unique_ptr<PlayerTargeting> _targeting;
    Engine::Event<> _onAvatarChanged;
    Engine::Event<> _onNicknameChanged;
    bool _needFlushSave = false;
    int _framesSkiped = 0;
    bool _isNewData = false;
    bool _createSubcontrollersComplete = false;
    bool _privacyUserConsent = false;
    bool _isDisposed = false;
    bool _listenersAttached = false;
    std::vector<std::pair<PlayerSubcontroller*, Engine::EventHandle>> _saveSubscriptions;
    Engine::EventSubscription _languageChangedSubscription;
    Core::LifeToken _life;
    // The deferred completion and payment of the last quest paid for.
    std::function<void()> _lastQuestProcess;
    // The keys that step already took off the display.
    std::int32_t _lastQuestShownSoft = 0;
    // The start boosts the level in play took from the stock.
    std::vector<std::int32_t> _levelStartTakenBoosts;
};

} // namespace Norvellan::Game
