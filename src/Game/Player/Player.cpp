/*
 * Loads the player's settings and save from local storage, sets up the sub-controllers on that
 * record and writes it back when it changes. The init process loads the settings and then the
 * save; the finalisation builds the controllers, fills a new player, attaches listeners and
 * releases waiting callbacks. A controller's change calls SaveData, which only raises a dirty
 * flag; LateUpdate, pause, focus loss, quit and Dispose turn that flag into a write. A save that
 * cannot be read is copied aside before a new player replaces it, or the start stops.
 */
#include "Game/Player/Player.h"

#include "App/App.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Json/JsonUtility.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/ConditionalProcess.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Server/AuthData.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Platform/AlertDialog.h"
#include "Game/Platform/ConsentInformation.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/AdsPriceController.h"
#include "Game/Player/Controllers/BalloonController.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/NeedsController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Game/Player/PlayerTargeting.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Storages/GamePrefsStorage.h"
#include "Game/Storages/GameStorageController.h"
#include "Helpers/NVExtension.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

Player*& CurrentPlayer()
{
    static Player* instance = nullptr;
    return instance;
}

bool& InitializedFlag()
{
    static bool initialized = false;
    return initialized;
}

// Callbacks held until OnInitialized runs them; DetachListeners drops those still waiting. As a
// function-local static the list is built at first use, so a call made while other statics are
// being built finds it ready.
std::vector<std::function<void()>>& InitializedWaiters()
{
    static std::vector<std::function<void()>> waiters;
    return waiters;
}

Core::IStorage* Storage()
{
    Core::IStorage* storage = GameStorageController::LocalStorage();
    if (!storage)
        Core::Debug::LogError("Player: the local storage is not initialised");
    return storage;
}

// A value the read found: a removed key holds the empty text.
bool HoldsText(const Core::ReadResult& result)
{
    return result.Data() && !result.Data()->empty();
}

// The plain load's whole result: a store that failed to read is told apart
// from a value that is not stored.
Core::ReadResult LoadPlainResult(Core::IStorage& storage, const char* key)
{
    // The callback writes into this local, so the storage has to answer before Load returns.
    // Without an answer the failure set here stands, and callers take it for an unreadable store,
    // not a missing value.
    Core::ReadResult loaded = Core::ReadResult::Fail("no answer from the storage");
    storage.Load(key, [&loaded](Core::ReadResult result) { loaded = std::move(result); });
    return loaded;
}

// No text can mean nothing stored, a removed key, a failed read or a failed decryption.
// InitLocalData tells these apart by reading the same key through the plain load.
std::optional<std::string> LoadSave(Core::IStorage& storage)
{
    std::optional<std::string> text;
    storage.LoadSecure(Player::PLAYER_DATA_FIELD, [&text](Core::ReadResult result) {
        if (HoldsText(result))
            text = result.Data();
    });
    return text;
}

constexpr const char* SAVE_UNREADABLE_TITLE = "Progress not loaded";
constexpr const char* SAVE_UNREADABLE_TEXT = "Your progress could not be read from the device. Restart the game.";
constexpr const char* SAVE_UNREADABLE_BUTTON = "Quit";

const ControlClient* PlayerClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

} // namespace

Player::Player()
    : _targeting(std::make_unique<PlayerTargeting>(*this))
{
    // A throw here ends the construction, so the destructor does not run and the living player
    // stays current.
    if (CurrentPlayer())
        throw std::logic_error("Player: a second player while one lives");
    CurrentPlayer() = this;
}

Player::~Player()
{
    if (!_isDisposed) {
        // An exception leaving a destructor ends the program, so a failure while disposing is
        // logged instead.
        try {
            Dispose();
        } catch (const std::exception& error) {
            Core::Debug::LogException(error);
        }
    }
    // Dispose clears the pointer itself, but one cut short by an exception does not reach that
    // step and would leave it dangling.
    if (CurrentPlayer() == this)
        CurrentPlayer() = nullptr;
}

