/*
 * Makes overlays on demand, keeps one of each type in a cache and shows them for wins, rewards,
 * offers and loading. A Show method typically takes its overlay from GetOrCreate, fills it with
 * Load and hands it to ShowOverlay, which makes it current and subscribes OnOverlayHide to clean
 * up after the hide. Init must supply the parent before the first creation. The reward methods
 * choose between the decor and drop overlays by what the drops hold, and with empty drops they
 * call the caller back at once. Dispose drops the cached overlays together with the handles kept
 * for them.
 */
#include "Game/UI/OverlayManager.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/RewardLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Library/Items/LocationLibItem.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/HiderController.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Overlays/EventLevelWinOverlay.h"
#include "Game/UI/Overlays/LevelWinOverlay.h"
#include "Game/UI/Overlays/ReturnRewardOverlay.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Presenters/BalloonItemPresenter.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/WindowManager.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace Norvellan::Game {

namespace {

// The location of the drops' first decor skin; none when unknown.
std::optional<int> OverlayManagerDecorSkinLocation(const Drops& drops)
{
    // Only the first skin counts: with skins 7 and 9, the location of 7 is returned. A missing
    // library, skin, decor or location gives nullopt, on which ShowRestorePurchaseOverlay shows
    // the reward without switching location.
    if (drops.decorSkins.empty())
        return std::nullopt;
    DecorSkinLibrary* library = DecorSkinLibrary::Instance();
    DecorSkinLibItem* skin = library ? library->GetItem(drops.decorSkins.front()) : nullptr;
    DecorLibItem* decor = skin ? skin->Decor() : nullptr;
    LocationLibItem* location = decor ? decor->Location() : nullptr;
    if (!location)
        return std::nullopt;
    return location->id;
}

} // namespace

OverlayManager::OverlayManager() = default;

// SwitchLocation callbacks hold a copy of _alive and test it before they touch this manager, so
// the flag has to turn false here.
OverlayManager::~OverlayManager()
{
    *_alive = false;
}

void OverlayManager::Init(Engine::Transform* parentTransform)
{
    _parentTransform = parentTransform;
}

// An explicitly set _ui wins over the main UI factory of the assets controller. The result is null
// when there is neither, and GetOrCreate passes it on as it is.
Core::IAssetFactory* OverlayManager::UiFactory() const
{
    if (_ui)
        return _ui;
    const GameAssetsController* assets = GameAssetsController::Instance();
    return assets ? assets->MainUi().get() : nullptr;
}

// Returns the cached overlay, or creates one under the parent and caches it, so repeated shows of
// a type reuse one instance and its Load replaces the earlier content. A cached overlay is
// returned even without a parent; only a creation before Init throws. The new overlay is neither
// loaded nor shown here.
template <typename T>
T* OverlayManager::GetOrCreate(Engine::Ref<T>& cache)
{
    if (T* overlay = cache.Get())
        return overlay;
    if (!_parentTransform)
        throw std::logic_error(std::string("OverlayManager: ") + T::NAME + " asked for before Init");
    T* overlay = PlaceholderOverlay::Create<T>(*_parentTransform, UiFactory());
    cache = Engine::Ref<T>(overlay);
    return overlay;
}

// Only reads the cache: null until ShowJackpotOverlay has made the overlay, and again after
// Dispose.
Game::JackpotOverlay* OverlayManager::JackpotOverlay() const
{
    return _jackpotOverlay.Get();
}

// The common last step of showing: callers load the overlay first. It takes the current role from
// whichever overlay had it, without hiding that one, and the balloon stays hidden until
// OnOverlayHide.
void OverlayManager::ShowOverlay(Overlay* target)
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->BalloonItemPresenter().Hide();
    _currentOpenedOverlay = Engine::Ref<Overlay>(target);
    // An overlay shown again before it has hidden still has its old handler. That one is removed
    // first, so a single hide runs OnOverlayHide once and not twice.
    if (auto it = _hideHandles.find(target); it != _hideHandles.end())
        target->OnHideDone.Remove(it->second);
    _hideHandles[target] = target->OnHideDone.Add([this](Overlay* hidden) { OnOverlayHide(hidden); });
    // Prepared before activation, so the overlay is already in its starting state when its object
    // becomes active.
    target->PrepareForAnimation(0.0f);
    target->GetGameObject().SetActive(true);
    target->Show();
}