Player* Player::Instance() { return CurrentPlayer(); }

// ---------------------------------------------------------------- life cycle

std::unique_ptr<Core::Process> Player::CreateInitProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(false, "Player.CreateInitProcess");
    // Settings come first: a new player made by InitLocalData marks them dirty and stores its hash
    // in them, and both are skipped while _settings is null.
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { InitSettings(onDone); })
        .SetWeight(50)
        .SetDebugTag("InitSettings");
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { InitLocalData(onDone); })
        .SetWeight(100)
        .SetDebugTag("InitLocalData");
    process->AddSyncAction([] {});
    return process;
}

// Makes the controller on the first call and reuses the same object later, so raw pointers to it
// outlast a restart that keeps the player. On reuse, Clear runs before the record is bound again;
// Init comes last because it works on the bound record.
template <typename T>
void Player::SetupController(std::unique_ptr<T>& controller)
{
    if (controller) {
        controller->Clear();
    } else {
        controller = std::make_unique<T>();
        if constexpr (std::is_same_v<T, GameAdsController>)
            controller->UserConsent = _privacyUserConsent;
    }
    controller->ReloadData(_localData.get());
    controller->Init();
}

std::unique_ptr<Core::Process> Player::CreateSubcontrollersSetupProcess()
{
    auto process = std::make_unique<Core::ConditionalProcess>(false, "Player.CreateSubcontrollersSetupProcess");
    using Item = Core::IConditionalProcessItem;
    auto sync = [&process](const char* tag, std::function<void()> action) -> Item& {
        return process->AddSyncAction(std::move(action)).SetDebugTag(tag);
    };
    Item& quests = sync("questSetupItem", [this] { SetupController(Quests); });
    sync("levelsSetupItem", [this] { SetupController(Levels); });
    sync("needsSetupItem", [this] { SetupController(Needs); });
    Item& money = sync("moneySetupItem", [this] { SetupController(Money); });
    Item& lives = sync("livesSetupItem", [this] { SetupController(Lives); });
    Item& price = sync("priceSetupItem", [this] { SetupController(Price); });
    Item& drop = sync("dropSetupItem", [this] { SetupController(Drop); });
    Item& dailyBonus = sync("dailyBonusSetupItem", [this] { SetupController(DailyBonus); });
    Item& decor = sync("decorSetupItem", [this] { SetupController(Decor); });
    Item& npc = sync("npcSetupItem", [this] { SetupController(Npc); });
    sync("skinsForAdsSetupItem", [this] { SetupController(AdsPrice); });
    Item& boosts = sync("boostSetupItem", [this] { SetupController(Boosts); });
    Item& offers = sync("specialOfferItem", [this] { SetupController(SpecialOffers); });
    sync("battlepassItem", [this] { SetupController(BattlePassController); });
    Item& events = sync("eventsItem", [this] { SetupController(EventsController); });
    sync("tournamentsItem", [this] { SetupController(TournamentsController); });
    Item& tracking = process
                         ->AddAsyncAction([this](Core::Process::DoneCallback onDone) {
                             RequestTrackingAuthorization(onDone);
                         })
                         .SetDebugTag("RequestTrackingAuthorization");
    Item& consent = process
                        ->AddAsyncAction([this](Core::Process::DoneCallback onDone) {
                            RequestConsentInformation(onDone);
                        })
                        .SetDebugTag("RequestConsentInformation");
    Item& ads = sync("adsController", [this] { SetupController(Ads); });
    sync("rateUsItem", [this] { SetupController(RateUs); });
    sync("trafficItem", [this] { SetupController(Traffic); });
    sync("packagePrize", [this] { SetupController(PackagePrize); });
    Item& balloon = sync("balloonItem", [this] { SetupController(BalloonController); });
    sync("_createSubcontrollersComplete = true", [this] { _createSubcontrollersComplete = true; });

    // An item waits for those it requires. Quests wait for drop, drop waits for events and five
    // others, and events wait for lives, which gives the chain lives, events, drop, quests. A new
    // requirement must not close a circle, or its items would wait for each other.
    quests.AddRequirements(drop);
    price.AddRequirements(money, lives);
    drop.AddRequirements(money, lives, boosts, decor, npc, events);
    dailyBonus.AddRequirements(drop);
    offers.AddRequirements(drop, ads);
    events.AddRequirements(lives);
    // Tracking, then consent, then adverts: SetupController hands the consent to the adverts
    // controller as it makes it, so the answer must be in by then.
    consent.AddRequirements(tracking);
    ads.AddRequirements(consent);
    balloon.AddRequirements(ads);
    return process;
}