// Undoes ShowOverlay once the hide is done: brings the balloon back, gives up the current role,
// drops the handler and deactivates the object. The overlay stays in its cache for the next show.
void OverlayManager::OnOverlayHide(Overlay* target)
{
    if (!target)
        return;
    if (GameUIController* ui = GameUIController::Instance())
        ui->BalloonItemPresenter().Show();
    // The role is given up only when the hidden overlay has the same dynamic type as the current
    // one. If A was shown, then B over it, a late hide of A leaves B current.
    if (Overlay* current = CurrentOpenedOverlay(); current && typeid(*current) == typeid(*target)) {
        // A reward over the open jackpot gives the current role back to it.
        Game::JackpotOverlay* jackpot = _jackpotOverlay.Get();
        // For example, the jackpot is open and a drop overlay is shown over it: when the drop
        // overlay hides, the jackpot becomes current again. Without an open jackpot, nothing is
        // current.
        const bool backToJackpot = current == _dropOverlay.Get() && jackpot && jackpot->IsOpened;
        _currentOpenedOverlay = backToJackpot ? Engine::Ref<Overlay>(jackpot) : Engine::Ref<Overlay>();
    }
    if (auto it = _hideHandles.find(target); it != _hideHandles.end()) {
        target->OnHideDone.Remove(it->second);
        _hideHandles.erase(it);
    }
    target->GetGameObject().SetActive(false);
}

// Handles one hide and then unsubscribes, so a later show of the same overlay needs
// ReturnToLocationUi again. The location UI comes back only when no window is open and the UI is
// in the location state; a missing window manager counts as no open window.
void OverlayManager::ShowQuillmereUIAfterCurrentOverlayHide(Overlay* overlay)
{
    if (auto it = _returnHandles.find(overlay); it != _returnHandles.end()) {
        overlay->OnHideDone.Remove(it->second);
        _returnHandles.erase(it);
    }
    const WindowManager* windows = WindowManager::Instance();
    GameUIController* ui = GameUIController::Instance();
    if ((!windows || !windows->HasOpenedWindows()) && ui && ui->UIState() == GameUIController::EUIState::location)
        ui->ShowQuillmereUI(false);
}

// Subscribes at most once per overlay until it hides: two shows in a row still bring the UI back
// once.
void OverlayManager::ReturnToLocationUi(Overlay* overlay)
{
    if (_returnHandles.contains(overlay))
        return;
    _returnHandles[overlay]
        = overlay->OnHideDone.Add([this](Overlay* hidden) { ShowQuillmereUIAfterCurrentOverlayHide(hidden); });
}

void OverlayManager::HideCutsceneHider()
{
    if (HiderController* hider = HiderController::Instance())
        hider->Hide();
}

void OverlayManager::HideLocationUi()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->HideQuillmereUI();
}

// Pays through the win overlay without loading or showing it, creating it when no win has been
// shown yet. Event levels and usual levels use separate overlays.
void OverlayManager::PayLevelWin(bool eventLevel)
{
    if (eventLevel)
        GetOrCreate(_eventLevelWinOverlay)->PayWin();
    else
        GetOrCreate(_levelWinOverlay)->PayWin();
}

void OverlayManager::ShowLevelWinOverlay(Done onDone)
{
    LevelWinOverlay* overlay = GetOrCreate(_levelWinOverlay);
    overlay->Load(std::move(onDone));
    ShowOverlay(overlay);
}

void OverlayManager::ShowEventLevelWinOverlay(Done onDone)
{
    EventLevelWinOverlay* overlay = GetOrCreate(_eventLevelWinOverlay);
    overlay->Load(std::move(onDone));
    ShowOverlay(overlay);
}

// Creates the overlay ahead of its show, so that ShowLevelWinOverlay finds it in the cache. The
// callback runs before this returns and must not be empty, since calling an empty std::function
// throws.
void OverlayManager::PrepareLevelWinOverlay(const Done& callback)
{
    GetOrCreate(_levelWinOverlay);
    callback();
}

void OverlayManager::ShowLevelDoneAdOverlay(Done onDone)
{
    LevelDoneAdOverlay* overlay = GetOrCreate(_levelDoneAdOverlay);
    overlay->Load(std::move(onDone));
    ShowOverlay(overlay);
}

void OverlayManager::ShowJackpotOverlay(Done onDone)
{
    Game::JackpotOverlay* overlay = GetOrCreate(_jackpotOverlay);
    overlay->Load(std::move(onDone));
    ShowOverlay(overlay);
}

void OverlayManager::ShowDoggyBankLevelOverlay(const LevelLibItem* level, Done onDone)
{
    DoggyBankLevelOverlay* overlay = GetOrCreate(_doggyBankLevelOverlay);
    overlay->Load(level, std::move(onDone));
    ShowOverlay(overlay);
}

void OverlayManager::ShowStainedGlassCompleteOverlay(bool isLevelWin, Done onClose)
{
    StainedGlassCompleteOverlay* overlay = GetOrCreate(_stainedGlassCompleteOverlay);
    overlay->Load(isLevelWin, std::move(onClose));
    ShowOverlay(overlay);
}

void OverlayManager::ShowThreePreciousBoxesOverlay(Done onClose)
{
    ThreePreciousBoxesOverlay* overlay = GetOrCreate(_threePreciousBoxesOverlay);
    overlay->Load(std::move(onClose));
    ShowOverlay(overlay);
}

BoostDropOverlay* OverlayManager::ShowBoostDropOverlay(DropData drop)
{
    BoostDropOverlay* overlay = GetOrCreate(_boostDropOverlay);
    overlay->Load(std::move(drop));
    ShowOverlay(overlay);
    return overlay;
}

BoostLockOverlay* OverlayManager::ShowBoostLockOverlay()
{
    // Read before GetOrCreate, which fills the cache. Load runs only for a newly made overlay;
    // later shows reuse it as it was loaded.
    const bool created = !_boostLockOverlay.Get();
    BoostLockOverlay* overlay = GetOrCreate(_boostLockOverlay);
    if (created)
        overlay->Load();
    ShowOverlay(overlay);
    return overlay;
}

// Gathers the coins of the finished level, clears the level's boost and settings panels, starts
// the magic time display and the victory sound, and then shows the overlay.
AllGoalCompleteOverlay* OverlayManager::ShowAllGoalCompleteOverlay(Done onDone)
{
    AllGoalCompleteOverlay* overlay = GetOrCreate(_allGoalCompleteOverlay);
    overlay->Load(std::move(onDone));
    // The level's own coins, which the counter starts from: the debug round's
    // level, else the one at the player's order (its result is not recorded yet).
    const Match3Scene* scene = SceneController::Match3Scene();
    const Player* player = Player::Instance();
    const LevelLibItem* level = scene && scene->DebugMode() ? scene->TargetLevelLibItem()
                                : player && player->Levels  ? player->Levels->CurrentUsualLevel()
                                                            : nullptr;
    // Zero when no level is found. It is set before ShowMagicTime and ShowOverlay, because the
    // condition panel gets its starting amount from this field.
    overlay->coins = level ? level->WinMoney(CurrencyLibrary::HARD_ID) : 0;
    if (GameUIController* ui = GameUIController::Instance()) {
        PanelManager& panels = ui->PanelManager();
        panels.levelBoostPanel->Hide(nullptr);
        panels.levelSettingsPanel->Hide(nullptr);
        if (LevelConditionPanel* condition = panels.levelConditionPanel.get())
            condition->ShowMagicTime(overlay->coins);
    }
    if (Match3Scene* scene = SceneController::Match3Scene())
        scene->PlayLevelClip("victory", 1.0f, false, Core::AudioController::EType::Sound);
    ShowOverlay(overlay);
    return overlay;
}

MagicTimeOverlay* OverlayManager::ShowMagicTimeOverlay()
{
    MagicTimeOverlay* overlay = GetOrCreate(_magicTimeOverlay);
    overlay->Load();
    ShowOverlay(overlay);
    if (GameUIController* ui = GameUIController::Instance())
        ui->PanelManager().levelSettingsPanel->Hide(nullptr);
    return overlay;
}