std::unique_ptr<Core::Process> Player::CreateFinalizationProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(false, "Player.CreateFinalizationProcess");
    process->AddLazyItem([this] { return CreateSubcontrollersSetupProcess(); })
        .SetDebugTag("CreateSubcontrollersSetupProcess");
    // Comes after the controllers, since a new player's initial drops go through Drop; with Drop
    // still null they would be skipped.
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { ValidateData(onDone); })
        .SetDebugTag("ValidateData");
    // Attached before the level steps that follow, so a change a controller reports during them
    // marks the save.
    process->AddSyncAction([this] { AttachListeners(); }).SetDebugTag("AttachListeners");
    process->AddSyncAction([this] {
               if (Levels)
                   Levels->TryFixData();
           })
        .SetDebugTag("TryFixLevelData");
    process->AddSyncAction([this] { TryAbortLastPlayingLevel(); }).SetDebugTag("TryAbortLastPlayingLevel");
    process->AddSyncAction([this] { TryMergeDeprecatedBillingData(); }).SetDebugTag("TryMergeDeprecatedBillingData");
    process->AddSyncAction([this] { OnInitialized(); });
    return process;
}

void Player::OnInitialized()
{
    // The flag goes up first, so a waiter that itself calls HandleInitialize is answered at once
    // and not queued.
    InitializedFlag() = true;
    // The list is emptied before the calls, so a waiter that touches the shared list does not
    // disturb this loop, and the next finalisation does not run the same waiters again.
    std::vector<std::function<void()>> waiters = std::exchange(InitializedWaiters(), {});
    for (const auto& waiter : waiters)
        waiter();
}

void Player::HandleInitialize(std::function<void()> onDone)
{
    if (!onDone)
        return;
    if (InitializedFlag())
        onDone();
    else
        InitializedWaiters().push_back(std::move(onDone));
}

bool Player::IsInitialized() { return InitializedFlag(); }

void Player::PostLoad(const std::function<void()>& onDone)
{
    if (onDone)
        onDone();
}

void Player::SetPlayerSocialUid(const std::function<void()>& onDone)
{
    if (onDone)
        onDone();
}

void Player::SetServerLocale()
{
    Core::RequestController* requests = Core::RequestController::Instance();
    if (requests && _settings && requests->GetAuthData().locale())
        _settings->SetLocale(*requests->GetAuthData().locale());
}

void Player::OnLanguageChanged()
{
    Core::RequestController* requests = Core::RequestController::Instance();
    if (requests && _settings)
        requests->GetAuthData().SetLocale(_settings->Locale());
}

void Player::RequestTrackingAuthorization(const std::function<void()>& onDone)
{
    // Tracking authorisation is asked only on iOS.
    onDone();
}

void Player::RequestConsentInformation(const std::function<void()>& onDone)
{
    const ControlClient* client = PlayerClient();
    // The answer may come after the player is gone. The watch on _life is tested first, because
    // reading _isDisposed of a destroyed player would touch freed memory. If either test stops the
    // callback, onDone is not called and the adverts, which require this step, are not set up.
    ConsentInformation::RequestInfoUpdate(
        client ? client->consentTestDevices : std::vector<std::string>{},
        [this, life = _life.Watch(), onDone](bool consent) {
            // A disposed player's set-up goes no further.
            if (life.expired() || _isDisposed)
                return;
            _privacyUserConsent = consent;
            onDone();
        });
}