// The location UI is hidden before the show, and ReturnToLocationUi brings it back after the hide
// if the conditions there hold.
GameCycleOverlay* OverlayManager::ShowGameCycleOverlay()
{
    HideLocationUi();
    GameCycleOverlay* overlay = GetOrCreate(_gameCycleOverlay);
    overlay->Load();
    ShowOverlay(overlay);
    ReturnToLocationUi(overlay);
    return overlay;
}

// Shows an overlay whose creation depended on a condition the caller has checked. With an empty
// cache, onDone runs before the return and the result is null, so callers must test the pointer.
template <typename T>
T* OverlayManager::ShowIfCreated(Engine::Ref<T>& cache, Done onDone)
{
    // No package qualified, so no overlay exists: the caller's step still ends.
    T* overlay = cache.Get();
    if (!overlay) {
        if (onDone)
            onDone();
        return nullptr;
    }
    overlay->Load(std::move(onDone));
    ShowOverlay(overlay);
    return overlay;
}

// Readiness is checked only while no overlay is cached: once made, it is shown on later calls
// without asking the passes again. One ready pass, regular or short, is enough. With neither
// ready, ShowIfCreated calls onDone at once and returns null.
BattlePassAddTicketsOverlay* OverlayManager::ShowBattlePassAddTicketsOverlay(Done onDone)
{
    // The passes have no packages of their own yet: a ready pass's overlay is the stand-in's.
    if (!_battlePassAddTicketsOverlay.Get()) {
        const Player* player = Player::Instance();
        const Game::BattlePassController* passes = player ? player->BattlePassController.get() : nullptr;
        const BattlePass* regular = passes ? passes->RegularBattlePass() : nullptr;
        const BattlePass* shortPass = passes ? passes->ShortBattlePass() : nullptr;
        const bool canShowRegularBp = regular && regular->IsReadyToShow();
        const bool canShowShortBp = shortPass && shortPass->IsReadyToShow();
        Core::Debug::LogWarning("canShowRegularBp = " + std::string(canShowRegularBp ? "True" : "False")
                                + "; canShowShortBp = " + (canShowShortBp ? "True" : "False")
                                + ";factory is null = " + (canShowRegularBp || canShowShortBp ? "False" : "True"));
        if (canShowRegularBp || canShowShortBp)
            GetOrCreate(_battlePassAddTicketsOverlay);
    }
    return ShowIfCreated(_battlePassAddTicketsOverlay, std::move(onDone));
}

// As with the passes, the condition matters only until the overlay exists; afterwards each call
// shows it.
TournamentAddPointsOverlay* OverlayManager::ShowTournamentAddPointsOverlay(Done onDone)
{
    if (!_tournamentAddPointsOverlay.Get()) {
        const Player* player = Player::Instance();
        const Tournament* current
            = player && player->TournamentsController ? player->TournamentsController->CurrentTournament() : nullptr;
        // Two separate conditions: the current tournament, of whatever kind, must be ready, and a
        // HoneyRacing tournament must exist. A non-null current also proves that player and its
        // controller are there, so they are used without another check.
        if (current && current->IsReadyToShow()
            && player->TournamentsController->GetTournamentByType(TournamentKind::HoneyRacing, false))
            GetOrCreate(_tournamentAddPointsOverlay);
    }
    return ShowIfCreated(_tournamentAddPointsOverlay, std::move(onDone));
}

// onDone runs after the loading and before the show, so it does not tell that the player has
// closed the preview.
NpcSkinPreviewOverlay* OverlayManager::ShowNpcSkinPreviewOverlay(DropData drop, const Done& onDone, int skin)
{
    NpcSkinPreviewOverlay* overlay = GetOrCreate(_npcSkinPreviewOverlay);
    overlay->Load(std::move(drop), skin);
    if (onDone)
        onDone();
    ShowOverlay(overlay);
    return overlay;
}

DecorSkinPreviewOverlay* OverlayManager::ShowDecorSkinPreviewOverlay(DropData drop, std::string decorImage)
{
    DecorSkinPreviewOverlay* overlay = GetOrCreate(_decorSkinPreviewOverlay);
    overlay->Load(std::move(drop), std::move(decorImage));
    ShowOverlay(overlay);
    return overlay;
}

ReturnRewardOverlay* OverlayManager::ShowReturnRewardOverlay(const RewardLibItem& reward, Done onDone)
{
    ReturnRewardOverlay* overlay = GetOrCreate(_returnRewardOverlay);
    overlay->Load(reward, std::move(onDone));
    ShowOverlay(overlay);
    return overlay;
}

// Offers the reward targeted "return" when there is a connection and the library has one.
// Otherwise onDone runs at once and the count of days gone is kept, so a later call can still
// offer the reward.
void OverlayManager::TryShowReturnRewardOverlay(const Done& onDone)
{
    const RewardLibrary* library = RewardLibrary::Instance();
    Player* player = Player::Instance();
    if (Core::InternetChecker::IsConnectionAvailable() && library && player) {
        if (RewardLibItem* reward = library->GetItemByTargeting("return")) {
            ShowReturnRewardOverlay(*reward, onDone);
            // Reset only after the reward was shown, so the same absence is not rewarded again on
            // the next call.
            if (PlayerData* data = player->GetData())
                data->daysGone = 0;
            return;
        }
    }
    if (onDone)
        onDone();
}

// Without a connection the pending drops stay where they are for a later call, and onDone runs at
// once.
void OverlayManager::TryShowPendingBattlePassDrops(const Done& onDone)
{
    Player* player = Player::Instance();
    BattlePassController* passes = player ? player->BattlePassController.get() : nullptr;
    if (!Core::InternetChecker::IsConnectionAvailable() || !passes || passes->GetPendingBattlePassDrops().empty()) {
        if (onDone)
            onDone();
        return;
    }
    RestorePurchaseParams prms;
    // The drops are taken before the clear, which empties the pending list. Clearing before the
    // show keeps a second call from showing the same drops.
    prms.drops = Drops(passes->GetPendingBattlePassDrops());
    passes->ClearPendingBattlePassDrops();
    ShowDropOverlay(DropOverlay::TitleOf(DropOverlay::ETitle::PassRewards), prms, onDone);
}

// The shared way to the drop overlay for most rewards; the title tells them apart. Absent drops
// are loaded as an empty set. There is one drop overlay, so a second reward reloads the one
// already cached.
DropOverlay* OverlayManager::ShowDropOverlay(const std::string& title, const RestorePurchaseParams& prms, Done callback)
{
    DropOverlay* overlay = GetOrCreate(_dropOverlay);
    overlay->Load(title, prms.drops.value_or(Drops()), prms.placeTag, prms.logType, prms.onCredited, prms.status,
                  prms.transactionId, std::move(callback));
    ShowOverlay(overlay);
    return overlay;
}

// Serves npc skins as well as decor skins. fromShowroom is true for lootbox rewards and false for
// purchases and chapters.
void OverlayManager::ShowDecorReward(const RestorePurchaseParams& prms, Done callback, bool fromShowroom)
{
    DecorRewardOverlay* overlay = GetOrCreate(_decorRewardOverlay);
    overlay->Load(prms.drops.value_or(Drops()), prms.placeTag, prms.logType, prms.status, prms.transactionId,
                  std::move(callback), fromShowroom, prms.onCredited);
    ShowOverlay(overlay);
}

// Picks the overlay by the drops' content and calls back at once when there is nothing to show,
// reporting the credit first.
void OverlayManager::ShowRestorePurchaseOverlay(const RestorePurchaseParams& prms, const Done& callback)
{
    const Drops empty;
    const Drops& drops = prms.drops ? *prms.drops : empty;
    // The order of the cases matters: decor skins come before npc skins, and both before plain
    // drops. A purchase with a decor skin and coins goes whole to the decor reward, coins
    // included.
    if (!drops.decorSkins.empty()) {
        // The decor reward waits for the skin's location; the curtain goes now.
        // A restart on the way leaves the wait with the application.
        auto show = [this, alive = _alive, prms, callback] {
            if (*alive)
                ShowDecorReward(prms, callback, false);
        };
        // With a known location the reward is shown from the switch's callback, perhaps long after
        // this method has returned, which is why show holds its own copies of prms and callback.
        if (const std::optional<int> location = OverlayManagerDecorSkinLocation(drops))
            SceneController::SwitchLocation(*location, show);
        else
            show();
    } else if (!drops.npcSkins.empty()) {
        ShowDecorReward(prms, callback, false);
    } else if (drops.IsEmpty()) {
        if (prms.onCredited)
            prms.onCredited();
        if (callback)
            callback();
    } else {
        ShowDropOverlay(DropOverlay::TitleOf(DropOverlay::ETitle::Reward), prms, callback);
    }
    HideCutsceneHider();
}