// The event sub-controllers are reached through EventsController, so they are listed only once it
// exists. Traffic is not in the list, so its changes do not mark the save through these
// subscriptions.
std::vector<PlayerSubcontroller*> Player::SavedControllers() const
{
    std::vector<PlayerSubcontroller*> controllers{Lives.get(), Quests.get(), Levels.get(), DailyBonus.get(),
                                                  Needs.get(), Price.get(), Money.get(), Decor.get(), Npc.get(),
                                                  AdsPrice.get(), Boosts.get(), SpecialOffers.get(),
                                                  EventsController.get(), TournamentsController.get(),
                                                  BattlePassController.get()};
    if (EventsController) {
        controllers.push_back(EventsController->PaintsEvent());
        controllers.push_back(EventsController->StainedGlass());
        controllers.insert(controllers.end(),
                           {EventsController->LuckyCoupon(), EventsController->DoubleKeys(),
                            EventsController->JackpotEvent(), EventsController->ThreeBoxesEvent(),
                            EventsController->MysteryCaseEvent(), EventsController->WinstreakGardenEvent(),
                            EventsController->RewardedVideo()});
    }
    controllers.insert(controllers.end(), {Ads.get(), RateUs.get(), PackagePrize.get(), BalloonController.get()});
    std::erase(controllers, nullptr);
    return controllers;
}

// Each handle goes back to the controller that gave it, so those controllers must still exist
// here. Clearing the list makes a second call do nothing.
void Player::RemoveSaveSubscriptions()
{
    for (auto [controller, handle] : _saveSubscriptions)
        controller->RemoveOnInternalDataChanged(handle);
    _saveSubscriptions.clear();
}

void Player::AttachListeners()
{
    // A restart that keeps the player attaches again: drop the first
    // registration so the save is checked once per 30 late updates.
    if (_listenersAttached) {
        Core::Juggler::RemoveLateUpdateHandler(this);
        Core::Juggler::RemovePauseHandler(this);
        Core::Juggler::RemoveFocusHandler(this);
        Core::Juggler::RemoveQuitHandler(this);
        RemoveSaveSubscriptions();
        _languageChangedSubscription.Reset();
    }
    Core::Juggler::AddLateUpdateHandler(this);
    Core::Juggler::AddPauseHandler(this);
    Core::Juggler::AddFocusHandler(this);
    Core::Juggler::AddQuitHandler(this);
    // The callback holds the bare player pointer, so these subscriptions must be removed before
    // the player is destroyed.
    for (PlayerSubcontroller* controller : SavedControllers())
        _saveSubscriptions.emplace_back(
            controller, controller->AddOnInternalDataChanged([this] { SaveData(); }, "Player.SaveData"));
    if (_settings)
        _languageChangedSubscription = _settings->OnLanguageChanged().Subscribe([this] { OnLanguageChanged(); });
    _listenersAttached = true;
}

void Player::DetachListeners()
{
    InitializedWaiters().clear();
    Core::Juggler::RemoveLateUpdateHandler(this);
    Core::Juggler::RemovePauseHandler(this);
    Core::Juggler::RemoveFocusHandler(this);
    Core::Juggler::RemoveQuitHandler(this);
    if (_createSubcontrollersComplete) {
        RemoveSaveSubscriptions();
        _languageChangedSubscription.Reset();
    }
    _listenersAttached = false;
}