// Makes the reward a step of a window chain. Without the UI, its overlay manager or the window
// manager, nothing is shown and only the callback runs.
void OverlayManager::ShowRestorePurchaseOverlayInChain(const RestorePurchaseParams& prms, Done callback)
{
    GameUIController* ui = GameUIController::Instance();
    WindowManager* windows = WindowManager::Instance();
    if (!ui || !ui->HasOverlayManager() || !windows) {
        if (callback)
            callback();
        return;
    }
    // A chain is already running, so the overlay is shown within it and the callback goes straight
    // to the overlay instead of to a new chain.
    if (windows->HasWindowsChain) {
        ui->OverlayManager().ShowRestorePurchaseOverlay(prms, callback);
        return;
    }
    auto chain = std::make_shared<Core::SerialProcess>(false, std::string());
    // The step may run later, so it copies prms and looks the UI controller up again. If the
    // controller has gone by then, the step still reports done; otherwise the chain would wait
    // forever.
    chain->AddAsyncAction([prms](Core::Process::DoneCallback onDone) {
        if (GameUIController* current = GameUIController::Instance(); current && current->HasOverlayManager())
            current->OverlayManager().ShowRestorePurchaseOverlay(prms, std::move(onDone));
        else if (onDone)
            onDone();
    });
    // The caller's callback belongs to the whole chain, while the overlay gets the step's own
    // onDone.
    windows->BeginWindowChainProcess(std::move(chain), std::move(callback));
}

// Unlike a restored purchase, a lootbox never switches location: decor and npc skins both go
// straight to the decor reward, marked as from the showroom. Other drops use the drop overlay, and
// an empty set only calls back.
void OverlayManager::ShowLootboxRewardOverlay(const RestorePurchaseParams& prms, const Done& callback)
{
    const Drops empty;
    const Drops& drops = prms.drops ? *prms.drops : empty;
    if (!drops.decorSkins.empty() || !drops.npcSkins.empty())
        ShowDecorReward(prms, callback, true);
    else if (!drops.IsEmpty())
        ShowDropOverlay(DropOverlay::TitleOf(DropOverlay::ETitle::Reward), prms, callback);
    else if (callback)
        callback();
    HideCutsceneHider();
}

// Switches to the chapter's location first; the choice of overlay and the hiding of the cutscene
// hider wait for that switch. Decor skins go to the decor reward, other drops to the drop overlay
// with the chapter's data, and empty drops end with OnDone.
void OverlayManager::ShowChapterCompleteOverlay(const QuestChapterLibItem& chapter, Done OnDone, int transactionId)
{
    // Library items live for the run: the chapter outlasts the switch.
    const QuestChapterLibItem* item = &chapter;
    SceneController::SwitchLocation(chapter.location, [this, alive = _alive, item, OnDone = std::move(OnDone), transactionId] {
        // A manager destroyed during the switch must not be touched: nothing is shown and OnDone
        // is not called.
        if (!*alive)
            return;
        const Drops& drops = item->GetDrops();
        if (!drops.decorSkins.empty()) {
            RestorePurchaseParams prms;
            prms.drops = drops.Clone();
            prms.placeTag = DropOverlay::CHAPTER_PLACE_TAG;
            prms.logType = "reward";
            prms.transactionId = transactionId;
            ShowDecorReward(prms, OnDone, false);
        } else if (drops.IsEmpty()) {
            if (OnDone)
                OnDone();
        } else {
            DropOverlay* overlay = GetOrCreate(_dropOverlay);
            overlay->Load_ChapterCompleteData(*item, OnDone, transactionId);
            ShowOverlay(overlay);
        }
        HideCutsceneHider();
    });
}