void Player::Dispose()
{
    if (_isDisposed)
        return;
    // Changes of the last late updates are not lost with the player.
    ForceSave();
    InitializedFlag() = false;
    // Detached before the controllers are disposed, so a change they report while closing no
    // longer marks a save that has had its last write.
    DetachListeners();
    if (_createSubcontrollersComplete) {
        for (PlayerSubcontroller* controller :
             std::initializer_list<PlayerSubcontroller*>{DailyBonus.get(), SpecialOffers.get(), EventsController.get(),
                                                         TournamentsController.get(), BattlePassController.get(),
                                                         Ads.get(), PackagePrize.get(), BalloonController.get(),
                                                         Traffic.get()})
            if (controller)
                controller->Dispose();
    }
    _isDisposed = true;
    if (CurrentPlayer() == this)
        CurrentPlayer() = nullptr;
}

void Player::HoldTillNextFinalization()
{
    // Set up again only by the next finalization: what waits for the player
    // waits for its controllers' records to be back.
    InitializedFlag() = false;
    if (SpecialOffers)
        SpecialOffers->Clear();
    if (EventsController)
        EventsController->Clear();
    if (Ads)
        Ads->Clear();
    // They tick on their records until the next set-up, and the restart loads
    // the library again, freeing those records, well before it.
    if (TournamentsController)
        TournamentsController->Clear();
    if (BattlePassController)
        BattlePassController->Clear();
}

// True without a record and while the record is a new one that ValidateData has not yet filled;
// false for a loaded save.
bool Player::IsPlayerCreated() const { return !_localData || _isNewData; }

void Player::LateUpdate()
{
    // Counting before the test puts the check on the 30th call: the counter runs from 1 to 30, the
    // save is checked and the count restarts from 0. A change thus waits at most 30 late updates
    // for its first write attempt.
    if (++_framesSkiped >= SAVE_SKIP_FRAMES) {
        _framesSkiped = 0;
        TryProcessSave();
    }
}

// A mobile system may end a paused app without a quit call, so a pending change is written now and
// not at the next periodic check. Returning from the pause writes nothing.
void Player::OnApplicationPause(bool pauseStatus)
{
    if (pauseStatus)
        ForceSave();
}

void Player::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus)
        ForceSave();
}

void Player::OnApplicationQuit() { ForceSave(); }

// ---------------------------------------------------------------- save cycle

void Player::SaveData()
{
    if (!_localData)
        return;
    _localData->stamp = Core::TimeUtil::GetTimestampInMilliseconds();
    // Counted by the controller, so an upload on its way sees the change.
    if (_settings)
        _settings->MarkDirtyUnwritten();
    // Only the flag is raised, so ten changes between two checks end in one write.
    _needFlushSave = true;
}

void Player::TryProcessSave()
{
    if (!_needFlushSave)
        return;
    // Lowered before the write, because SavePlayerDataToLocal raises it again when the store
    // refuses; lowering it afterwards would lose that retry.
    _needFlushSave = false;
    SavePlayerDataToLocal();
}

// Skips the wait for the periodic check but still writes nothing when no change is marked.
// ForcedSave marks the save first, so it writes an unchanged record too, with a fresh stamp.
void Player::ForceSave() { TryProcessSave(); }

void Player::ForcedSave()
{
    SaveData();
    ForceSave();
}

void Player::SavePlayerDataToLocal()
{
    Core::IStorage* storage = Storage();
    if (!_localData || !storage)
        return;
    // A write the store refused stays due, so the next check tries again.
    if (!storage->SaveSecure(PLAYER_DATA_FIELD, _localData->ToJson()))
        _needFlushSave = true;
    _targeting->OnSaveWritten();
}

// ---------------------------------------------------------------- audience targeting

bool Player::CheckTargeting(const std::vector<ResponseTargeting>& targeting)
{
    return _targeting->CheckTargeting(targeting);
}

bool Player::CheckSkinsTargeting(const std::vector<ResponseTargeting>& targeting)
{
    return _targeting->CheckSkinsTargeting(targeting);
}

// Settings do not wait for the save cycle: their change event leads here and the record is written
// at once with the plain Save, matching the plain load in InitSettings.
void Player::ProcessSaveSettings()
{
    Core::IStorage* storage = Storage();
    if (_gameSettings && storage)
        storage->Save(PLAYER_SETTINGS_FIELD, _gameSettings->ToJson());
}

void Player::InitSettings(const std::function<void()>& onDone)
{
    std::optional<std::string> text;
    if (Core::IStorage* storage = Storage()) {
        // A read the store failed is not a missing record: the defaults would
        // be written over the player's ids and choices with the next change.
        Core::ReadResult stored = LoadPlainResult(*storage, PLAYER_SETTINGS_FIELD);
        if (!stored.IsSuccess())
            stored = LoadPlainResult(*storage, PLAYER_SETTINGS_FIELD);
        if (!stored.IsSuccess()) {
            StopOnUnreadableStore("player settings cannot be read from the store");
            // Leaving onDone uncalled holds the init process at this step, so InitLocalData does
            // not run.
            return;
        }
        if (HoldsText(stored))
            text = stored.Data();
    }
    if (text) {
        try {
            _gameSettings = std::make_unique<PlayerGameSettings>(Core::JsonUtility::FromJson<PlayerGameSettings>(*text));
        } catch (const Engine::Json::JsonException&) {
            Core::Debug::LogError("player settings parsing failed!");
        }
    }
    if (!_gameSettings)
        _gameSettings = std::make_unique<PlayerGameSettings>();

    _settings = std::make_unique<SettingsController>(*_gameSettings);
    _settings->OnChanged().Add([this] { ProcessSaveSettings(); });
    _settings->OnIdChanged().Add([this](std::uint32_t id) { OnChanged_Id(id); });
    _settings->OnMobileIdChanged().Add([this](const std::string& pid) { OnChanged_MobileId(pid); });
    onDone();
}

bool Player::KeepUnreadableSave(const std::string& reason)
{
    Core::IStorage* storage = Storage();
    if (!storage)
        return false;
    // The plain load gives the text as it is stored, so it can be copied even when decryption or
    // parsing has failed.
    const Core::ReadResult stored = LoadPlainResult(*storage, PLAYER_DATA_FIELD);
    const Core::ReadResult kept = LoadPlainResult(*storage, PLAYER_DATA_UNREADABLE_FIELD);
    // A backup slot that cannot be read is a failure too: taking it for empty could overwrite the
    // first copy.
    if (!stored.IsSuccess() || !kept.IsSuccess())
        return false;
    // The first copy kept is the one worth recovering; later ones never replace it.
    const bool keptBefore = HoldsText(kept);
    // A new copy is written only when there is stored text and no earlier copy. With an earlier
    // copy or nothing stored, the function goes on and returns true; a refused write returns
    // false, and the caller then stops the start.
    if (HoldsText(stored) && !keptBefore && !storage->Save(PLAYER_DATA_UNREADABLE_FIELD, *stored.Data()))
        return false;
    // Logged without the text: it is the player's whole save.
    Core::Debug::LogErrorFormat("player data {0}: kept under {1}, a new player starts", reason,
                                PLAYER_DATA_UNREADABLE_FIELD);
    return true;
}

void Player::StopOnUnreadableStore(const std::string& reason)
{
    // Starting afresh would write a new save over the stored one, which may
    // be whole: the start goes no further and the game quits.
    Core::Debug::LogErrorFormat("{0}: the stored save is left as it is, the start stops", reason);
    AlertDialog::Show(SAVE_UNREADABLE_TITLE, SAVE_UNREADABLE_TEXT, SAVE_UNREADABLE_BUTTON, [] {
        if (Engine::App* app = Engine::App::Instance())
            app->Quit();
    });
}