// Opens no overlay: the quest's skins are applied directly and the callback runs before the
// return. Without a player or npc controller only the callback runs.
void OverlayManager::ShowStartQuestRewardOverlay(const QuestLibItem& quest, Done callback)
{
    Player* player = Player::Instance();
    if (player && player->Npc) {
        for (const ChangeSkin& change : quest.changeSkin) {
            // Each skin is added to the npc before it is set, so the npc already has it when it is
            // put on.
            player->Npc->AddSkin(change.npc, change.npcSkins);
            player->Npc->SetSkin(change.npc, change.npcSkins);
        }
    }
    if (callback)
        callback();
}

DropOverlay* OverlayManager::ShowMysteryCaseFinalRewardOverlay(const RestorePurchaseParams& prms, Done callback)
{
    // The status is cleared on a copy, because prms belongs to the caller; the other fields are
    // shown as given.
    RestorePurchaseParams shown = prms;
    shown.status.clear();
    DropOverlay* overlay
        = ShowDropOverlay(DropOverlay::TitleOf(DropOverlay::ETitle::GrandPrize), shown, std::move(callback));
    HideCutsceneHider();
    return overlay;
}

// The transaction id comes from the caller, so the credit behind it has to be made before this
// call; this method only passes it on to the overlay.
DropOverlay* OverlayManager::ShowAdsRewardOverlay(Drops drops, std::string placeTag, int transactionId, Done callback)
{
    RestorePurchaseParams prms;
    prms.drops = std::move(drops);
    prms.placeTag = std::move(placeTag);
    prms.transactionId = transactionId;
    DropOverlay* overlay
        = ShowDropOverlay(DropOverlay::TitleOf(DropOverlay::ETitle::Reward), prms, std::move(callback));
    HideCutsceneHider();
    return overlay;
}

// Uses the same cached drop overlay as the other rewards but its own load, which takes neither a
// place tag nor a transaction id.
DropOverlay* OverlayManager::ShowHardcorePresentOverlay(Drops drops, Done callback)
{
    DropOverlay* overlay = GetOrCreate(_dropOverlay);
    overlay->Load_HardcoreEventData(std::move(drops), std::move(callback));
    ShowOverlay(overlay);
    HideCutsceneHider();
    return overlay;
}

// The same overlay and title as the HoneyRacing reward, with the cutscene hider hidden as well.
DropOverlay* OverlayManager::ShowHiverRewardOverlay(Drops drops, std::string placeTag, int transactionId, Done callback)
{
    DropOverlay* overlay = ShowHoneyRacingRewardOverlay(std::move(drops), std::move(placeTag), transactionId,
                                                        std::move(callback));
    HideCutsceneHider();
    return overlay;
}

DropOverlay* OverlayManager::ShowHoneyRacingRewardOverlay(Drops drops, std::string placeTag, int transactionId,
                                                          Done callback)
{
    RestorePurchaseParams prms;
    prms.drops = std::move(drops);
    prms.placeTag = std::move(placeTag);
    prms.transactionId = transactionId;
    return ShowDropOverlay(DropOverlay::TitleOf(DropOverlay::ETitle::Tournament), prms, std::move(callback));
}

namespace {

// The tournament of that kind: its reward, when it gives one, credited with
// its flight and handed to show with the transaction id; then it finishes.
void OverlayManagerTournamentReward(TournamentKind kind,
                                    const std::function<void(Drops, int, OverlayManager::Done)>& show,
                                    OverlayManager::Done onDone)
{
    // A missing player, controller or tournament leads to null pointers down to the last lines,
    // where only onDone runs.
    const Player* player = Player::Instance();
    Tournament* tournament = player && player->TournamentsController
                                 ? player->TournamentsController->GetTournamentByType(kind, false)
                                 : nullptr;
    const TournamentLocalPlayerData* data = tournament ? tournament->Data() : nullptr;
    const std::vector<DropData>* reward
        = data && data->State == TournamentState::GivingReward ? data->UserReward() : nullptr;
    // The reward is given only in the GivingReward state with at least one drop. In other cases
    // the tournament, if there is one, still finishes and onDone runs here, not from an overlay.
    if (reward && !reward->empty() && player->Drop) {
        Drops drops(*reward);
        // Credited before the show, since the overlay needs the transaction id. The drops are a
        // copy of the tournament's reward, so they do not depend on its data once Finish has run.
        const int transaction = player->Drop->ApplyAnimatedDrop(drops);
        show(std::move(drops), transaction, std::move(onDone));
        // Finishes right after the show starts, without waiting for the player to close the
        // overlay; onDone has gone to the overlay by then.
        tournament->Finish();
        return;
    }
    if (tournament)
        tournament->Finish();
    if (onDone)
        onDone();
}

} // namespace

void OverlayManager::TryShowHiverRewardOverlay(Done onDone)
{
    OverlayManagerTournamentReward(
        TournamentKind::Hiver,
        [this](Drops drops, int transaction, Done done) {
            ShowHiverRewardOverlay(std::move(drops), "hiver_leaderboard", transaction, std::move(done));
        },
        std::move(onDone));
}

void OverlayManager::TryShowHoneyRacingRewardOverlay(Done onDone)
{
    OverlayManagerTournamentReward(
        TournamentKind::HoneyRacing,
        [this](Drops drops, int transaction, Done done) {
            ShowHoneyRacingRewardOverlay(std::move(drops), "honeyRacing_leaderboard", transaction, std::move(done));
        },
        std::move(onDone));
}

// Needs no Load. It stays until it is hidden, for which HideSmthLoadingOverlay is the counterpart.
Overlay* OverlayManager::ShowSmthLoadingOverlay()
{
    BankLoadingOverlay* overlay = GetOrCreate(_bankLoadingOverlay);
    ShowOverlay(overlay);
    return overlay;
}

// Does not create the overlay: if none was ever shown, onDone runs at once. A handle of zero means
// that no answer is waiting. A waiting answer replaced by a later call is dropped without being
// run.
void OverlayManager::HideSmthLoadingOverlay(Done onDone)
{
    BankLoadingOverlay* overlay = _bankLoadingOverlay.Get();
    if (!overlay) {
        if (onDone)
            onDone();
        return;
    }
    // One answer a call, at the next hide; a later call replaces a waiting one.
    if (_loadingHideHandle)
        overlay->OnHideDone.Remove(std::exchange(_loadingHideHandle, 0));
    if (onDone)
        _loadingHideHandle = overlay->OnHideDone.Add([this, overlay, onDone = std::move(onDone)](Overlay*) {
            overlay->OnHideDone.Remove(std::exchange(_loadingHideHandle, 0));
            onDone();
        });
    // Called after the handler is added, so a hide that ends within this call is still answered.
    overlay->Hide();
}

// Disposes of every cached overlay and forgets the state kept about them. The parent transform
// stays, so an overlay asked for afterwards is made anew under it.
void OverlayManager::Dispose()
{
    // Generic because each cache has its own overlay type. An empty cache is skipped, so a second
    // Dispose does no harm.
    auto dispose = [](auto& cache) {
        if (auto* overlay = cache.Get())
            overlay->Dispose();
        cache = {};
    };
    dispose(_boostDropOverlay);
    dispose(_dropOverlay);
    dispose(_levelWinOverlay);
    dispose(_eventLevelWinOverlay);
    dispose(_allGoalCompleteOverlay);
    dispose(_boostLockOverlay);
    dispose(_doggyBankLevelOverlay);
    dispose(_gameCycleOverlay);
    dispose(_stainedGlassCompleteOverlay);
    dispose(_magicTimeOverlay);
    dispose(_battlePassAddTicketsOverlay);
    dispose(_tournamentAddPointsOverlay);
    // Every other cached overlay goes as well: none outlives the manager.
    dispose(_decorRewardOverlay);
    dispose(_levelDoneAdOverlay);
    dispose(_bankLoadingOverlay);
    dispose(_returnRewardOverlay);
    dispose(_jackpotOverlay);
    dispose(_threePreciousBoxesOverlay);
    dispose(_npcSkinPreviewOverlay);
    dispose(_decorSkinPreviewOverlay);
    _currentOpenedOverlay = {};
    // Both maps are keyed by overlay address. A new overlay at a reused address would otherwise
    // meet an old entry, and ReturnToLocationUi would skip its subscription.
    _hideHandles.clear();
    _returnHandles.clear();
    _loadingHideHandle = 0;
}

} // namespace Norvellan::Game