void Player::StartNewPlayer()
{
    // Tells the later ValidateData to fill this record. The initial drops need the Drop
    // controller, which the finalisation makes after this step.
    _isNewData = true;
    _localData = std::make_unique<PlayerData>();
    _localData->LoadInitialState(1);
    if (_settings)
        _settings->SetIsDirty(true);
    GenerateHash();
    SaveData();
}

void Player::InitLocalData(const std::function<void()>& onDone)
{
    Core::IStorage* storage = Storage();
    std::optional<std::string> text;
    bool undecryptable = false;
    if (storage) {
        text = LoadSave(*storage);
        // A plain read of the same key shows why there is no text. A failed read stops the start,
        // an absent or empty value leads to a new player, and text that is there gets one more
        // secure load before it counts as undecryptable.
        if (!text) {
            const Core::ReadResult stored = LoadPlainResult(*storage, PLAYER_DATA_FIELD);
            if (!stored.IsSuccess()) {
                StopOnUnreadableStore("player data cannot be read from the store");
                return;
            }
            // A second secure load: the first may have failed in the store, not in the decryption.
            if (HoldsText(stored)) {
                text = LoadSave(*storage);
                undecryptable = !text;
            }
        }
    }

    if (text) {
        try {
            // If parsing throws, the assignment has not happened, so no half-read record is left
            // in _localData.
            _localData = std::make_unique<PlayerData>(PlayerData::FromJson(*text));
            _localData->billing.RoundItems();
            // A damaged count at the limit stays there instead of wrapping.
            _localData->sessionId = Helpers::NVExtension::SumToInt32(_localData->sessionId, 1);
            if (_localData->IsAdmin())
                ++_hooks.debugHudShows;
        } catch (const Engine::Json::JsonException&) {
            // The stored text must be copied aside before StartNewPlayer, because the new player's
            // save goes under the same key.
            if (!KeepUnreadableSave("parsing failed!")) {
                StopOnUnreadableStore("player data parsing failed! (no copy could be kept)");
                return;
            }
            StartNewPlayer();
        }
    } else if (undecryptable) {
        if (!KeepUnreadableSave("cannot be decrypted")) {
            StopOnUnreadableStore("player data cannot be decrypted (no copy could be kept)");
            return;
        }
        StartNewPlayer();
    } else {
        // With nothing stored, or no storage at all, there is no old save to keep.
        StartNewPlayer();
    }

    if (!LibraryModeChangedEvent().Empty())
        LibraryModeChangedEvent().Raise();
    Core::Debug::Log("CreatePlayerInitProcess end");
    onDone();
}

void Player::ValidateData(const std::function<void()>& onDone)
{
    // Only a record made new in this run is filled; a loaded save goes straight on and gets no
    // initial drops.
    if (!_localData || _isNewData)
        FillPlayerWithDefaultData(onDone);
    else
        onDone();
}

void Player::FillPlayerWithDefaultData(const std::function<void()>& onDone)
{
    if (!_localData) {
        _localData = std::make_unique<PlayerData>();
        _localData->LoadInitialState(1);
    }
    const ControlClient* client = PlayerClient();
    if (client && !client->initialDrops.Empty()) {
        // Initial drops that cannot be read or applied are logged, and the player starts without
        // them; the finalisation still completes.
        try {
            std::vector<DropData> records;
            Engine::Json::Read(client->initialDrops.text,
                               [&records](const nlohmann::json& tree) { records = tree.get<std::vector<DropData>>(); });
            const Drops drops(records);
            if (Drop)
                Drop->ApplyInstantDrop(drops);
        } catch (const std::exception& error) {
            Core::Debug::LogErrorFormat("initial drops cannot be applied: {0}", error.what());
        }
    }
    SaveData();
    // Lowered once the drops have been handled, so a later finalisation with the same player does
    // not give them again.
    _isNewData = false;
    onDone();
}

void Player::GenerateHash()
{
    // The device model, never the host name: the hash travels to the server.
    std::string hash = OperatingSystem::DeviceModel() + "-"
                       + std::to_string(Core::TimeUtil::GetTimestampInMilliseconds() / 1000);
    // Model "X+1" at 5999 ms gives "X+1-5", the division cutting the time to whole seconds, and
    // this line leaves "X1-5".
    std::erase(hash, '+');
    if (_settings)
        _settings->SetHash(hash);
}

std::unique_ptr<PlayerData> Player::SetData(std::unique_ptr<PlayerData> record)
{
    if (!record)
        throw std::invalid_argument("Player.SetData: no record");
    // The controllers still point into the old record, so the caller has to keep it alive until
    // ReloadSubcontrollers has run. SaveData below then stamps and marks the new one.
    std::unique_ptr<PlayerData> replaced = std::exchange(_localData, std::move(record));
    SaveData();
    return replaced;
}

void Player::ReloadSubcontrollers()
{
    // The null test matters, because SetupController would make a missing controller, while a
    // reload rebinds only existing ones. The objects themselves are kept, so the pointers in
    // _saveSubscriptions stay valid.
    auto rebind = [this](auto& controller) {
        if (controller)
            SetupController(controller);
    };
    // The level first, as at the start: the events' set-up reads it. Then
    // those the others depend on.
    rebind(Levels);
    rebind(Money);
    rebind(Lives);
    rebind(Boosts);
    rebind(Decor);
    rebind(Npc);
    rebind(EventsController);
    // Its set-up requires the money, lives, boosts, decor, npc and events bound above; quests and
    // the daily bonus require drop and so follow it.
    rebind(Drop);
    rebind(Quests);
    rebind(Needs);
    rebind(Price);
    rebind(DailyBonus);
    rebind(AdsPrice);
    rebind(Ads);
    // Follows both Drop and Ads, which its set-up requires.
    rebind(SpecialOffers);
    rebind(BattlePassController);
    rebind(TournamentsController);
    rebind(RateUs);
    rebind(Traffic);
    rebind(PackagePrize);
    rebind(BalloonController);
}

void Player::TryMergeDeprecatedBillingData()
{
    if (!_localData)
        return;
    BillingData& billing = _localData->billing;
    bool changed = false;
    // The old value is carried over only while the new field holds nothing. With paid 5 and paidV2
    // 0, paidV2 becomes 5; at the next start it is above zero, so the copy is skipped and a later
    // value is not overwritten.
    if (billing.paidV2 <= 0 && billing.paid > 0) {
        billing.paidV2 = billing.paid;
        changed = true;
    }
    // Judged on its own, so max can be carried over when paid was not.
    if (billing.maxV2 <= 0 && billing.max > 0) {
        billing.maxV2 = billing.max;
        changed = true;
    }
    // Marked, so the migrated values are written even if nothing else changes.
    if (changed)
        SaveData();
}

void Player::RemoveAllData() { RemoveAllLocalData(); }

// Works on the store alone: the records in memory stay, and so does a copy kept under
// PLAYER_DATA_UNREADABLE_FIELD.
void Player::RemoveAllLocalData()
{
    if (Core::IStorage* storage = Storage()) {
        storage->Remove(PLAYER_DATA_FIELD);
        storage->Remove(PLAYER_SETTINGS_FIELD);
    }
}

// Runs from the id event that InitSettings subscribes to, and gives the crash reporter and the
// analytics the same decimal text.
void Player::OnChanged_Id(std::uint32_t id)
{
    PlayerHooks::Record(_hooks.crashReporterMetadata, "data.id", std::to_string(id));
    PlayerHooks::Record(_hooks.analyticsUserIds, std::to_string(id));
}

void Player::OnChanged_MobileId(const std::string& pid)
{
    PlayerHooks::Record(_hooks.crashReporterMetadata, "data.pid", pid);
    PlayerHooks::Record(_hooks.analyticsUserMetadata, "data.pid", pid);
}

} // namespace Norvellan::Game
