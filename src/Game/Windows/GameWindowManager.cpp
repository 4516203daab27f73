/*
 * Opens the game's windows and keeps their objects. An opener turns its arguments into a
 * WindowRequest and hands it to Open, which fills a generic PlaceholderWindow, or to
 * OpenSystemWindow, which puts a window class of its own on the template. Templates are
 * instantiated once per name and kept in a process-wide map, so one object serves repeated
 * openings; an opening that finds its window in use can be parked in _waiting until that window
 * closes. OpenNamed runs the opener's callback at once when no window can show, so a chain of
 * windows goes on. One manager may live at a time.
 */
#include "Game/Windows/GameWindowManager.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/BoundedRecord.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Core/Log.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/OpenWindowMetaData.h"
#include "Game/Analytics/PromotionMetaData.h"
#include "Game/App.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/DailyLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Library/Items/DailyLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Controllers/Tournament/Tournament.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Server/Responses/ResponseGame.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/UI/Overlays/FatalErrorOverlay.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/AdvancedSettingsWindow.h"
#include "Game/Windows/AlertWindow.h"
#include "Game/Windows/AvatarNicknameWindow.h"
#include "Game/Windows/AvatarWindow.h"
#include "Game/Windows/BattlePassWindowStandIn.h"
#include "Game/Windows/BundlesDownloadWindow.h"
#include "Game/Windows/ConfirmWindow.h"
#include "Game/Windows/DeleteAccountWindow.h"
#include "Game/Windows/EventWindowParts.h"
#include "Game/Windows/FbSubscriptionErrorWindow.h"
#include "Game/Windows/FbSubscriptionSuccessWindow.h"
#include "Game/Windows/FbSubscriptionWindow.h"
#include "Game/Windows/IDFA/AskIDFANoRewardWindow.h"
#include "Game/Windows/IDFA/AskIDFAWindow.h"
#include "Game/Windows/IDFA/EnableNotificationsWindow.h"
#include "Game/Windows/InAppResultWindow.h"
#include "Game/Windows/InternetAlertWindow.h"
#include "Game/Windows/LanguageSettingsWindow.h"
#include "Game/Windows/MailWindow/MailWindow.h"
#include "Game/Windows/MainSettingsWindow.h"
#include "Game/Windows/NoAdsWindow.h"
#include "Game/Windows/OfferWindowsStandIn.h"
#include "Game/Windows/OstrellaAuthorizationWindow.h"
#include "Game/Windows/OutOfTurnsWindow.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Game/Windows/PrivacyPolicyWindow.h"
#include "Game/Windows/QuestPopupWindow.h"
#include "Game/Windows/RateUsWindow1.h"
#include "Game/Windows/RateUsWindow3.h"
#include "Game/Windows/RateUsWindows.h"
#include "Game/Windows/ReferalWindow.h"
#include "Game/Windows/RestorePurchaseWindow.h"
#include "Game/Windows/SignInAppleWindow.h"
#include "Game/Windows/StartLevelWindow.h"
#include "Game/Windows/TrafficWindow.h"
#include "Game/Windows/VersionAlertWindow.h"
#include "Game/Windows/VersionControlWindow.h"
#include "Game/Windows/WebGLAlertWindow.h"
#include "Game/Windows/WebInternetAlertWindow.h"
#include "Game/Windows/WindowsHider.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

// Holds the living manager: the constructor fills the slot and the destructor empties it, which is
// why it is returned by reference. As a local static it exists whenever it is first asked for.
GameWindowManager*& CurrentWindowManager()
{
    static GameWindowManager* instance = nullptr;
    return instance;
}

// Window template name -> its object, for the whole process.
std::map<std::string, Engine::Ref<Engine::GameObject>>& WindowsAssets()
{
    // The entries are references that can go null when their object is gone, so readers check
    // Get() before they use one.
    static std::map<std::string, Engine::Ref<Engine::GameObject>> windowsAssets;
    return windowsAssets;
}

// The walk starts at the parent, so a transform does not count as under itself. A null ancestor
// matches nothing, because the loop ends before it compares null.
bool GameWindowManagerIsUnder(const Engine::Transform& transform, const Engine::Transform* ancestor)
{
    for (const Engine::Transform* at = transform.Parent(); at; at = at->Parent())
        if (at == ancestor)
            return true;
    return false;
}

// A button answers once, as a closed window cannot be pressed again.
GameWindowManager::Answer Once(std::function<void(int)> action)
{
    // The flag is shared because Show copies the answer into both the OK and the cancel action:
    // whichever is pressed first silences the other copy as well.
    auto answered = std::make_shared<bool>(false);
    return [answered, action = std::move(action)](int choice) {
        // The flag is set before the action runs, so an action that closes the window and thereby
        // answers again is ignored.
        if (*answered)
            return;
        *answered = true;
        action(choice);
    };
}

// A callback that runs at most once, however many paths reach it.
std::function<void()> GameWindowManagerOnce(std::function<void()> callback)
{
    // An empty callback stays empty, so callers can still test the result before they call it.
    if (!callback)
        return {};
    // Copies of the returned function share this one slot; the first to run takes the callback out
    // and the others find it empty.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    return [pending] {
        // Taken out before it is called, so a callback that leads back here does not run a second
        // time.
        if (std::function<void()> run = std::exchange(*pending, nullptr))
            run();
    };
}

// A rate-us window closed unanswered: the ask is stamped and logged, then the chain goes on.
std::function<void()> GameWindowManagerRateUsCancel(std::function<void()> onDone)
{
    // The player and the controller are looked up when the window closes, since the window may
    // stay up for long. Without them nothing is stamped or logged, but the chain still goes on.
    return [onDone = std::move(onDone)] {
        Player* player = Player::Instance();
        if (RateUsController* rateUs = player ? player->RateUs.get() : nullptr) {
            rateUs->OnCancelClick();
            // Read after the cancel has been stamped. Without an item the event carries the id 0.
            const RateUsWindowLibItem* item = rateUs->LastSuitableItem();
            CloseWindowMetaData closed("rate_window", "", item ? item->id : 0);
            GameAnalyticsController::LogEvent(closed);
        }
        if (onDone)
            onDone();
    };
}

// A playing tutorial keeps the level on screen, unless the scene runs in debug mode.
bool GameWindowManagerTutorialRefusesLevelQuit()
{
    if (const Match3Scene* scene = Match3Scene::Instance(); scene && scene->DebugMode())
        return false;
    const TutorialController* tutorial = TutorialController::instance();
    return tutorial && tutorial->IsTutorialPlaying();
}

// Refused before the base is built, so the living manager stays the manager.
Engine::Transform* OnlyManagerLayer(Engine::Transform* windowsLayer)
{
    if (CurrentWindowManager())
        throw std::logic_error("There must be only one GameWindowManager!");
    return windowsLayer;
}

// A window of a prefab with an animator shows and hides through it. An
// animator whose controller was not found would never end a show, leaving the
// window open for good: such a window shows and hides at once.
void GameWindowManagerAnimate(Engine::GameObject& object, Window& window)
{
    if (auto* animator = object.GetComponent<Engine::Animator>(); animator && animator->Controller()) {
        // The transition gets the animator already found on the template, and the window then
        // shows and hides through the transition instead of at once.
        auto* transition = object.AddComponent<UiTransition>();
        transition->SetAnimator(animator);
        window.SetTransition(transition);
    }
}

// The templates whose windows join the windows layer without keeping their
// world position; every other one keeps it.
bool GameWindowManagerMovesOnOpen(const std::string& window)
{
    // Open consults this list by the request's window name. Windows opened through
    // OpenSystemWindow bypass it and take the flag from their request.
    static const std::set<std::string> moving{
        "AnimatedSpecialOfferWindow", "AvatarNicknameWindow", "BankWindow", "BattlePassCompanionSpecialOfferWindow",
        "BattlePassShortQuestWindow", "BattlePassShortWindow", "BattlePassWindow", "CascadeOfferWindow",
        "DailyBonusWindow", "DailyRewardWindow", "DecorPlusNpcSkinSpecialOfferWindow", "DoggyBankIntervalWindow",
        "DoubleSpecialOfferWithSkinWindow", "EventShopWindow", "KeysBeginnersOfferWindow", "LevelQuitWindow",
        "LivesBuyForAdsWindow", "LivesBuyWindow", "MysteryCaseBillsWindow", "MysteryCaseMainWindow",
        "MysteryCaseQuitWindow", "MysteryCaseStartEventWindow", "NotEnoughKeysWindow",
        "NpcSkinConversionSpecialOfferWindow", "OutOfTurnsWindow", "PackagePrizeWindow", "PaintsWindow",
        "RestartLevelWindow", "RestorePurchaseWindow", "RewardGroupWindow", "RewardLetterWindow",
        "RewardLetterWithBoxWindow", "ShowroomLivesBuyForAdsWindow", "ShowroomLivesBuyWindow",
        "SimpleSpecialOfferWindow", "SpecialOfferWindow", "SubscriptionOfferWindow",
        "TicketMultiplierSpecialOfferWindow", "VersionControlWindow", "WinstreakGardenWindow",
        "WithImageSpecialOfferWindow"};
    return moving.contains(window);
}

// The skins and map windows log their opening alike.
void GameWindowManagerLogSkinWindowOpened()
{
    OpenWindowMetaData data("open_window", "skin_window", 0);
    GameAnalyticsController::LogEvent(data);
}

// A placeholder window of its own title, text and icon.
GameWindowManager::WindowRequest GameWindowManagerTitledRequest(const char* window, bool useQueue, const char* title,
                                                                const char* text, const char* icon)
{
    // The braces fill window, texts, queue flag, swap flag and body text in that order; title and
    // icon are set by name.
    GameWindowManager::WindowRequest request{window, {}, useQueue, false, text};
    request.title = title;
    request.icon = icon;
    return request;
}

// The language's title and text where it has them, else the request's own.
void GameWindowManagerWords(GameWindowManager::WindowRequest& request, const std::string& title,
                            const std::string& text)
{
    // An empty string for one of them keeps the request's own word, which is how a caller changes
    // the title without touching the text.
    request.title = LocaleLibrary::Or(title, request.title);
    request.text = LocaleLibrary::Or(text, request.text);
}

// Titled in the language where it names the window, else by title.
GameWindowManager::WindowRequest GameWindowManagerTitledRequest(const char* window, bool useQueue,
                                                                const std::string& languageTitle, const char* title,
                                                                const char* text, const char* icon)
{
    // The English title goes in first, so it is what remains when the language names no title.
    GameWindowManager::WindowRequest request = GameWindowManagerTitledRequest(window, useQueue, title, text, icon);
    GameWindowManagerWords(request, languageTitle, {});
    return request;
}

// The current tournament of that kind; none without one.
const Tournament* GameWindowManagerTournament(TournamentKind kind)
{
    // Gives null without a player, a tournaments controller or a tournament of that kind, so
    // callers must check the result.
    const Player* player = Player::Instance();
    return player && player->TournamentsController ? player->TournamentsController->GetTournamentByType(kind, false)
                                                   : nullptr;
}

// The library's name of the current tournament of that kind, the title of
// its windows; empty without one.
std::string GameWindowManagerTournamentTitle(TournamentKind kind)
{
    const Tournament* tournament = GameWindowManagerTournament(kind);
    return tournament ? tournament->Title() : std::string();
}

// The leaderboard of the current tournament of that kind as the window's
// text, "place. name  points" per contestant (the player ahead on a tie),
// and its art package's picture when the package is ready. In a race those
// who finished keep their finishing place, whatever the points behind them.
void GameWindowManagerLeaderboard(GameWindowManager::WindowRequest& request, TournamentKind kind, const char* art)
{
    const Tournament* tournament = GameWindowManagerTournament(kind);
    if (!tournament)
        return;
    std::vector<const ITournamentContestant*> board = tournament->Leaderboard();
    // Stable, so contestants with equal points keep the order in which the tournament lists them.
    std::stable_sort(board.begin(), board.end(), [](const ITournamentContestant* a, const ITournamentContestant* b) {
        return a->ShownPoints() > b->ShownPoints();
    });
    std::vector<std::pair<int, const ITournamentContestant*>> places;
    places.reserve(board.size());
    const TournamentLocalPlayerData* data = tournament->Data();
    for (std::size_t i = 0; i < board.size(); ++i) {
        // Places count from 1 in points order. Outside a race that number stands. In a race the
        // player takes the saved finishing place, or the current position while none is saved, and
        // another contestant's finishing place replaces the counted one once it is not 0.
        int place = static_cast<int>(i) + 1;
        if (kind == TournamentKind::HoneyRacing && board[i]->IsPlayer() && data)
            place = data->FinishPlace != 0 ? data->FinishPlace : data->UserPosition();
        else if (kind == TournamentKind::HoneyRacing && board[i]->FinishPlace() != 0)
            place = board[i]->FinishPlace();
        places.emplace_back(place, board[i]);
    }
    // Sorted again because race places can differ from the points order: a contestant third by
    // points who finished first must be listed with the first. Equal places keep the points order.
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Two places a line, so a field of ten fits the window.
    std::string text;
    // The separator depends on the index: nothing before entry 0, four spaces before odd entries
    // and a line break before the other even ones. Three contestants give "1. A  30    2. B  25"
    // and, on the next line, "3. C  20".
    for (std::size_t i = 0; i < places.size(); ++i)
        text += (i == 0  ? ""
                 : i % 2 ? "    "
                         : "\n")
                + std::to_string(places[i].first) + ". " + places[i].second->Name() + "  "
                + std::to_string(places[i].second->ShownPoints());
    // An empty board keeps the words the caller has already put into the request.
    if (!text.empty()) {
        request.text = text;
        // The names are the players' and the library's bots': shown as they are spelt.
        request.dress = [](PlaceholderWindow& window) { window.SetBodyPlain(); };
    }
    // The request takes a share of the package, so the package lives as long as the request does,
    // even while the request waits for its window. Show then looks the icon up there instead of in
    // the UI package.
    if (std::shared_ptr<Core::IAssetFactory> package = tournament->ArtBundleFactory()) {
        request.iconPackage = std::move(package);
        request.icon = art;
    }
}

// The lives window's words: none left, or one back, then the time to the
// next life while some are missing.
std::string GameWindowManagerLivesText(const LiveController& lives)
{
    const Locale::Lives& texts = LocaleLibrary::Texts().windows.lives;
    // One life or more means that a life has come back; at 0 the text says that none is left.
    std::string text = lives.FakeData().count > 0
                           ? LocaleLibrary::Or(texts.enoughDescription, "A life is back!")
                           : LocaleLibrary::Or(texts.moreLivesDescription, "No lives left");
    const std::int32_t left = lives.GetTimeToAutoIncrement(false);
    // The second line appears while lives are missing and time remains, so the text reads for
    // example "No lives left" and below it "Next life in" with the countdown.
    if (!lives.IsFull() && left > 0)
        text += "\n" + LocaleLibrary::Or(texts.timerDescription, "Next life in") + " " + TimeUtil::CountdownText(left);
    return text;
}

// Whether the window is on screen, on its way in or out, or waiting in the queue.
bool GameWindowManagerInUse(const WindowManager& manager, const BaseWindow& window)
{
    // The state alone is not enough, because a window that waits in a queue has not been shown
    // yet. The active window and both queues are therefore asked as well.
    if (window.State() != WindowState::Closed || manager.ActiveWindow() == &window)
        return true;
    const auto& queued = manager.QueuedWindows();
    const auto& unqueued = manager.UnqueuedWindows();
    return std::find(queued.begin(), queued.end(), &window) != queued.end()
           || std::find(unqueued.begin(), unqueued.end(), &window) != unqueued.end();
}

// Gives the controller only once it has its save slice, so callers can read counts and times
// without checking for the slice themselves.
const LiveController* GameWindowManagerLives()
{
    const Player* player = Player::Instance();
    return player && player->Lives && player->Lives->Slice() ? player->Lives.get() : nullptr;
}

} // namespace

// With neither layer nor UI package Open builds no window: a request is recorded and goes to the
// responder if one is set.
GameWindowManager::GameWindowManager() : GameWindowManager(nullptr, nullptr) {}

GameWindowManager::GameWindowManager(Engine::Transform* windowsLayer, Core::IAssetFactory* ui)
    : WindowManager(OnlyManagerLayer(windowsLayer)), _ui(ui)
{
    // The hider and the package may each be missing, and so may the sprite; the hider then keeps
    // the look it was built with.
    if (Hider() && _ui)
        if (auto sprite = _ui->GetSprite(HIDER_SPRITE, true)) {
            Hider()->View()->SetSprite(std::move(sprite));
            Hider()->View()->SetType(Engine::Image::EType::Sliced);
        }
    // Registered last, when the base and the hider are set up, so a constructor that throws leaves
    // no dead manager in the slot.
    CurrentWindowManager() = this;
}

GameWindowManager::~GameWindowManager()
{
    // A manager already disposed is not disposed again, and one without a windows layer has no
    // windows to dispose.
    if (WindowsLayer() && !_disposed)
        Dispose();
    if (CurrentWindowManager() == this)
        CurrentWindowManager() = nullptr;
}

void GameWindowManager::Dispose()
{
    // Marked first, so the destructor does not run this a second time.
    _disposed = true;
    // The decision window, the close subscription and the kept callbacks go before any window
    // object does, so a start window disposed further down calls back nobody.
    _outOfTurnsWindow.reset();
    _startLevelClosed.Reset();
    _startLevelOnClose.clear();
    _startLevelWindow = {};
    // Openings still waiting for their window go with it.
    _waitingClosed.clear();
    _waiting.clear();
    // Gives back the interaction locks that windows still hold on the level scene.
    if (!hasBlockedWindow)
        OnCloseAllWindows();
    // Runs before the base is disposed, because DisposeAssets compares objects with the windows
    // layer to tell which ones to leave to the base.
    DisposeAssets();
    WindowManager::Dispose();
}

Engine::GameObject* GameWindowManager::LoadWindowAsset(const std::string& objectName, Core::IAssetFactory* assetFactory,
                                                       Engine::Transform* parent, bool nullResultAllowed)
{
    // One object per name: a cached one is returned whatever factory or parent this call names.
    if (Engine::GameObject* cached = CachedWindowAsset(objectName))
        return cached;
    // A cached object needs no factory, so the throw concerns a first load.
    if (!assetFactory)
        throw std::logic_error("GameWindowManager -> LoadWindowAsset: no asset factory for " + objectName);
    Engine::GameObject* created = assetFactory->InstantiateObject(objectName, parent, nullResultAllowed);
    // Asked again in case the instantiation itself entered an object under this name; the entered
    // one is then the one to use.
    if (Engine::GameObject* entered = CachedWindowAsset(objectName))
        return entered;
    // A null result is not entered, so a later call tries the factory again.
    if (created)
        WindowsAssets()[objectName] = created;
    return created;
}

Engine::GameObject* GameWindowManager::LoadMainUiWindow(const std::string& windowName, Engine::Transform* parent,
                                                        bool nullResultAllowed)
{
    // Without an assets controller the factory is null, which LoadWindowAsset accepts for an
    // object already cached and answers with a throw otherwise.
    GameAssetsController* assets = GameAssetsController::Instance();
    return LoadWindowAsset(windowName, assets ? assets->MainUi().get() : nullptr, parent, nullResultAllowed);
}

Engine::GameObject* GameWindowManager::CachedWindowAsset(const std::string& objectName)
{
    // A name that was never loaded and an entry whose object is gone both read as null, so the
    // caller loads afresh in either case.
    const auto it = WindowsAssets().find(objectName);
    return it == WindowsAssets().end() ? nullptr : it->second.Get();
}

void GameWindowManager::DisposeAssets()
{
    const WindowManager* manager = WindowManager::Instance();
    const Engine::Transform* layer = manager ? manager->WindowsLayer() : nullptr;
    // The map is emptied before the walk, so a window that touches the cache while it is disposed
    // cannot change the container being walked. Objects under the windows layer are skipped here;
    // without a manager the layer is null, nothing counts as under it, and all living objects are
    // destroyed.
    for (auto& [name, object] : std::exchange(WindowsAssets(), {}))
        if (Engine::GameObject* alive = object.Get();
            alive && !GameWindowManagerIsUnder(alive->GetTransform(), layer)) {
            // A window parked elsewhere (the quit window over the interface)
            // goes through its own dispose: destroyed bare, it is an error.
            if (auto* window = alive->GetComponentInChildren<BaseWindow>(true))
                window->Dispose(true);
            Engine::Object::Destroy(alive);
        }
}

bool GameWindowManager::TryDisposeWindowAsset(const std::string& objectName)
{
    // False means that nothing was removed: the name is unknown, its object is switched on or its
    // window is still in use. An entry whose object is gone passes those checks and is simply
    // erased.
    const auto it = WindowsAssets().find(objectName);
    if (it == WindowsAssets().end())
        return false;
    Engine::GameObject* object = it->second.Get();
    if (object && object->ActiveSelf())
        return false;
    auto* window = object ? object->GetComponentInChildren<BaseWindow>(true) : nullptr;
    // A window waiting in the queue is still the manager's to show.
    if (const WindowManager* manager = WindowManager::Instance();
        window && manager && GameWindowManagerInUse(*manager, *window))
        return false;
    // Disposed while the entry still stands and erased afterwards, so the next opening of this
    // name instantiates a new object.
    if (window)
        window->Dispose(true);
    WindowsAssets().erase(it);
    return true;
}

// Forgets the object without destroying it: the next opening of that name instantiates a new one.
// TryDisposeWindowAsset is the variant that also disposes.
void GameWindowManager::TryRemoveWindowAsset(const std::string& objectName) { WindowsAssets().erase(objectName); }

void GameWindowManager::OnPrepareWindowForShow(BaseWindow* window)
{
    Match3Scene* scene = Match3Scene::Instance();
    if (!scene || !window)
        return;
    // One lock per window and scene: a window prepared twice for the same scene must not lock
    // twice, because its close unlocks once. An entry left from another scene does not count, so
    // the present scene is locked and takes its place.
    if (const auto held = _m3RoundLocks.find(window); held != _m3RoundLocks.end() && held->second.Get() == scene)
        return;
    _m3RoundLocks[window] = scene;
    scene->AddM3RoundInteractionsLock();
}

void GameWindowManager::OnWindowClose(BaseWindow* window)
{
    // A window prepared without a level scene has no entry here, and its close has nothing to
    // unlock.
    const auto held = _m3RoundLocks.find(window);
    if (held == _m3RoundLocks.end())
        return;
    // The scene may have ended while the window showed. The entry is dropped either way, and the
    // unlock runs on the scene that was locked, not on whichever scene is current now.
    Match3Scene* scene = held->second.Get();
    _m3RoundLocks.erase(held);
    if (scene)
        scene->RemoveM3RoundInteractionsLock();
}

void GameWindowManager::OnCloseAllWindows()
{
    // A blocked window is meant to outlast a close-all, so the parked openings and the locks stay
    // while the block holds.
    if (hasBlockedWindow)
        return;
    // Openings waiting for a window to close go with it: the next chain
    // offers them again, and a kept one would answer (and give) twice.
    _waiting.clear();
    _waitingClosed.clear();
    // The map is emptied first, so a close notice that arrives during or after the walk finds no
    // entry and cannot release the same lock twice.
    for (const auto& [window, lockedScene] : std::exchange(_m3RoundLocks, {}))
        if (Match3Scene* scene = lockedScene.Get())
            scene->RemoveM3RoundInteractionsLock();
}

PlaceholderWindow* GameWindowManager::CachedWindow(const std::string& windowName) const
{
    Engine::GameObject* object = CachedWindowAsset(windowName);
    // Null also when the cached object carries a window class of its own instead of the
    // placeholder.
    return object ? object->GetComponent<PlaceholderWindow>() : nullptr;
}

Engine::GameObject* GameWindowManager::LoadUiWindow(const std::string& windowName)
{
    // A template missing from the package is bad content, not a programming
    // error: the opener shows nothing and a later opening tries again.
    Engine::GameObject* object = nullptr;
    try {
        // An object loaded earlier comes from the cache, so a missing template shows itself on the
        // first opening. Without a UI package the result is null and the cache is not asked
        // either.
        object = _ui ? LoadWindowAsset(windowName, _ui, WindowsLayer(), false) : nullptr;
    } catch (const std::exception& error) {
        Core::Debug::LogError(error.what());
    }
    if (!object)
        Core::Debug::LogError("GameWindowManager: no " + windowName + " to show");
    return object;
}

PlaceholderWindow* GameWindowManager::GetWindow(const std::string& windowName)
{
    Engine::GameObject* object = LoadUiWindow(windowName);
    if (!object)
        return nullptr;
    // The window component is added on a template's first use. Later openings find it and skip the
    // set-up, so the transition and the event parts are built once per object.
    if (auto* window = object->GetComponent<PlaceholderWindow>())
        return window;
    // Parts wake when the manager first switches the window on.
    object->SetActive(false);
    auto* window = object->AddComponent<PlaceholderWindow>();
    GameWindowManagerAnimate(*object, *window);
    EventWindowParts::Build(windowName, *window, _ui);
    return window;
}

GameWindowManager* GameWindowManager::Instance() { return CurrentWindowManager(); }

void GameWindowManager::RecordOpened(WindowRequest request)
{
    // The record is bounded by OPENED_LIMIT, so a long session does not grow it without end.
    Core::AppendBounded(_opened, OPENED_LIMIT, std::move(request));
}

// Tells whether the request was taken: true when the window is shown, queued or parked behind an
// earlier opening, or when the responder got it. False means that a layer exists but the template
// gave no window and no responder is set; OpenOrAnswerUnanswered relies on that to go on at once.
bool GameWindowManager::Open(WindowRequest request, Answer answer)
{
    Core::Debug::Log("GameWindowManager: open " + request.window);
    Engine::Log::Info("the window " + request.window + " opens");
    // Set before the record and before any parking, so the recorded request and a parked copy both
    // carry the flag.
    if (GameWindowManagerMovesOnOpen(request.window))
        request.stays = false;
    RecordOpened(request);
    PlaceholderWindow* window = WindowsLayer() ? GetWindow(request.window) : nullptr;
    if (!window) {
        // The responder takes the window's place: it gets the request and the answer, and can call
        // the answer with a choice.
        if (_responder)
            _responder(request, std::move(answer));
        // Without a windows layer the request is only recorded, as asked.
        return _responder || !WindowsLayer();
    }
    if (GameWindowManagerInUse(*this, *window)) {
        // A second opening while the window is shown or queued (two letters
        // of one kind) would take over the first one's words and answer: it
        // waits for the window to close.
        const std::string name = request.window;
        // The parked function owns its request and answer, so both live until the window closes,
        // however long that takes. A close-all clears the line and drops them unanswered.
        OpenWhenClosed(name, *window,
                       [this, request = std::move(request), answer = std::move(answer)](BaseWindow& closed) mutable {
                           if (auto* next = dynamic_cast<PlaceholderWindow*>(&closed))
                               Show(*next, request, std::move(answer));
                       });
        return true;
    }
    Show(*window, request, std::move(answer));
    return true;
}

void GameWindowManager::OpenWhenClosed(const std::string& name, BaseWindow& window,
                                       std::function<void(BaseWindow&)> open)
{
    // Each name has a line of its own, served in the order of arrival.
    _waiting[name].push_back(std::move(open));
    // One subscription serves the whole line. With openings B and C parked behind A, the close of
    // A shows B and the close of B shows C; a subscription per opening would let several in on one
    // close.
    if (!_waitingClosed[name].IsSubscribed())
        _waitingClosed[name] = window.OnClosed.Subscribe([this, name](BaseWindow* closed) {
            auto& waiting = _waiting[name];
            // A close with nobody waiting is the usual case, as the subscription stays once made.
            if (waiting.empty() || !closed)
                return;
            std::function<void(BaseWindow&)> next = std::move(waiting.front());
            // Taken off the line before it runs, so a close that it causes lets in the next
            // opening and not this one again.
            waiting.pop_front();
            next(*closed);
        });
}

void GameWindowManager::Show(PlaceholderWindow& window, const WindowRequest& request, Answer answer)
{
    // A package that came with the request wins over the UI package, so the icon name must exist
    // in that one.
    Core::IAssetFactory* icons = request.iconPackage ? request.iconPackage.get() : _ui;
    // The picture is set even when there is none, because the object is reused and would otherwise
    // keep the icon of the last opening.
    window.SetIcon(!request.icon.empty() && icons ? icons->GetSprite(request.icon, true) : nullptr);
    std::string text = request.text;
    // Without a body of its own the window shows the title and the description from texts: "Sorry"
    // and "Try later" become two lines, and a missing or empty one leaves no blank line.
    if (text.empty())
        for (const char* key : {"title", "description"})
            if (const auto it = request.texts.find(key); it != request.texts.end() && !it->second.empty())
                text += (text.empty() ? "" : "\n") + it->second;
    // A request without a title shows its window name. The actions hold copies of the answer, so
    // they stay valid after this function has returned.
    window.SetContent(request.title.empty() ? request.window : request.title, text, request.okLabel,
                      request.cancelLabel, [answer] { answer(CHOICE_OK); }, [answer] { answer(CHOICE_CANCEL); },
                      request.isSwap);
    // Runs after SetContent, since a dress changes what that has just set, such as the body's
    // style or what the close button answers, and before the window opens, so the player sees the
    // finished window.
    if (request.dress)
        request.dress(window);
    WindowManager::Open(&window, request.useQueue, request.fromObject, request.stays);
}

OutOfTurnsWindow* GameWindowManager::OpenOutOfTurnsWindow(
    int failCount, std::function<void(std::optional<std::vector<int>>)> onDecisionDone, bool useQueue, const void*)
{
    // One decision is open at a time: the earlier one is told to close before its object is
    // replaced and destroyed on the next line.
    if (_outOfTurnsWindow)
        _outOfTurnsWindow->CloseAsSoonAsPossible();
    _outOfTurnsWindow = std::make_unique<OutOfTurnsWindow>(failCount, std::move(onDecisionDone));
    // The answer keeps this raw pointer to compare it with the current window first; after a
    // replacement or a dispose it no longer matches and is not used.
    OutOfTurnsWindow* window = _outOfTurnsWindow.get();
    WindowRequest request{OutOfTurnsWindow::WINDOW, {{"failCount", std::to_string(failCount)}}, useQueue};
    const Locale::WindowsLocale& locale = LocaleLibrary::Texts().windows;
    request.title = LocaleLibrary::Or(locale.outOfTurns.title, "Out of moves");
    request.text = LocaleLibrary::Or(locale.outOfTurns.description1, "Play on with 5 more moves?");
    request.okLabel = LocaleLibrary::Or(locale.outOfTurns.buyBtn, "+5 moves");
    // Giving up ends the round: the level quit window's word for it.
    request.cancelLabel = LocaleLibrary::Or(locale.levelQuit.quitBtn, "Quit");
    Open(std::move(request), Once([this, window](int choice) {
             // A window replaced or closed by the round answers nothing.
             if (_outOfTurnsWindow.get() != window)
                 return;
             if (choice == CHOICE_OK)
                 window->Continue({OutOfTurnsWindow::MOVES_BOOST_ID});
             else
                 window->Close();
         }));
    // Bound after Open, because it is Open that puts the placeholder into the cache. Where no
    // window was built, Bind gets null.
    window->Bind(CachedWindow(OutOfTurnsWindow::WINDOW), this);
    return window;
}

void GameWindowManager::OpenRestartLevelWindow(const std::string& text, std::function<void()> restartClick,
                                               std::function<void()> leaveClick, bool useQueue)
{
    WindowRequest request{RESTART_LEVEL_WINDOW, {}, useQueue};
    const Locale::WindowsLocale& locale = LocaleLibrary::Texts().windows;
    request.title = LocaleLibrary::Or(locale.restartLevel.title, "Level failed");
    request.text = text;
    request.okLabel = LocaleLibrary::Or(locale.restartLevel.playButton, "Restart");
    // Back to the location: the word the quit window leaves with.
    request.cancelLabel = LocaleLibrary::Or(locale.quit.confirm, "Leave");
    // Both actions are moved into a single answer, so restarting and leaving exclude each other.
    Open(std::move(request),
         Once([restartClick = std::move(restartClick), leaveClick = std::move(leaveClick)](int choice) {
             const auto& click = choice == CHOICE_OK ? restartClick : leaveClick;
             if (click)
                 click();
         }));
}

// Shows the caller's words, which may come from outside the language library, and takes the
// version picture from the UI package.
void GameWindowManager::OpenAppVersionErrorWindow(const std::string& title, const std::string& description,
                                                  const std::string& okBtn, std::function<void()> okClick,
                                                  bool useQueue)
{
    // The alert template needs the layer and the UI package. Without either, the request goes the
    // placeholder's way, where it is recorded or handed to the responder.
    if (WindowsLayer() && _ui) {
        WindowRequest request{APP_VERSION_ERROR_WINDOW,
                              {{"title", title}, {"description", description}, {"okBtn", okBtn}},
                              useQueue};
        // In turn: the alert template is shared, and a second Load would take over the first's OK action.
        OpenSystemWindow<AlertWindow>(
            std::move(request), AlertWindow::PREFAB, std::move(okClick),
            [this, title, description, okBtn](AlertWindow& window, std::function<void()> ok) {
                // Load gets the address of the loader's own copy of the description: the load may
                // run long after this function's arguments are gone, when an earlier alert closes.
                window.Load(title, &description, okBtn, std::move(ok), _ui->GetSprite(ICON_VERSION, true), false,
                            nullptr, false, false);
            },
            true);
        return;
    }
    OpenOneButtonWindow(APP_VERSION_ERROR_WINDOW, title, description, okBtn, std::move(okClick), useQueue, false);
}

void GameWindowManager::OpenOneButtonWindow(const char* window, const std::string& title,
                                            const std::string& description, const std::string& okBtn,
                                            std::function<void()> okClick, bool useQueue, bool showText)
{
    WindowRequest request{window, {{"title", title}, {"description", description}, {"okBtn", okBtn}}, useQueue};
    // With showText the description is the body itself; without it the description travels in
    // texts alone.
    if (showText)
        request.text = description;
    // An empty label leaves the request's default one in place.
    if (!okBtn.empty())
        request.okLabel = okBtn;
    Open(std::move(request),
         Once([okClick = std::move(okClick)](int) {
             if (okClick)
                 okClick();
         }));
}

void GameWindowManager::OpenSessionErrorWindow(std::function<void()> okClick, bool useQueue)
{
    if (WindowsLayer() && _ui) {
        OpenSystemWindow<AlertWindow>(
            {SESSION_ERROR_WINDOW, {}, useQueue}, AlertWindow::PREFAB, std::move(okClick),
            [this](AlertWindow& window, std::function<void()> ok) {
                // The words are read when the alert loads, not when it is asked for, so an alert
                // that waited its turn uses the language of that moment. Without a language they
                // are empty.
                const Game::Locale::Quit texts = window.Locale() ? window.Locale()->quit : Game::Locale::Quit{};
                // Its one button leaves the game: it takes the quit window's
                // leaving word, not its staying one.
                window.Load(texts.title, &texts.description, texts.confirm, std::move(ok),
                            _ui->GetSprite(ICON_QUIT, true), true, nullptr, true, false);
            },
            true);
        return;
    }
    Open({SESSION_ERROR_WINDOW, {}, useQueue}, Once([okClick = std::move(okClick)](int) {
             if (okClick)
                 okClick();
         }));
}

void GameWindowManager::OpenFatalErrorWindow(int errorCode, std::function<void()> okClick, bool useQueue,
                                             bool isLibraryError, const std::string& title,
                                             const std::string& description)
{
    // The code, the words and the library flag go into the request before the way is chosen, so
    // the record is the same for the overlay and for the window.
    WindowRequest request{FATAL_ERROR_WINDOW,
                          {{"code", std::to_string(errorCode)},
                           {"title", title},
                           {"description", description},
                           {"libraryError", isLibraryError ? "true" : "false"}},
                          useQueue};
    // The application's fatal error screen, where there is one, opens no window.
    if (App* app = App::Instance())
        if (FatalErrorOverlay* overlay = app->GetFatalErrorOverlay()) {
            // Recorded by hand, because the overlay's way does not pass through Open, which
            // records the others.
            RecordOpened(std::move(request));
            overlay->Show(errorCode, isLibraryError, title, description);
            return;
        }
    Open(std::move(request), Once([okClick = std::move(okClick)](int) {
             if (okClick)
                 okClick();
         }));
}

void GameWindowManager::OpenDiskFullAlert(const std::string& title, const std::string& description,
                                          const std::string& okBtn, std::function<void()> okClick, bool useQueue)
{
    // The last argument puts the description into the window's body.
    OpenOneButtonWindow(DISK_FULL_ALERT_WINDOW, title, description, okBtn, std::move(okClick), useQueue, true);
}

bool GameWindowManager::OpenNamed(WindowRequest request, std::function<void()> onClose)
{
    // The callback can be reached from the window's answer and from the unanswered path of a
    // failed opening. Both share this one wrapper, so it runs once whichever comes first.
    std::function<void()> close = GameWindowManagerOnce(std::move(onClose));
    return OpenOrAnswerUnanswered(
        std::move(request),
        [close](int) {
            if (close)
                close();
        },
        close);
}

bool GameWindowManager::OpenOrAnswerUnanswered(WindowRequest request, Answer answer,
                                               const std::function<void()>& unanswered)
{
    // Open takes the answer over together with the request, so what to run on a failure has to be
    // passed separately.
    if (Open(std::move(request), std::move(answer)))
        return true;
    // No window will close: whoever waits on one (a chain's step) goes on now.
    if (unanswered)
        unanswered();
    return false;
}

void GameWindowManager::OpenInternetAlertWindow(std::function<void()> callback, bool useQueue)
{
    if (WindowsLayer() && _ui) {
        // In turn: one alert shown twice would call back only its second opener.
        OpenSystemWindow<InternetAlertWindow>(
            {INTERNET_ALERT_WINDOW, {}, useQueue}, InternetAlertWindow::PREFAB, std::move(callback),
            [](InternetAlertWindow& window, std::function<void()> close) { window.Load(std::move(close)); }, true);
        return;
    }
    WindowRequest request{INTERNET_ALERT_WINDOW, {}, useQueue};
    request.title = "No connection";
    OpenNamed(std::move(request), std::move(callback));
}

void GameWindowManager::OpenShowroomLivesBuyForAdsWindow(std::function<void()> onComplete, bool useQueue)
{
    WindowRequest request{SHOWROOM_LIVES_BUY_FOR_ADS_WINDOW, {}, useQueue};
    request.text = "Watch an advert for showroom lives";
    OpenNamed(std::move(request), std::move(onComplete));
}

void GameWindowManager::OpenShowroomLivesBuyWindow(std::function<void()> onComplete, bool useQueue)
{
    WindowRequest request{SHOWROOM_LIVES_BUY_WINDOW, {}, useQueue};
    request.text = "More showroom lives";
    OpenNamed(std::move(request), std::move(onComplete));
}

// Offers a level: the given one, or the player's current usual level when none is given. It does
// not go through Open or OpenSystemWindow, because several openers may share the close of one
// start window.
void GameWindowManager::OpenStartLevelWindow(const LevelLibItem* level, std::function<void()> onClose, bool debugMode,
                                             std::shared_ptr<const Match3Core::BaseReplay> replay,
                                             const std::vector<Match3::GoalLevelMech::Goal>& goals)
{
    if (!level)
        if (const Player* player = Player::Instance(); player && player->Levels) {
            // The current order is compared with the number of levels: with 100 levels the order
            // 99 still has a level to offer, and 100 or more means that all are played.
            LevelLibrary* library = LevelLibrary::Instance();
            if (library && !library->LevelsByOrder().empty()
                && player->Levels->CurrentLevelOrder() >= library->LevelsByOrder().size()) {
                // Every level is played: the last-level window takes the start window's place.
                OpenLastLevelWindow({}, true, "");
                return;
            }
            level = player->Levels->CurrentUsualLevel();
        }
    WindowRequest request{START_LEVEL_WINDOW, {}, false};
    // The level can still be null here, without a player or without a current level; the request
    // then names none.
    if (level) {
        request.texts["level"] = std::to_string(level->order);
        request.text = "Level " + std::to_string(level->order);
    }
    if (debugMode)
        request.texts["debugMode"] = "true";
    // Without a layer or a package the window is just named; OpenNamed takes care of the close
    // callback.
    if (!WindowsLayer() || !_ui) {
        OpenNamed(std::move(request), std::move(onClose));
        return;
    }
    Core::Debug::Log("GameWindowManager: open " + request.window);
    Engine::Log::Info("the start window offers level " + (level ? std::to_string(level->order) : std::string("none")));
    // Recorded by hand, as this way does not pass through Open. It happens before the template is
    // loaded, so an attempt that fails is in the record too.
    RecordOpened(request);
    Engine::GameObject* object = LoadUiWindow(StartLevelWindow::PREFAB);
    // No window will close, so the opener goes on at once.
    if (!object) {
        if (onClose)
            onClose();
        return;
    }
    StartLevelWindow* window = object->GetComponent<StartLevelWindow>();
    if (!window) {
        object->SetActive(false);
        window = object->AddComponent<StartLevelWindow>();
        GameWindowManagerAnimate(*object, *window);
    }
    // One start window at a time: an opening while it shows, hides or waits
    // (a second tap while the level file loaded) shows nothing more, and its
    // opener hears the close of the one in use.
    const auto& queued = QueuedWindows();
    if (window->State() != WindowState::Closed || std::find(queued.begin(), queued.end(), window) != queued.end()) {
        Core::Debug::LogWarning("GameWindowManager: the start window is in use; it is not opened again");
        // Joins the list that the showing window's close runs, so one close answers all openers
        // that asked meanwhile.
        if (onClose)
            _startLevelOnClose.push_back(std::move(onClose));
        return;
    }
    _startLevelWindow = window;
    // The assets come before the level, so they are in place when the level's content is set.
    window->SetAssets(_ui);
    window->SetLevel(const_cast<LevelLibItem*>(level), goals, debugMode, std::move(replay));
    // Callbacks left from an earlier showing must not run on this close, so the list starts afresh
    // with this opener's own.
    _startLevelOnClose.clear();
    if (onClose)
        _startLevelOnClose.push_back(std::move(onClose));
    _startLevelClosed = window->OnClosed.Subscribe([this](BaseWindow*) {
        // The list and the subscription are both emptied before the callbacks run, because one of
        // them may open the start window again and set up both anew; emptied afterwards, that new
        // opening would lose its callback.
        const std::vector<std::function<void()>> callbacks = std::exchange(_startLevelOnClose, {});
        _startLevelClosed.Reset();
        for (const auto& callback : callbacks)
            callback();
    });
    WindowManager::Open(window, false, nullptr, true);
}

StartLevelWindow* GameWindowManager::CurrentStartLevelWindow() const { return _startLevelWindow.Get(); }

void GameWindowManager::OpenLastLevelWindow(std::function<void()> callback, bool useQueue, const std::string& subtitle)
{
    // The subtitle is recorded as it was given, while the body falls back to a general sentence
    // when it is empty.
    WindowRequest request{LAST_LEVEL_WINDOW, {{"subtitle", subtitle}}, useQueue};
    const Locale::LastLevel& texts = LocaleLibrary::Texts().windows.lastLevel;
    request.title = LocaleLibrary::Or(texts.title, "All levels played");
    request.text = subtitle.empty() ? std::string("You have played every level") : subtitle;
    request.okLabel = LocaleLibrary::Or(texts.okBtn, "OK");
    // A level start ends here without a level: held-back offers may show.
    GameUIController::LetHeldBackOffersShow();
    OpenNamed(std::move(request), std::move(callback));
}

void GameWindowManager::OpenBoostsBuyWindow(int boostId, const std::string& place, std::function<void()> onComplete)
{
    WindowRequest request{BOOSTS_BUY_WINDOW, {{"boostId", std::to_string(boostId)}, {"place", place}}, false};
    // The boost by its name where the language has one, its picture and none
    // left, in numbers.
    const Locale::LevelBoosterTip& names = LocaleLibrary::Texts().overlays.lvlBoosterTip;
    switch (boostId) {
    case BoostLibrary::ID_HAMMER:
        request.title = LocaleLibrary::Or(names.hammer.title, "Hammer");
        break;
    case BoostLibrary::ID_MAUL:
        request.title = LocaleLibrary::Or(names.sledgehammer.title, "Sledgehammer");
        break;
    case BoostLibrary::ID_GLOVE:
        request.title = LocaleLibrary::Or(names.glove.title, "Glove");
        break;
    // Another id keeps this general title; its picture still comes from the id below.
    default:
        request.title = "Boosts";
    }
    request.icon = BoostLibItem::SpriteName(boostId);
    request.text = "x0";
    OpenNamed(std::move(request), std::move(onComplete));
}

void GameWindowManager::OpenLivesBuyWindow(std::function<void()> onComplete, bool useQueue)
{
    WindowRequest request{LIVES_BUY_WINDOW, {}, useQueue};
    const LiveController* lives = GameWindowManagerLives();
    // Without a lives controller bound to a save there is no count or time to show, so the plain
    // words stand in.
    request.text = lives ? GameWindowManagerLivesText(*lives) : "No lives left";
    request.title = LocaleLibrary::Or(LocaleLibrary::Texts().windows.lives.title, "Lives");
    request.icon = ICON_LIFE;
    // A level start ends here without a level: held-back offers may show.
    GameUIController::LetHeldBackOffersShow();
    // The callback is not run here but handed to the notifications check, which takes over going
    // on.
    OpenNamed(std::move(request), [onComplete = std::move(onComplete)] {
        EnableNotificationsWindow::CheckNotifications(EnableNotificationsWindow::NotesType::Lives, onComplete);
    });
    // The lives' tick (once a second while some are missing) keeps the time
    // of the window on screen current; a window queued or closed is left alone.
    if (Player* player = Player::Instance(); lives && WindowsLayer() && !_livesTick.IsSubscribed())
        _livesTick = player->Lives->OnTick().Subscribe([this] {
            // The window is found by name and the lives are fetched afresh on each tick, so the
            // single subscription also serves later openings and does nothing while no such window
            // is open.
            PlaceholderWindow* window = CachedWindow(LIVES_BUY_WINDOW);
            const LiveController* current = GameWindowManagerLives();
            if (window && current && window->State() == WindowState::Open)
                window->SetBodyText(GameWindowManagerLivesText(*current));
        });
}

void GameWindowManager::OpenBundlesDownloadWindow(bool useQueue)
{
    WindowRequest request{BUNDLES_DOWNLOAD_WINDOW, {}, useQueue};
    request.text = "Content is still downloading";
    // The window has no callback, so the loader leaves its second argument unnamed.
    OpenSystemWindow<BundlesDownloadWindow>(std::move(request), BundlesDownloadWindow::PREFAB, {},
                                            [](BundlesDownloadWindow& window, std::function<void()>) { window.Load(); });
}

void GameWindowManager::OpenBattlePassCompanionSpecialOfferWindow(BankType bankType, bool useQueue,
                                                                  std::function<void()> onClose)
{
    WindowRequest request{"BattlePassCompanionSpecialOfferWindow",
                          {{"bankType", std::to_string(static_cast<int>(bankType))}}, useQueue};
    request.text = "Special offer";
    request.title = "Battle pass offer";
    request.icon = "ui-icon-pass";
    // The text and icon set above are the fallback; OpenOfferPartsWindow replaces them when the
    // offer has parts to tell about.
    OpenOfferPartsWindow(std::move(request), bankType, std::move(onClose));
}

void GameWindowManager::OpenFirstPaySpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    const Locale::WindowsLocale& texts = LocaleLibrary::Texts().windows;
    const Locale::SpecialOffer& offer = texts.specialOffer;
    // The language's words travel beside the request, because they are used only when the offer
    // has an item on sale; otherwise the window keeps the English ones.
    const OfferTexts words{offer.title, offer.description, offer.cancel};
    OpenSingleItemOfferWindow(GameWindowManagerTitledRequest("SpecialOfferWindow", useQueue, "First purchase offer",
                                                             "Special offer", "ui-icon-offer"),
                              BankType::Conversion, words, std::move(onClose));
}

void GameWindowManager::OpenDoggyBankIntervalWindow(bool useQueue, std::function<void()> onClose)
{
    OpenOfferPartsWindow(GameWindowManagerTitledRequest("DoggyBankIntervalWindow", useQueue,
                                                        LocaleLibrary::Texts().windows.doggyBank.title, "Doggy bank",
                                                        "Special offer", "ui-doggy-bank"),
                         BankType::DoggyBank, std::move(onClose));
}

void GameWindowManager::OpenWithImageSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    OpenOfferPartsWindow(GameWindowManagerTitledRequest("WithImageSpecialOfferWindow", useQueue,
                                                        LocaleLibrary::Texts().windows.withImageSpecialOffer.title,
                                                        "Picture offer", "Special offer", "ui-icon-offer"),
                         BankType::WithImage, std::move(onClose));
}

void GameWindowManager::OpenSimpleSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    OpenOfferPartsWindow(GameWindowManagerTitledRequest("SimpleSpecialOfferWindow", useQueue,
                                                        LocaleLibrary::Texts().windows.simpleSpecialOffer.title,
                                                        "Coin offer", "Special offer", "ui-icon-coin"),
                         BankType::SimpleOffer, std::move(onClose));
}

void GameWindowManager::OpenConversionEventSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    // Uses the same template as the first-purchase offer, so one of the two waits while the other
    // shows. It names no item or price, and both buttons simply go on.
    OpenNamed(
        GameWindowManagerTitledRequest("SpecialOfferWindow", useQueue, "Event offer", "Special offer", "ui-icon-offer"),
        std::move(onClose));
}

void GameWindowManager::OpenWithImageEventSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    // The template is the one the plain picture offer uses and the bank type tells the two apart.
    // As one object serves a name, the second of them to be asked for waits until the first has
    // closed.
    OpenOfferPartsWindow(GameWindowManagerTitledRequest("WithImageSpecialOfferWindow", useQueue,
                                                        LocaleLibrary::Texts().windows.withImageSpecialOffer.title,
                                                        "Event picture offer", "Special offer", "ui-icon-offer"),
                         BankType::WithImageEvent, std::move(onClose));
}

void GameWindowManager::OpenAnimatedSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    // Goes through OpenNamed, so any answer leads to onClose.
    OpenNamed(GameWindowManagerTitledRequest("AnimatedSpecialOfferWindow", useQueue, "Star offer", "Special offer",
                                             "ui-icon-star"),
              std::move(onClose));
}

void GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    OpenNamed(GameWindowManagerTitledRequest("NpcSkinConversionSpecialOfferWindow", useQueue, "Outfit offer",
                                             "Special offer", "ui-icon-offer"),
              std::move(onClose));
}

void GameWindowManager::OpenDecorPlusNpcSkinSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    OpenNamed(GameWindowManagerTitledRequest("DecorPlusNpcSkinSpecialOfferWindow", useQueue, "Decor and outfit offer",
                                             "Special offer", "ui-icon-offer"),
              std::move(onClose));
}

void GameWindowManager::OpenDoubleSpecialOfferWithSkinWindow(bool useQueue, std::function<void()> onClose)
{
    // The bank type passed below decides which parts are listed and what is bought; the template
    // name decides the look alone.
    OpenOfferPartsWindow(GameWindowManagerTitledRequest("DoubleSpecialOfferWithSkinWindow", useQueue,
                                                        LocaleLibrary::Texts().windows.doubleSpecialOfferWithSkin.title,
                                                        "Double offer", "Special offer", "ui-icon-offer"),
                         BankType::DoubleSpecialOfferWithSkin, std::move(onClose));
}

void GameWindowManager::OpenCascadeOfferWindow(bool useQueue, std::function<void()> onClose)
{
    OpenOfferPartsWindow(GameWindowManagerTitledRequest("CascadeOfferWindow", useQueue,
                                                        LocaleLibrary::Texts().windows.cascadeOffer.title,
                                                        "Cascade offer", "Special offer", "ui-icon-offer"),
                         BankType::Cascade, std::move(onClose));
}

void GameWindowManager::OpenKeysBeginnersOfferWindow(bool useQueue, std::function<void()> onClose)
{
    const Locale::WindowsLocale& texts = LocaleLibrary::Texts().windows;
    const Locale::KeysBeginnersOffer& keys = texts.keysBeginnersOffer;
    // Declined in the first-purchase offer's words.
    const OfferTexts words{keys.title, keys.keyDescription, texts.specialOffer.cancel};
    OpenSingleItemOfferWindow(GameWindowManagerTitledRequest("KeysBeginnersOfferWindow", useQueue, "Keys offer",
                                                             "Special offer", "ui-icon-key"),
                              BankType::KeysBeginners, words, std::move(onClose));
}

// Serves offers that sell one item. It adds the time left to the body and the price to the OK
// button; OK goes to the store step and any other answer goes on.
void GameWindowManager::OpenSingleItemOfferWindow(WindowRequest request, BankType type, const OfferTexts& texts,
                                                  std::function<void()> onClose)
{
    const Player* player = Player::Instance();
    BaseSpecialOfferController* offer = player && player->SpecialOffers ? player->SpecialOffers->GetOffer(type) : nullptr;
    const BankLibItem* item = offer ? offer->CurrentMainBankItem() : nullptr;
    // An offer can be known and still have nothing on sale. The request then keeps its own words,
    // and its answer just goes on.
    if (!item) {
        OpenNamed(std::move(request), std::move(onClose));
        return;
    }
    const std::int32_t left = offer->GetLeftTime(-1);
    // Done before the time is added below, since it may replace the whole text.
    GameWindowManagerWords(request, texts.title, texts.description);
    // The two largest units keep the time on one line.
    const std::string timeLeft = TimeUtil::GetShortTimeInHoursAndMin(left, false, 2);
    // The short form may come back empty; the plain time string then takes its place on the second
    // line.
    request.text += "\n" + (timeLeft.empty() ? TimeUtil::SecondsToTimeString(left) : timeLeft);
    // The buy button shows what the item costs; the store sells it.
    request.okLabel = OfferWindowsStandIn::Price(*item);
    request.cancelLabel = LocaleLibrary::Or(texts.cancel, "No, thanks");
    request.texts["bankId"] = std::to_string(item->id);
    request.texts["timeLeft"] = std::to_string(left);
    // The answer carries the offer's type and the item's id instead of the pointer, as the window
    // may stay up long after this call.
    const std::int32_t bankId = item->id;
    Open(std::move(request), Once([type, bankId, onClose = std::move(onClose)](int choice) mutable {
             if (choice == CHOICE_OK) {
                 // A purchase takes onClose along, so the chain goes on from the store step and
                 // not from here.
                 OfferWindowsStandIn::BuySingleItem(type, bankId, std::move(onClose));
                 return;
             }
             if (onClose)
                 onClose();
         }));
}

// Serves offers that list several parts. The texts, the label, the parts and the purchase all come
// from OfferWindowsStandIn by bank type, and the request's own words remain the fallback.
void GameWindowManager::OpenOfferPartsWindow(WindowRequest request, BankType type, std::function<void()> onClose)
{
    const std::string text = OfferWindowsStandIn::Text(type);
    // No text means that the offer has nothing to list, so the window shows the request's own
    // words and icon and does not sell.
    if (text.empty()) {
        OpenNamed(std::move(request), std::move(onClose));
        return;
    }
    request.text = text;
    const std::string buy = OfferWindowsStandIn::BuyLabel(type);
    // Without a buy label the parts are shown but not sold: the labels stay as they were and OK
    // merely goes on, which is what the buys flag below records.
    if (!buy.empty()) {
        request.okLabel = buy;
        request.cancelLabel = LocaleLibrary::Or(LocaleLibrary::Texts().windows.specialOffer.cancel, "No, thanks");
    }
    // The parts take the icon's place.
    request.icon.clear();
    // The parts are drawn when the window is shown, which for a parked opening is later than now.
    // The package is captured as a plain pointer.
    request.dress = [type, ui = _ui](PlaceholderWindow& window) { OfferWindowsStandIn::ShowParts(window, type, ui); };
    // Counted now and handed to Buy with the answer, so Buy learns how many parts were bought when
    // the offer was put before the player.
    const int shownBought = OfferWindowsStandIn::PartsBought(type);
    Open(std::move(request),
         Once([type, buys = !buy.empty(), shownBought, onClose = std::move(onClose)](int choice) mutable {
             if (choice == CHOICE_OK && buys) {
                 OfferWindowsStandIn::Buy(type, shownBought, std::move(onClose));
                 return;
             }
             if (onClose)
                 onClose();
         }));
}

void GameWindowManager::OpenTicketMultiplierSpecialOfferWindow(bool useQueue, std::function<void()> onClose)
{
    OpenNamed(GameWindowManagerTitledRequest("TicketMultiplierSpecialOfferWindow", useQueue, "Ticket multiplier",
                                             "Special offer", "ticket.png"),
              std::move(onClose));
}

void GameWindowManager::OpenBankWindow(bool useQueue, const std::string& bankPlaceTag, const std::string& metaPlaceTag)
{
    // The short form names no source object and no callbacks; the full opening checks the
    // connection and the store first.
    OpenBankWindow(useQueue, nullptr, bankPlaceTag, metaPlaceTag, {}, false, {});
}

void GameWindowManager::OpenNotEnoughKeysWindow(std::function<void()> onDone)
{
    const Locale::NotEnoughKeys& texts = LocaleLibrary::Texts().windows.notEnoughKeys;
    const std::string title = LocaleLibrary::Or(texts.title, "Not enough keys");
    const std::string text = LocaleLibrary::Or(texts.description_1, "Win levels to earn keys");
    WindowRequest request
        = GameWindowManagerTitledRequest("NotEnoughKeysWindow", true, title.c_str(), text.c_str(), "ui-icon-key");
    request.okLabel = LocaleLibrary::Or(texts.playButton, "Play");
    // Play goes on to the level; the close button only closes.
    request.dress = [](PlaceholderWindow& window) { window.SetCloseAnswersCancel(); };
    Open(std::move(request), Once([onDone = std::move(onDone)](int choice) {
             const bool play = choice == CHOICE_OK;
             // Offers held back for this window may show again, unless a level starts.
             if (!play)
                 GameUIController::LetHeldBackOffersShow();
             if (onDone)
                 onDone();
             // Comes after onDone, so the chain has been told before the level's start window is
             // asked for.
             if (App* app = App::Instance(); app && play)
                 app->TryShowLevelStart(nullptr);
         }));
}

void GameWindowManager::OpenSubscriptionOfferWindow(bool useQueue, std::function<void()> onClose)
{
    OpenOfferPartsWindow(GameWindowManagerTitledRequest("SubscriptionOfferWindow", useQueue,
                                                        LocaleLibrary::Texts().windows.subscriptionOffer.title,
                                                        "Subscription", "Daily rewards every day", "ui-icon-crown"),
                         BankType::SubscriptionDisposable, std::move(onClose));
}

// Serves the three pass windows. It prepares the pass, chooses the words by its type, opens the
// window and marks the pass as shown; the answer buys the pass if it is still on sale.
void GameWindowManager::OpenBattlePassWindow(const char* window, int passType, const std::string& title,
                                             const std::string& placeTag, bool useQueue, std::function<void()> onClose,
                                             const std::string& openedFromTag)
{
    WindowRequest request{window,
                          {{"placeTag", placeTag}, {"openedFromTag", openedFromTag}},
                          useQueue,
                          false,
                          "Collect the rewards of your pass"};
    request.title = title;
    request.icon = "ui-icon-pass";
    const Locale::WindowsLocale& texts = LocaleLibrary::Texts().windows;
    // The locale names the regular pass only; the others keep their English names.
    const bool regular = passType == static_cast<int>(BattlePassType::Base);
    GameWindowManagerWords(request, regular ? texts.battlepass.header : std::string(), texts.battlepass.text);
    // The pass may be null, without a player or without a pass of that type. The window then shows
    // its general words, and nothing is marked as shown.
    const Player* player = Player::Instance();
    BattlePass* pass = player && player->BattlePassController
                           ? player->BattlePassController->GetBattlePassByType(static_cast<BattlePassType>(passType))
                           : nullptr;
    if (pass) {
        BattlePassWindowStandIn::Prepare(*pass);
        // The quest window lists its quests in the icon's room; the other
        // windows' bars tell their stage.
        if (pass->Type() == BattlePassType::Quest) {
            request.text = BattlePassWindowStandIn::Text(*pass);
            request.icon.clear();
        }
        // The regular window's bar carries the pass's badge: the text takes the icon's room.
        if (request.window == EventWindowParts::BATTLE_PASS_WINDOW)
            request.icon.clear();
        if (BattlePassWindowStandIn::OffersPurchase(*pass)) {
            // The gold ticket is bought as the big prize is, and declined as an offer is.
            request.okLabel = LocaleLibrary::Or(texts.battlepass.bigPrize.buyBtn, "Buy");
            request.cancelLabel = LocaleLibrary::Or(texts.specialOffer.cancel, "No, thanks");
        }
    }
    // The pass may go while its window shows, and the next one of its type
    // take its place: the answer asks for it afresh and acts on the pass shown
    // only. A purchase is told by where the window was opened from, not how.
    const std::optional<int> shownId = pass ? std::optional<int>(pass->ID()) : std::nullopt;
    Open(std::move(request), Once([passType, shownId, openedFromTag, onClose = std::move(onClose)](int choice) {
             const Player* current = Player::Instance();
             BattlePass* shown = current && current->BattlePassController
                                     ? current->BattlePassController->GetBattlePassByType(
                                           static_cast<BattlePassType>(passType))
                                     : nullptr;
             // The id is empty when there was no pass at opening, and an empty optional equals no
             // number, so a pass that turned up meanwhile is neither closed nor bought. Whether it
             // is on sale is asked again too, since that may have changed while the window showed.
             if (shown && shown->ID() == shownId) {
                 BattlePassWindowStandIn::Closed(*shown);
                 if (choice == CHOICE_OK && BattlePassWindowStandIn::OffersPurchase(*shown))
                     shown->BuyBattlePass(openedFromTag);
             }
             if (onClose)
                 onClose();
         }));
    // The marks are set as soon as the window has been asked for, without waiting for its close.
    if (pass) {
        pass->NeedToShowMainWindowOnStart = true;
        // The pass's own window would mark itself shown; its stand-in does it
        // here, into the save, so a restart does not open it as a first time.
        pass->SetShowedMainWindow(true);
        // The quest window has no big prize to show.
        if (pass->Type() != BattlePassType::Quest)
            pass->BigPrizeShown();
    }
}

void GameWindowManager::OpenBattlePassRegularWindow(const std::string& placeTag, bool useQueue,
                                                    std::function<void()> onClose, const std::string& openedFromTag)
{
    OpenBattlePassWindow("BattlePassWindow", static_cast<int>(BattlePassType::Base), "Battle pass", placeTag, useQueue,
                         std::move(onClose), openedFromTag);
}

void GameWindowManager::OpenBattlePassShortWindow(const std::string& placeTag, bool useQueue,
                                                  std::function<void()> onClose, const std::string& openedFromTag)
{
    OpenBattlePassWindow("BattlePassShortWindow", static_cast<int>(BattlePassType::Short), "Short pass", placeTag,
                         useQueue, std::move(onClose), openedFromTag);
}

void GameWindowManager::OpenBattlePassShortQuestWindow(const std::string& placeTag, bool useQueue,
                                                       std::function<void()> onClose, const std::string& openedFromTag)
{
    OpenBattlePassWindow("BattlePassShortQuestWindow", static_cast<int>(BattlePassType::Quest), "Quest pass", placeTag,
                         useQueue, std::move(onClose), openedFromTag);
}

void GameWindowManager::OpenHiverStartWindow(bool useQueue, std::function<void()> onClose)
{
    WindowRequest request = GameWindowManagerTitledRequest("HiverStartWindow", useQueue, "Hive tournament",
                                                           "A new tournament begins", "ui-icon-hive");
    const Locale::HiverStartWindow& texts = LocaleLibrary::Texts().windows.hiverStartWindow;
    // The English words were put in first, so a language that lacks one of them leaves the English
    // one standing.
    GameWindowManagerWords(request, texts.title, texts.description);
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::OpenHiverLeaderboardWindow(bool useQueue, std::function<void()> onClose)
{
    WindowRequest request = GameWindowManagerTitledRequest("HiverLeaderboardWindow", useQueue, "Hive leaderboard",
                                                           "The tournament's places", "ui-icon-podium");
    // The words come before the board: the leaderboard replaces the body and the icon when it has
    // contestants and art, and what is set here remains otherwise.
    GameWindowManagerWords(request, LocaleLibrary::Texts().windows.hiverLeaderboard.beesTitle, {});
    GameWindowManagerLeaderboard(request, TournamentKind::Hiver, "tournament_hive");
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::OpenHoneyRacingStartWindow(bool useQueue, std::function<void()> onClose)
{
    WindowRequest request = GameWindowManagerTitledRequest("HoneyRacingStartWindow", useQueue, "Honey race",
                                                           "A new race begins", "ui-icon-race-flag");
    const Locale::HoneyRacingStartWindow& texts = LocaleLibrary::Texts().windows.honeyRacingStartWindow;
    GameWindowManagerWords(request, texts.title, texts.description);
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::OpenHoneyRacingLeaderboardWindow(bool useQueue, std::function<void()> onClose)
{
    WindowRequest request = GameWindowManagerTitledRequest("HoneyRacingLeaderboardWindow", useQueue,
                                                           "Race leaderboard", "The race's places", "ui-icon-podium");
    // The title is the tournament's own name. With no race running that name is empty, and the
    // English title stays.
    GameWindowManagerWords(request, GameWindowManagerTournamentTitle(TournamentKind::HoneyRacing),
                           LocaleLibrary::Texts().windows.honeyRacingLeaderboard.description);
    GameWindowManagerLeaderboard(request, TournamentKind::HoneyRacing, "tournament_race_flag");
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::OpenHoneyRacingWinWindow(bool useQueue, std::function<void()> onClose)
{
    WindowRequest request = GameWindowManagerTitledRequest("HoneyRacingWinWindow", useQueue, "Race won",
                                                           "You won the race!", "ui-icon-trophy");
    // The win window takes its body from the finish window's texts, which hold the words for a won
    // race.
    GameWindowManagerWords(request, GameWindowManagerTournamentTitle(TournamentKind::HoneyRacing),
                           LocaleLibrary::Texts().windows.honeyRacingFinishWindow.winTitle);
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::OpenHoneyRacingFinishWindow(bool useQueue, std::function<void()> onClose)
{
    const Locale::HoneyRacingFinishWindow& texts = LocaleLibrary::Texts().windows.honeyRacingFinishWindow;
    WindowRequest request = GameWindowManagerTitledRequest("HoneyRacingFinishWindow", useQueue, "Race over",
                                                           "The race has ended", "ui-icon-race-flag");
    GameWindowManagerWords(request, GameWindowManagerTournamentTitle(TournamentKind::HoneyRacing),
                           texts.description);
    request.okLabel = LocaleLibrary::Or(texts.continueButton, "Continue");
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::OpenAvatarNicknameWindow(BaseWindow* avatarWindow, bool, std::function<void()> onClose)
{
    // Always at once: it may interrupt a queue that waits on a nickname. A
    // second opening waits for the first to close, which calls back its own opener.
    OpenSystemWindow<AvatarNicknameWindow>(
        GameWindowManagerTitledRequest(AvatarNicknameWindow::PREFAB, false, "Your name", "Choose your nickname",
                                       "ui-icon-name-tag"),
        AvatarNicknameWindow::PREFAB, std::move(onClose),
        [avatarWindow](AvatarNicknameWindow& window, std::function<void()> close) {
            // The avatar window is handed on as a plain pointer, and this opening may wait its
            // turn, so that window has to stay alive until the load has run.
            window.Load(avatarWindow, std::move(close));
        },
        true);
}

void GameWindowManager::OpenSnowboardEventWindow(bool useQueue, std::function<void()> onClose)
{
    OpenNamed(GameWindowManagerTitledRequest("SnowboardEventWindow", useQueue, "Snow slope",
                                             "The hardest levels are open", "ui-icon-snowboard"),
              std::move(onClose));
}

void GameWindowManager::OpenSnowboardWinWindow(bool useQueue, std::function<void()> onClose)
{
    OpenNamed(GameWindowManagerTitledRequest("SnowboardWinWindow", useQueue, "Slope conquered",
                                             "Every level of the slope is done", "ui-icon-trophy"),
              std::move(onClose));
}

void GameWindowManager::OpenSnowboardCompleteWindow(bool useQueue, std::function<void()> onClose)
{
    OpenNamed(GameWindowManagerTitledRequest("SnowboardCompleteWindow", useQueue, "Slope closed",
                                             "The event's time is over", "ui-icon-hourglass"),
              std::move(onClose));
}

// Lets the player choose between the save on this device and the server's; the callback gets true
// for the local copy in the placeholder's way.
void GameWindowManager::OpenVersionControlWindow(const Server::InitConnectionResponse::InitControlData& control,
                                                 const PlayerData& local, const Server::ResponseGame& remote,
                                                 std::function<void(bool)> callback)
{
    WindowRequest request{VERSION_CONTROL_WINDOW, {}, false};
    // The server may send no words for this window; the request then carries the dates and session
    // ids alone.
    if (control.window && control.window->versionControl) {
        const auto& texts = *control.window->versionControl;
        request.texts = {{"title", texts.title}, {"description", texts.description}, {"selectBtn", texts.selectBtn},
                         {"date", texts.date}};
    }
    // The local copy is dated by the present moment, the server's by its last sync stamp.
    request.texts["localDate"] = std::to_string(Core::TimeUtil::GetTimestampInMilliseconds());
    request.texts["serverDate"] = std::to_string(remote.lastSyncStamp);
    request.texts["localSessionId"] = std::to_string(local.sessionId);
    request.texts["serverSessionId"] = remote.syncData ? std::to_string(remote.syncData->sessionId) : "";
    request.okLabel = "This device";
    request.cancelLabel = "Server";
    // Loaded by hand instead of through OpenSystemWindow, whose loader gets a callback without
    // arguments, while this window has to report a choice.
    if (WindowsLayer() && _ui) {
        if (auto* window = LoadSystemWindow<VersionControlWindow>(request, VersionControlWindow::PREFAB)) {
            window->Load(control, local, remote, std::move(callback));
            WindowManager::Open(window, false);
        }
        return;
    }
    Open(std::move(request), Once([callback = std::move(callback)](int choice) {
             if (callback)
                 callback(choice == CHOICE_LOCAL_COPY);
         }));
}

// Asks a question with two answers in the caller's words. An empty button label falls back to "OK"
// or "Cancel", and the labels in the request are the ones the player sees.
void GameWindowManager::OpenConfirmWindow(const std::string& title, const std::string& description,
                                          const std::string& confirmBtn, const std::string& cancelBtn,
                                          std::function<void()> confirmClick, std::function<void()> cancelClick,
                                          bool useQueue, bool isSwap)
{
    WindowRequest request{CONFIRM_WINDOW,
                          {{"title", title}, {"description", description}, {"confirmBtn", confirmBtn},
                           {"cancelBtn", cancelBtn}},
                          useQueue,
                          isSwap};
    request.okLabel = confirmBtn.empty() ? "OK" : confirmBtn;
    request.cancelLabel = cancelBtn.empty() ? "Cancel" : cancelBtn;
    if (WindowsLayer() && _ui) {
        // Copied out first: the request is moved in the same call that builds the loader, and the
        // order in which arguments are evaluated is not fixed.
        const std::string cancelLabel = request.cancelLabel, confirmLabel = request.okLabel;
        // In turn: the question template is shared, and a second Load would take over the first's answers.
        OpenSystemWindow<ConfirmWindow>(
            std::move(request), ConfirmWindow::PREFAB, {},
            [title, description, cancelLabel, confirmLabel, cancelClick = std::move(cancelClick),
             confirmClick = std::move(confirmClick), isSwap](ConfirmWindow& window, std::function<void()>) {
                window.Load(title, description, cancelLabel, confirmLabel, cancelClick, confirmClick, true, false,
                            isSwap);
                // The library question and the quit question put a picture on this same template,
                // so it is cleared here and none is left over.
                window.SetPicture(nullptr);
            },
            true);
        return;
    }
    Open(std::move(request),
         Once([confirmClick = std::move(confirmClick), cancelClick = std::move(cancelClick)](int choice) {
             const auto& click = choice == CHOICE_CONFIRM ? confirmClick : cancelClick;
             if (click)
                 click();
         }));
}

void GameWindowManager::OpenLibraryUpdateWindow(const std::string& title, const std::string& description,
                                                const std::string& okBtn, const std::string& cancelBtn,
                                                std::function<void()> cancelClick, std::function<void()> confirmClick,
                                                bool useQueue, bool isSwap)
{
    if (!WindowsLayer() || !_ui) {
        // The two actions change places here: this function takes the cancel action first, while
        // OpenConfirmWindow takes the confirm action first.
        OpenConfirmWindow(title, description, okBtn, cancelBtn, std::move(confirmClick), std::move(cancelClick),
                          useQueue, isSwap);
        return;
    }
    WindowRequest request{CONFIRM_WINDOW,
                          {{"title", title}, {"description", description}, {"confirmBtn", okBtn},
                           {"cancelBtn", cancelBtn}},
                          useQueue,
                          isSwap};
    // A question parked behind another one also comes back as a window, so null here means that
    // the template could not be loaded.
    if (!OpenSystemWindow<ConfirmWindow>(
            std::move(request), ConfirmWindow::PREFAB, {},
            [this, title, description, okBtn, cancelBtn, cancelClick = std::move(cancelClick),
             confirmClick = std::move(confirmClick), isSwap](ConfirmWindow& window, std::function<void()>) {
                window.Load(title, description, cancelBtn, okBtn, cancelClick, confirmClick, false, false, isSwap);
                window.SetPicture(_ui->GetSprite(ICON_VERSION, true));
            },
            true)) {
        // Without the question the update cannot be offered: the fatal error says why.
        Core::Debug::LogError("ConfirmWindow Component is null");
        OpenFatalErrorWindow(0, nullptr, useQueue, true, title, description);
    }
}

void GameWindowManager::OpenLevelQuitWindow(bool useQueue)
{
    // Refused before anything is recorded, so a refused request leaves no trace in the list of
    // opened windows.
    if (GameWindowManagerTutorialRefusesLevelQuit())
        return;
    WindowRequest request{LEVEL_QUIT_WINDOW, {}, useQueue, true};
    const Locale::LevelQuit& texts = LocaleLibrary::Texts().windows.levelQuit;
    request.title = LocaleLibrary::Or(texts.title, "Quit level");
    request.text = LocaleLibrary::Or(texts.description, "Quit the level?");
    request.okLabel = LocaleLibrary::Or(texts.quitBtn, "Quit");
    request.cancelLabel = LocaleLibrary::Or(texts.continueBtn, "Play on");
    Open(std::move(request), Once([this](int choice) {
             if (choice != CHOICE_OK)
                 return;
             // An action set from outside takes the place of the round's own ending, so the round
             // is not quit a second time here.
             if (levelQuitAction) {
                 levelQuitAction();
                 return;
             }
             // The round ends itself on the exit action, as a level given up.
             if (Match3Scene* scene = Match3Scene::Instance())
                 scene->QuitRound();
         }));
}

void GameWindowManager::CloseLevelQuitWindow()
{
    // One already on its way out is left to finish.
    PlaceholderWindow* window = CachedWindow(LEVEL_QUIT_WINDOW);
    // A question still waiting in a queue counts as in use and is closed as well, so it cannot
    // appear after the level has moved on.
    if (window && window->State() != WindowState::Closing && GameWindowManagerInUse(*this, *window))
        Close(window);
}

// Asks whether to leave the game, in the shared question template. In the placeholder's way OK
// quits and any other answer stays.
void GameWindowManager::OpenQuitWindow(std::function<void()> cancelClick, std::function<void()> confirmClick,
                                       bool useQueue)
{
    WindowRequest request{QUIT_WINDOW, {}, useQueue, true};
    request.text = "Quit the game?";
    request.okLabel = "Quit";
    request.cancelLabel = "Stay";
    if (WindowsLayer() && _ui) {
        // Put away before the question is loaded, so the tutorial is already hidden when the
        // window opens.
        TutorialController::HideTutorial();
        if (auto* window = LoadSystemWindow<ConfirmWindow>(request, ConfirmWindow::PREFAB)) {
            const Game::Locale::Quit texts = window->Locale() ? window->Locale()->quit : Game::Locale::Quit{};
            window->Load(texts.title, texts.description, texts.cancel, texts.confirm, std::move(cancelClick),
                         std::move(confirmClick), true, false, false);
            window->SetPicture(_ui->GetSprite(ICON_QUIT, true));
            WindowManager::Open(window, useQueue, nullptr, true);
            // Opened in the windows layer first and then raised above the interface. From then on
            // it is not under the windows layer, which is why DisposeAssets has to dispose such a
            // window itself.
            if (GameUIController* ui = GameUIController::Instance())
                ui->ToUpperUiLayer(&window->GetGameObject(), true);
        }
        return;
    }
    Open(std::move(request),
         Once([cancelClick = std::move(cancelClick), confirmClick = std::move(confirmClick)](int choice) {
             const auto& click = choice == CHOICE_OK ? confirmClick : cancelClick;
             if (click)
                 click();
         }));
}

void GameWindowManager::OpenAdminDropWindow(const std::string& title, const std::string& text,
                                            const std::vector<DropData>& drop, int transactionId,
                                            std::function<void()> callback, bool useQueue)
{
    WindowRequest request{ADMIN_DROP_WINDOW,
                          {{"title", title}, {"description", text}, {"transactionId", std::to_string(transactionId)}},
                          useQueue};
    request.okLabel = "Take";
    // The placeholder needs a title of its own, as it would show its window name otherwise.
    request.title = title.empty() ? std::string("Reward") : title;
    request.text = text;
    request.icon = ICON_GIFT;
    if (WindowsLayer() && _ui) {
        OpenSystemWindow<RestorePurchaseWindow>(
            std::move(request), RestorePurchaseWindow::PREFAB, std::move(callback),
            [title, text, drop, transactionId](RestorePurchaseWindow& window, std::function<void()> close) {
                // The drop list is handed over together with the id of the transaction that has
                // already credited it.
                window.Load(title, text, drop, transactionId, std::move(close));
            },
            true);
        return;
    }
    // Credited by the giver; its icons fly to the HUD as the window goes.
    Open(std::move(request), Once([drops = Drops(drop), transactionId, callback = std::move(callback)](int) {
             GameHudDropController::ShowRewardDrop(drops, transactionId);
             if (callback)
                 callback();
         }));
}

} // namespace Norvellan::Game

namespace Norvellan::Game {

namespace {

// The player's drop controller once it is bound to a save, else none.
DropController* GameWindowManagerDrops()
{
    Player* player = Player::Instance();
    return player && player->Drop && player->Drop->Record() ? player->Drop.get() : nullptr;
}

EventsController* GameWindowManagerEvents()
{
    Player* player = Player::Instance();
    return player ? player->EventsController.get() : nullptr;
}

} // namespace

void GameWindowManager::OpenCheckedIconWindow(const char* window, const char* title, const char* icon,
                                              std::string text, bool useQueue, std::function<void()> onClose)
{
    // A window that cannot open has its close callback run by OpenNamed.
    if (!OpenIconWindow(window, title, icon, std::move(text), useQueue, std::move(onClose)))
        Engine::Log::Warning(std::string(window) + " is null");
}

bool GameWindowManager::OpenIconWindow(const char* window, const char* title, const char* icon, std::string text,
                                       bool useQueue, std::function<void()> onClose, const char* okLabel)
{
    WindowRequest request{window, {}, useQueue};
    request.title = title;
    request.icon = icon;
    request.text = std::move(text);
    request.okLabel = okLabel;
    // False means that no window came up, in which case onClose has already run.
    return OpenNamed(std::move(request), std::move(onClose));
}

// Shows a purchase that was paid for earlier and has not been handed out. It first settles what
// the item gives, then lets the passes note it, and last shows the window, whose way decides who
// credits the drop.
void GameWindowManager::OpenRestorePurchaseWindow(const BankLibItem& bankLibItem, std::function<void()> callback,
                                                  bool useQueue, const std::string& placeTag,
                                                  std::function<void()> onCredited)
{
    WindowRequest request{ADMIN_DROP_WINDOW, {{"bankId", std::to_string(bankLibItem.id)}, {"placeTag", placeTag}},
                          useQueue};
    request.title = "Purchase restored";
    request.icon = ICON_GIFT;
    request.text = "Your purchase is here";
    request.okLabel = "Take";
    // An offer's item is recorded on its offer, which says what it gives (the
    // doggy bank its coins, the subscription its first day too); any other
    // item gives its own drop.
    const Player* player = Player::Instance();
    // This call records the purchase on its offer as well as returning the drop, so it stands
    // before the two ways below and runs once whichever of them shows the window.
    const Drops drops = player && player->SpecialOffers
                            ? Drops(player->SpecialOffers->AutoBuyBankItemForPendingPurchase(bankLibItem))
                            : bankLibItem.GetDrops();
    // A pass bought or a stage bought waits for its pass window to apply it.
    if (player)
        for (BattlePass* pass :
             {player->RegularBattlePass(), player->ShortBattlePass(), player->ShortQuestBattlePass()})
            if (pass)
                pass->CheckIsNeedRestoreBattlePass(bankLibItem);
    if (WindowsLayer() && _ui) {
        const LocaleLibrary* library = LocaleLibrary::Instance();
        const Game::Locale::RestorePurchase texts = library && library->Locale()
                                                        ? library->Locale()->windows.restorePurchase
                                                        : Game::Locale::RestorePurchase{};
        // Not credited yet: the reward overlay grants them.
        OpenSystemWindow<RestorePurchaseWindow>(
            std::move(request), RestorePurchaseWindow::PREFAB, std::move(callback),
            [texts, list = drops.ConvertToDropDataList(), onCredited](RestorePurchaseWindow& window,
                                                                      std::function<void()> close) {
                // The credited callback goes to the window beside the close callback, because
                // crediting and closing are separate moments here.
                window.Load(texts.title, texts.description, list, -1, std::move(close), onCredited);
            },
            true);
        return;
    }
    OpenNamed(std::move(request), [drops, callback = std::move(callback), onCredited = std::move(onCredited)] {
        // Without the reward window the drop is credited here: applied first, as the flight needs
        // its transaction id, then onCredited, then the close callback. An empty drop or a player
        // without a bound save skips the credit, but both callbacks still run.
        if (DropController* credit = GameWindowManagerDrops(); credit && !drops.IsEmpty())
            GameHudDropController::ShowRewardDrop(drops, credit->ApplyAnimatedDrop(drops));
        if (onCredited)
            onCredited();
        if (callback)
            callback();
    });
}

void GameWindowManager::OpenLuckyCouponStartWindow(bool useQueue, std::function<void()> onClose)
{
    // Saved as shown when the window is asked for, not when it closes.
    if (EventsController* events = GameWindowManagerEvents())
        events->LuckyCoupon()->SaveShowedStartWindow();
    OpenIconWindow("LuckyCouponStartWindow", "Lucky coupon", ICON_COUPON, "Your lucky coupon is waiting", useQueue,
                   std::move(onClose));
}

void GameWindowManager::OpenDoubleKeysStartWindow(bool useQueue, std::function<void()> onClose)
{
    // Kept beyond the first use, because the event also supplies the picture below.
    DoubleKeysEventController* keys = nullptr;
    if (EventsController* events = GameWindowManagerEvents())
        keys = events->DoubleKeys();
    if (keys)
        keys->OnShowStartWindow();
    WindowRequest request{DOUBLE_KEYS_START_WINDOW, {}, useQueue};
    request.title = "Double keys";
    request.text = "Every key counts twice";
    const Locale::DoubleKeys::StartWindow& texts = LocaleLibrary::Texts().windows.doubleKeys.startWindow;
    GameWindowManagerWords(request, texts.title, texts.description);
    request.okLabel = LocaleLibrary::Or(texts.continueButton, "Continue");
    request.icon = ICON_KEY;
    // The event's own picture over the frame once its package is in.
    if (std::shared_ptr<Core::IAssetFactory> art = keys ? keys->UiBundleFactory() : nullptr;
        art && art->GetSprite(DOUBLE_KEYS_START_ART, true)) {
        // The name and the package belong together: Show looks the icon up in the request's
        // package when there is one. The sprite was tried in the condition, so an incomplete
        // package leaves the key icon in place.
        request.icon = DOUBLE_KEYS_START_ART;
        request.iconPackage = std::move(art);
    }
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::ShowStainedGlassFinishWindow(bool useQueue, std::function<void()> onClose)
{
    OpenCheckedIconWindow("StainedGlassEvenWinWindow", "Stained glass", ICON_STAINED_GLASS,
                          "The window is finished!", useQueue, std::move(onClose));
}

void GameWindowManager::OpenStainedGlassCompleteWindow(bool useQueue, std::function<void()> onClose)
{
    WindowRequest request = GameWindowManagerTitledRequest("StainedGlassEventCompleteWindow", useQueue,
                                                           "Stained glass", "The event is over", ICON_STAINED_GLASS);
    // Names the package that the window belongs to; the request carries it along with the words.
    request.package = "hardcore event";
    OpenNamed(std::move(request), std::move(onClose));
}

void GameWindowManager::OpenStainedGlassEventInfoWindow(bool useQueue, std::function<void()> onClose)
{
    if (EventsController* events = GameWindowManagerEvents(); events && events->StainedGlass()->EventSaveItem()) {
        // The time of showing goes into the event's save and is announced before the window opens.
        // Without a save item there is nothing to stamp, and the window opens all the same.
        events->StainedGlass()->EventSaveItem()->lastWindowShowTime = events->CurrentTime();
        events->StainedGlass()->DispatchInternalDataChanged();
    }
    OpenCheckedIconWindow("StainedGlassEventInfoWindow", "Stained glass", ICON_STAINED_GLASS,
                          "Win levels to light the glass", useQueue, std::move(onClose));
}

TrafficWindow* GameWindowManager::LoadTrafficWindow(Core::IAssetFactory* package, bool useQueue)
{
    if (!WindowsLayer() || !package)
        return nullptr;
    Engine::GameObject* object = nullptr;
    try {
        object = LoadWindowAsset(TrafficWindow::PREFAB, package, WindowsLayer(), true);
    } catch (const std::exception& error) {
        Core::Debug::LogError(error.what());
    }
    // A stand-in of that name opened before the package came stays one.
    if (!object || object->GetComponent<PlaceholderWindow>())
        return nullptr;
    Engine::Log::Info("the window TrafficWindow opens from its package");
    RecordOpened(WindowRequest{TrafficWindow::PREFAB, {}, useQueue});
    auto* window = object->GetComponent<TrafficWindow>();
    if (!window) {
        object->SetActive(false);
        window = object->AddComponent<TrafficWindow>();
        GameWindowManagerAnimate(*object, *window);
    }
    return window;
}

void GameWindowManager::OpenTraffictWindow(bool useQueue, std::function<void()> onClose)
{
    Player* player = Player::Instance();
    TrafficController* traffic = player ? player->Traffic.get() : nullptr;
    // The window's close and the first gift's overlay both end the step: once.
    std::function<void()> done = GameWindowManagerOnce(std::move(onClose));
    if (TrafficWindow* window = LoadTrafficWindow(traffic ? traffic->Factory() : nullptr, useQueue)) {
        // The window gets a copy of the wrapper, whose shared slot makes sure the step ends once.
        window->Load(done);
        WindowManager::Open(window, useQueue, nullptr, false);
        return;
    }
    // Without the offer's package: the stand-in.
    if (traffic)
        traffic->OnTrafficWindowOpened();
    WindowRequest request = GameWindowManagerTitledRequest("TrafficWindow", useQueue, "More games",
                                                           "Try our other game for a gift", ICON_PLAY);
    request.okLabel = "Play";
    request.cancelLabel = "Close";
    Open(std::move(request), Once([done](int choice) {
             // The controller is looked up again, because it may have gone while the window
             // showed. On OK the end of the step is handed to OnReceiveDrop; otherwise the step
             // ends here.
             Player* current = Player::Instance();
             if (choice == CHOICE_OK && current && current->Traffic)
                 current->Traffic->OnReceiveDrop(done);
             if (done)
                 done();
         }));
}

// Opens the rating window that the controller names, or asks for the system's own review, and
// makes sure that the chain goes on in each case.
void GameWindowManager::OpenRateUsWindowByType(std::function<void()> onDone)
{
    Player* player = Player::Instance();
    RateUsController* rateUs = player ? player->RateUs.get() : nullptr;
    const std::string type = rateUs ? rateUs->WindowToOpen() : std::string();
    using Opener = std::function<void(GameWindowManager&, std::function<void()>)>;
    // The type name picks the opener. The name "native" has none and is handled below, and an
    // unknown name goes straight to onDone.
    static const std::map<std::string, Opener> openersByType{
        {"stars", [](GameWindowManager& m, std::function<void()> done) { m.OpenRateUsWindow1(std::move(done), true, nullptr); }},
        {"thumbsUp", [](GameWindowManager& m, std::function<void()> done) { m.OpenRateUsWindow2(std::move(done), true, nullptr); }},
        {"starsAndDrops", [](GameWindowManager& m, std::function<void()> done) { m.OpenRateUsWindow3(std::move(done), true, nullptr); }},
        {"starless", [](GameWindowManager& m, std::function<void()> done) { m.OpenRateUsWindow4(std::move(done), true, nullptr); }},
        {"giftBefore", [](GameWindowManager& m, std::function<void()> done) { m.OpenRateUsWindow5(std::move(done), true, nullptr); }}};
    // Nothing to ask. A type comes from the controller alone, so past this point rateUs is not
    // null.
    if (type.empty()) {
        if (onDone)
            onDone();
        return;
    }
    const auto it = openersByType.find(type);
    if (it != openersByType.end()) {
        // The other types mark the scene as having shown a window; giftBefore leaves that mark
        // alone.
        if (type != "giftBefore")
            if (GameUIController* ui = GameUIController::Instance())
                ui->ShowedSomeWindowInQuillmereScene = true;
        it->second(*this, std::move(onDone));
    } else {
        if (type == "native") {
            // At the limit the review is logged as skipped and not requested. Either way the chain
            // goes on right below, since the request takes no callback that could report its end.
            if (rateUs->IsNativeShowsLimitReached()) {
                rateUs->LogEvent("skip", 0, "");
            } else {
                OperatingSystem::RequestStoreReview();
                rateUs->LogEvent("open", 0, "");
                rateUs->OnRateClick(0, true);
            }
            // The item of this ask if there is one, else the last one, and the id 0 without
            // either.
            const RateUsWindowLibItem* item = rateUs->SuitableItem() ? rateUs->SuitableItem() : rateUs->LastSuitableItem();
            OpenWindowMetaData opened("rate_window", "", item ? item->id : 0);
            GameAnalyticsController::LogEvent(opened);
        }
        if (onDone)
            onDone();
    }
    // Asked for once: the next chain opens none until the controller names a window again.
    rateUs->OnRateUsWindowOpened();
}

void GameWindowManager::OpenLivesBuyForAdsWindow(std::function<void()> onComplete, bool useQueue)
{
    OpenIconWindow("LivesBuyForAdsWindow", "Lives", ICON_LIFE, "Watch an advert for a life", useQueue,
                   std::move(onComplete));
}

namespace {

// The gift template's cells (the daily bonus, the reward letters) show the
// gift: each kind it holds with its picture and count, side by side about the
// middle; the cells left over are hidden.
void GameWindowManagerShowGift(Engine::GameObject& window, const Drops& drops, Core::IAssetFactory* ui)
{
    constexpr float CELL_PITCH = 130.0f;
    Engine::Transform* cells = window.GetTransform().Find("giftCells");
    // A template without gift cells shows its text alone.
    if (!cells)
        return;
    std::vector<std::pair<Core::IAssetFactory::SpritePtr, std::int32_t>> kinds;
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        // A kind with no positive count, no preview or no picture in the main UI package is
        // dropped before the cells are dealt out, so it leaves no gap in the row.
        const std::optional<PreviewPicture> preview = item->value > 0 ? item->GetPreview() : std::nullopt;
        if (preview && preview->source == EPreviewSource::MainUi && ui)
            if (Core::IAssetFactory::SpritePtr sprite = ui->GetSprite(preview->name, true))
                kinds.emplace_back(std::move(sprite), item->value);
    }
    // Kinds beyond the template's number of cells are not drawn.
    const std::size_t shown = std::min(kinds.size(), static_cast<std::size_t>(cells->ChildCount()));
    // Centres the row: with three kinds first is -130 * 2 * 0.5 = -130, so the cells stand at
    // -130, 0 and 130; with two they stand at -65 and 65, and a single one at 0.
    const float first = -CELL_PITCH * (static_cast<float>(shown) - 1.0f) * 0.5f;
    for (int i = 0; i < cells->ChildCount(); ++i) {
        auto* cell = dynamic_cast<Engine::RectTransform*>(cells->GetChild(i));
        const auto index = static_cast<std::size_t>(i);
        if (!cell)
            continue;
        // Switched both ways, because the object is reused: a cell hidden for a small gift has to
        // come back for a larger one.
        cell->GetGameObject().SetActive(index < shown);
        if (index >= shown)
            continue;
        cell->SetAnchoredPosition({first + CELL_PITCH * static_cast<float>(i), 0.0f});
        if (Engine::Transform* picture = cell->Find("reward"))
            if (auto* image = picture->GetGameObject().GetComponent<Engine::Image>())
                image->SetSprite(kinds[index].first);
        if (Engine::Transform* label = cell->Find("count"))
            if (auto* text = label->GetGameObject().GetComponent<Engine::Text>())
                text->SetText("x" + std::to_string(kinds[index].second));
    }
}

// Where a window shows its gift, the start of the gift's flight to the HUD;
// the middle of the windows layer, the screen's, when it shows none.
Engine::Vector3 GameWindowManagerGiftPosition(const PlaceholderWindow* window, const Engine::Transform* layer)
{
    if (const Engine::Transform* cells = window ? window->GetTransform().Find("giftCells") : nullptr)
        return cells->Position();
    return layer ? layer->Position() : Engine::Vector3{};
}

} // namespace

// Shows a reward in the template its type asks for and credits it on the answer. The reward is
// copied into drops here, so the library item is not needed once the window is up.
void GameWindowManager::OpenRewardWindow(const RewardLibItem& reward, bool useQueue, std::function<void()> onClose)
{
    static const std::map<std::string, const char*> windowsByType{
        {RewardLibItem::ConstWindowType::EMAIL, "RewardLetterWindow"},
        {RewardLibItem::ConstWindowType::LETTER_WITH_BOX, "RewardLetterWithBoxWindow"},
        {RewardLibItem::ConstWindowType::GROUP, "RewardGroupWindow"}};
    const auto it = windowsByType.find(reward.type);
    // A type without a window shows and credits nothing; the warning names it, and the chain goes
    // on.
    if (it == windowsByType.end()) {
        Engine::Log::Warning("GameWindowManager: no reward window for type \"" + reward.type + "\"");
        if (onClose)
            onClose();
        return;
    }
    WindowRequest request{it->second, {{"reward", std::to_string(reward.id)}}, useQueue};
    request.title = reward.text1.empty() ? std::string("Reward") : reward.text1;
    request.text = reward.text2;
    request.icon = ICON_GIFT;
    // The gift template's take button, as the daily bonus labels it.
    request.okLabel = LocaleLibrary::Or(LocaleLibrary::Texts().windows.dailyBonus.takeBtn, "Collect");
    const Drops drops = reward.GetDrops();
    // A letter gives its gift however it closes; the group's only through its pickup button.
    const bool onlyByPickup = reward.type == RewardLibItem::ConstWindowType::GROUP;
    // Runs when the window is shown, so a parked opening fills the shared template with its own
    // gift and not with the one before it.
    request.dress = [drops, ui = _ui, onlyByPickup](PlaceholderWindow& window) {
        GameWindowManagerShowGift(window.GetGameObject(), drops, ui);
        if (onlyByPickup)
            window.SetCloseAnswersCancel();
    };
    Open(std::move(request), Once([drops, onlyByPickup, onClose = std::move(onClose)](int choice) {
             // The drop controller is looked up at the answer, not at the opening. Without one
             // bound to a save nothing is credited, but onClose still runs.
             if (DropController* credit = GameWindowManagerDrops();
                 credit && !drops.IsEmpty() && (choice == CHOICE_OK || !onlyByPickup))
                 GameHudDropController::ShowRewardDrop(drops, credit->ApplyAnimatedDrop(drops));
             if (onClose)
                 onClose();
         }));
}

// Shows today's gift of the bonus calendar and takes the day when the window closes. A bonus that
// is not ready, has no save slice or names an unknown calendar goes straight on.
void GameWindowManager::OpenDailyBonusWindow(bool useQueue, std::function<void()> onClose)
{
    Player* player = Player::Instance();
    DailyBonusController* bonus = player ? player->DailyBonus.get() : nullptr;
    if (!bonus || !bonus->IsReadyToShow() || !bonus->Slice()) {
        if (onClose)
            onClose();
        return;
    }
    DailyLibrary* library = DailyLibrary::Instance();
    const DailyLibItem* item = library ? library->GetItem(bonus->CurrentLibItem()) : nullptr;
    // A calendar the library no longer has holds no gift: taking its day would give nothing.
    if (!item) {
        if (onClose)
            onClose();
        return;
    }
    const std::int32_t day = bonus->Slice()->currentDayIndex;
    Drops drops;
    // A day outside the calendar leaves the gift empty; the window still opens, with its day
    // number and no cells filled.
    if (day >= 0 && day < static_cast<std::int32_t>(item->days.size()))
        drops = item->days[static_cast<std::size_t>(day)].GetDrops();
    // Kept for the close, where the window is found again by this name to start the gift's flight
    // from it.
    const std::string windowName = bonus->WindowName();
    // A damaged index at the int limit shows as the last day an int holds.
    const std::string dayNumber = std::to_string(Helpers::NVExtension::SumToInt32(day, 1));
    WindowRequest request{windowName, {{"day", dayNumber}}, useQueue};
    request.package = "daily bonus";
    const Locale::DailyBonus& texts = LocaleLibrary::Texts().windows.dailyBonus;
    request.title = LocaleLibrary::Or(texts.title, "Daily bonus");
    // The index counts from 0 and the shown day from 1, so index 4 reads "Day 5: your gift for
    // today".
    request.text = LocaleLibrary::Or(texts.dayTitle, "Day") + " " + dayNumber + ": "
                   + LocaleLibrary::Or(texts.todayTitle, "your gift for today");
    request.icon = ICON_CALENDAR;
    request.okLabel = LocaleLibrary::Or(texts.takeBtn, "Collect");
    request.dress = [drops, ui = _ui](PlaceholderWindow& window) {
        GameWindowManagerShowGift(window.GetGameObject(), drops, ui);
    };
    // OpenNamed does not tell the buttons apart, so any answer takes the day, and so does a window
    // that could not be shown.
    OpenNamed(std::move(request), [this, windowName, drops, onClose = std::move(onClose)] {
        // The day's reward flies from the window's gift to the HUD and the day is taken.
        if (Player* current = Player::Instance(); current && current->DailyBonus && current->DailyBonus->Slice())
            current->PickupDailyBonus(drops, GameWindowManagerGiftPosition(CachedWindow(windowName), WindowsLayer()),
                                      nullptr, true);
        // A player who switched notifications off may be asked to switch them on.
        EnableNotificationsWindow::CheckNotifications(EnableNotificationsWindow::NotesType::DailyBonus, onClose);
    });
}

void GameWindowManager::OpenMysteryCaseStartEventWindow(bool useQueue, std::function<void()> onClose)
{
    // The event's own window follows, asked for before the chain goes on so it comes first.
    OpenIconWindow("MysteryCaseStartEventWindow", "Mystery case", ICON_MYSTERY_CASE, "Open the case for free",
                   useQueue, [this, onClose = std::move(onClose)] {
                       OpenMysteryCaseMainWindow(true, nullptr);
                       if (onClose)
                           onClose();
                   }, "Open");
}

void GameWindowManager::OpenMysteryCaseMainWindow(bool useQueue, std::function<void()> onClose)
{
    WindowRequest request{MYSTERY_CASE_MAIN_WINDOW, {}, useQueue};
    request.title = "Mystery case";
    request.icon = ICON_MYSTERY_CASE;
    request.text = "Pay the bills to open the case";
    request.okLabel = "Bills";
    request.cancelLabel = "Leave";
    // Queued: a window queued meanwhile (the chain's next) shows first, and
    // the back key never reaches this one hidden under it.
    Open(std::move(request), Once([this, onClose = std::move(onClose)](int choice) {
             // The callback goes on to whichever window follows, so the chain waits for that one
             // to close. It is copied, since the answer keeps its own.
             if (choice == CHOICE_OK)
                 OpenMysteryCaseBillsWindow(true, onClose);
             else
                 OpenMysteryCaseQuitWindow(true, onClose);
         }));
}

void GameWindowManager::OpenMysteryCaseBillsWindow(bool useQueue, std::function<void()> onClose)
{
    OpenIconWindow(MYSTERY_CASE_BILLS_WINDOW, "Bills", ICON_MYSTERY_CASE, "Each bill brings the case closer",
                   useQueue, std::move(onClose));
}

void GameWindowManager::OpenMysteryCaseQuitWindow(bool useQueue, std::function<void()> onClose)
{
    OpenIconWindow(MYSTERY_CASE_QUIT_WINDOW, "Leave the case?", ICON_MYSTERY_CASE, "The case waits for you",
                   useQueue, std::move(onClose));
}

void GameWindowManager::OpenWinstreakGardenWindow(bool useQueue, std::function<void()> onClose)
{
    OpenIconWindow("WinstreakGardenWindow", "Win-streak garden", ICON_FLOWER, "Win in a row to grow the garden",
                   useQueue, std::move(onClose));
}

void GameWindowManager::OpenSeasonEventInfoWindow(bool useQueue, std::function<void()> onClose)
{
    OpenCheckedIconWindow("SeasonEventInfoWindow", "Season event", ICON_LEAF, "A new season has begun", useQueue,
                          std::move(onClose));
}

void GameWindowManager::OpenEventShopWindow(bool useQueue, std::function<void()> onClose)
{
    Player* player = Player::Instance();
    const SeasonEventController* season = player ? player->SeasonEvent() : nullptr;
    // Without a season, or with all its decor bought, there is nothing to sell and the chain goes
    // on at once.
    if (!season || season->IsAllDecorsBought()) {
        if (onClose)
            onClose();
        return;
    }
    OpenCheckedIconWindow("EventShopWindow", "Event shop", ICON_SHOP, "Decor for the season", useQueue,
                          std::move(onClose));
}

void GameWindowManager::OpenPaintsWindow(bool useQueue, std::function<void()> onClose)
{
    // The save is stamped with the time of showing and announced before the window opens, as for
    // the stained glass window.
    if (EventsController* events = GameWindowManagerEvents(); events && events->PaintsEvent()->EventSaveItem()) {
        events->PaintsEvent()->EventSaveItem()->lastWindowShowTime = events->CurrentTime();
        events->PaintsEvent()->DispatchInternalDataChanged();
    }
    OpenIconWindow("PaintsWindow", "Paints", ICON_PALETTE, "Collect paints in levels", useQueue, std::move(onClose));
}

void GameWindowManager::OpenRewardedVideoWindow(bool useQueue, std::function<void()> onClose)
{
    const EventsController* events = GameWindowManagerEvents();
    // Not ready means no window, and the chain goes on; without an events controller nothing is
    // ready.
    if (!events || !events->RewardedVideo()->IsReadyToShow()) {
        if (onClose)
            onClose();
        return;
    }
    OpenIconWindow("RewardedVideoWindow", "Videos", ICON_VIDEO, "Watch videos for rewards", useQueue,
                   std::move(onClose));
}

void GameWindowManager::OpenJackpotEventWindow(bool useQueue, std::function<void()> onClose)
{
    OpenIconWindow("JackpotEventWindow", "Jackpot", ICON_TROPHY, "Win levels to fill the jackpot", useQueue,
                   std::move(onClose));
}

// Shows a parcel that has arrived or the time until it does, and reports whether the player took
// it.
void GameWindowManager::OpenPackagePrizeWindow(bool useQueue, std::function<void(bool)> onAnswer)
{
    Player* player = Player::Instance();
    PackagePrizeController* prize = player ? player->PackagePrize.get() : nullptr;
    // Settled once, at the opening, and used again by the answer: a window that showed the wait
    // takes nothing, even if the time runs out while it is up.
    const bool due = prize && prize->IsCooldownDone();
    const Locale::Package& texts = LocaleLibrary::Texts().windows.packagePrize;
    // While the parcel is on its way the body is a heading with the remaining time below it, held
    // at 0 or above; without a controller it reads 0.
    const std::string text
        = due ? LocaleLibrary::Or(texts.description, "A parcel has come for you")
              : LocaleLibrary::Or(texts.timerTitle, "Arrives in") + "\n"
                    + TimeUtil::SecondsToTimeString(std::max(0, prize ? prize->GetTimeToPickUpPrize() : 0));
    const std::string title = LocaleLibrary::Or(texts.title, "A parcel for you");
    // Picked up once it is there; before, the window only shows the wait.
    const std::string okLabel = due ? LocaleLibrary::Or(texts.btnLabel, "Pick up") : std::string("OK");
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    OpenIconWindow("PackagePrizeWindow", title.c_str(), ICON_PARCEL, text, useQueue,
                   [shared, due] {
                       Player* current = Player::Instance();
                       PackagePrizeController* controller = current ? current->PackagePrize.get() : nullptr;
                       // TakeDrop has to report before it returns: its callback writes to this
                       // local, and the next step reads it.
                       bool taken = false;
                       // Before the countdown has run out the window only shows it.
                       if (controller && due)
                           controller->TakeDrop([&taken](bool done) { taken = done; });
                       if (*shared)
                           (*shared)(taken);
                   },
                   okLabel.c_str());
}

} // namespace Norvellan::Game

namespace Norvellan::Game {

namespace {

// A yes-or-no answer as the stand-in's okBtn (true) and cancelBtn (false) actions.
std::pair<std::function<void()>, std::function<void()>> GameWindowManagerBoolAnswers(std::function<void(bool)> answer)
{
    // Both actions point to the same answer, so state kept inside it is one for both.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // Both returned actions are set even when the answer is empty; OpenStandIn therefore sees a
    // cancel action and gives the window its cancel button.
    return {[shared] {
                if (*shared)
                    (*shared)(true);
            },
            [shared] {
                if (*shared)
                    (*shared)(false);
            }};
}

bool GameWindowManagerPurchasingReady()
{
    // Not ready without an application, without a purchasing service or before that service has
    // been initialised.
    const App* app = App::Instance();
    const Core::PurchasingService* purchasing = app ? app->PurchasingService() : nullptr;
    return purchasing && purchasing->IsInitialized();
}

} // namespace

// Opens a placeholder for a window class that is named by text alone. The load map records the
// arguments the window would have been given; they are shown only as far as Show takes its body
// from them.
bool GameWindowManager::OpenStandIn(const std::string& window, const std::string& windowClass,
                                    const std::string& package, std::map<std::string, std::string> load,
                                    bool useQueue, Engine::GameObject* fromObject, bool stays,
                                    std::function<void()> onOk, std::function<void()> onCancel)
{
    WindowRequest request{window, std::move(load), useQueue};
    request.title = windowClass;
    request.package = package;
    request.stays = stays;
    request.fromObject = fromObject;
    // The cancel label is set for a window that has a cancel action and stays at its default
    // otherwise.
    if (onCancel)
        request.cancelLabel = "Cancel";
    // Closed unanswered, a window with a cancel answers it, one without its only action.
    const std::function<void()> unanswered = onCancel ? onCancel : onOk;
    // The unanswered action was copied above, because onOk and onCancel are moved into the answer
    // here.
    return OpenOrAnswerUnanswered(std::move(request),
                                  Once([onOk = std::move(onOk), onCancel = std::move(onCancel)](int choice) {
                                      const auto& click = choice == CHOICE_OK || !onCancel ? onOk : onCancel;
                                      if (click)
                                          click();
                                  }),
                                  unanswered);
}

void GameWindowManager::OpenLivesEnoughWindow(bool useQueue, Engine::GameObject* fromObject)
{
    OpenStandIn("LivesEnoughWindow", "LivesEnoughWindow", MAIN_UI_PACKAGE, {}, useQueue, fromObject, true, {});
}

void GameWindowManager::OpenLivesUnlimitedWindow(bool useQueue, Engine::GameObject* fromObject)
{
    OpenStandIn("LivesUnlimitedWindow", "LivesUnlimitedWindow", MAIN_UI_PACKAGE, {}, useQueue, fromObject, true, {});
}

void GameWindowManager::OpenRoomCompleteWindow(bool useQueue, Engine::GameObject* fromObject)
{
    OpenStandIn("RoomCompleteWindow", "RoomCompleteWindow", MAIN_UI_PACKAGE, {}, useQueue, fromObject, true, {});
}

const QuestLibItem* GameWindowManager::CurrentQuestToPay()
{
    const Player* player = Player::Instance();
    QuestLibrary* library = QuestLibrary::Instance();
    if (!player || !player->Quests || !player->Quests->Slice() || !library)
        return nullptr;
    const QuestLibItem* found = nullptr;
    // The one waiting for its price first, else the first the library knows.
    // The controller's list, not the save's: a saved quest it did not take up
    // (a chapter the library lacks) cannot be paid.
    for (const QuestController::QuestItemPair& pair : player->Quests->CurrentQuests()) {
        const QuestLibItem* quest = library->GetItem(pair.questId);
        if (quest && pair.questDataItem->state == QuestData::QuestState::During)
            return quest;
        if (!found)
            found = quest;
    }
    return found;
}

void GameWindowManager::OpenQuestWindow(std::function<void()> onClose, bool useQueue, Engine::GameObject* fromObject)
{
    if (const QuestLibItem* quest = CurrentQuestToPay(); quest && WindowsLayer() && _ui) {
        WindowRequest request{"QuestWindow", {{"quest", std::to_string(quest->id)}}, useQueue};
        if (auto* window = LoadSystemWindow<QuestPopupWindow>(request, QuestPopupWindow::PREFAB)) {
            window->Load(*quest, std::move(onClose));
            WindowManager::Open(window, useQueue);
            return;
        }
    }
    OpenStandIn("QuestWindow", "QuestWindow", MAIN_UI_PACKAGE, {}, useQueue, fromObject, false, std::move(onClose));
}

void GameWindowManager::OpenNpcSkinsWindow(std::function<void()> onClose, bool useQueue,
                                           Engine::GameObject* fromObject)
{
    OpenStandIn("NpcSkinsWindow", "NpcSkinsWindow", MAIN_UI_PACKAGE, {}, useQueue, fromObject, true,
                std::move(onClose));
    GameWindowManagerLogSkinWindowOpened();
}

void GameWindowManager::OpenThreeBoxesWindow(bool useQueue, Engine::GameObject* fromObject,
                                             std::function<void()> onClose)
{
    OpenStandIn("ThreeBoxesWIndow", "ThreePreciousBoxesWindow", "three boxes event", {}, useQueue, fromObject, true,
                std::move(onClose));
}

RateUsWindow1* GameWindowManager::OpenRateUsWindow1(std::function<void()> onDone, bool useQueue,
                                                   Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsWindow1>(std::move(onDone), useQueue, fromObject, "RateUsWindow1", true);
}

RateUsRewardWindow* GameWindowManager::OpenRateRewardWindow(std::function<void()> onDone, bool useQueue,
                                                            Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsRewardWindow>(std::move(onDone), useQueue, fromObject, "RateUsRewardWindow",
                                                  false);
}

RateUsWindowTHX* GameWindowManager::OpenRateUsThxWindow(std::function<void()> onDone, bool useQueue,
                                                        Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsWindowTHX>(std::move(onDone), useQueue, fromObject, "RateUsWindowTHX", false);
}

RateUsWindowInGameReview* GameWindowManager::OpenInGameReviewWindow(std::function<void()> onDone, bool useQueue,
                                                                    Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsWindowInGameReview>(std::move(onDone), useQueue, fromObject,
                                                        "RateUsWindowInGameReview", false);
}

ToSupportWindow* GameWindowManager::OpenToSupportWindow(std::function<void()> onDone, bool useQueue,
                                                        Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<ToSupportWindow>(std::move(onDone), useQueue, fromObject, "ToSupportWindow", false);
}

RateUsWindow2* GameWindowManager::OpenRateUsWindow2(std::function<void()> onDone, bool useQueue,
                                                   Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsWindow2>(std::move(onDone), useQueue, fromObject, "RateUsWindow2", true);
}

RateUsWindow3* GameWindowManager::OpenRateUsWindow3(std::function<void()> onDone, bool useQueue,
                                                   Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsWindow3>(std::move(onDone), useQueue, fromObject, "RateUsWindow3", true);
}

RateUsWindow4* GameWindowManager::OpenRateUsWindow4(std::function<void()> onDone, bool useQueue,
                                                   Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsWindow4>(std::move(onDone), useQueue, fromObject, "RateUsWindow4", true);
}

RateUsWindow5* GameWindowManager::OpenRateUsWindow5(std::function<void()> onDone, bool useQueue,
                                                   Engine::GameObject* fromObject)
{
    return OpenRateUsWindowOf<RateUsWindow5>(std::move(onDone), useQueue, fromObject, "RateUsWindow5", true);
}

void GameWindowManager::OpenBattlePassOpenStageWindow(int openingStage, const BattlePass& battlePass, bool useQueue,
                                                      Engine::GameObject* fromObject, std::function<void()> onClose,
                                                      const std::string&)
{
    // A pass that is not the regular one, the quest pass included, uses the short pass's template
    // and package.
    const bool regular = battlePass.Type() == BattlePassType::Base;
    OpenStandIn(regular ? "BattlePassOpenStageWindow" : "BattlePassShortOpenStageWindow", "BattlePassOpenStageWindow",
                regular ? "regular battle pass" : "short battle pass",
                {{"openingStage", std::to_string(openingStage)},
                 {"battlePass", std::to_string(static_cast<int>(battlePass.Type()))},
                 {"closeByHiderClick", "true"},
                 {"closeByTriggered", "true"}},
                useQueue, fromObject, true, std::move(onClose));
}

void GameWindowManager::OpenBattlePassStartWindow(bool useQueue, Engine::GameObject* fromObject,
                                                  std::function<void()> onClose)
{
    OpenStandIn("BattlePassStartWindow", "BattlePassStartWindow", "regular battle pass", {}, useQueue, fromObject,
                true, std::move(onClose));
}

void GameWindowManager::OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                       std::function<void()> onClose,
                                                       const std::string& openedFromTag)
{
    OpenStandIn("BattlePassGoldTicketWindow", "BattlePassGoldTicketWindow", "regular battle pass",
                {{"openedFromTag", openedFromTag}}, useQueue, fromObject, true, std::move(onClose));
}

void GameWindowManager::OpenBattlePassGoldTicketWindowNew(bool useQueue, Engine::GameObject* fromObject,
                                                          std::function<void()> onClose,
                                                          const std::string& openedFromTag)
{
    OpenStandIn("BattlePassGoldTicketWindowNew", "BattlePassGoldTicketWindowNew", "regular battle pass",
                {{"openedFromTag", openedFromTag}}, useQueue, fromObject, false, std::move(onClose));
}

void GameWindowManager::OpenBattlePassShortGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                            std::function<void()> onClose,
                                                            const std::string& openedFromTag)
{
    OpenStandIn("BattlePassShortGoldTicketWindowNew", "BattlePassShortGoldTicketWindowNew", "short battle pass",
                {{"openedFromTag", openedFromTag}}, useQueue, fromObject, true, std::move(onClose));
}

void GameWindowManager::OpenBattlePassShortQuestGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                                 std::function<void()> onClose,
                                                                 const std::string& openedFromTag)
{
    OpenStandIn("BattlePassShortQuestGoldTicketWindowNew", "BattlePassShortQuestGoldTicketWindowNew",
                "short-quest battle pass", {{"openedFromTag", openedFromTag}}, useQueue, fromObject, true,
                std::move(onClose));
}

void GameWindowManager::OpenShowroomLivesEnoughWindow(bool useQueue, Engine::GameObject* fromObject)
{
    OpenStandIn("ShowroomLivesEnoughWindow", "ShowroomLivesEnoughWindow", "showroom event", {}, useQueue, fromObject,
                true, {});
}

void GameWindowManager::OpenSnowboardLivesWindow(bool useQueue, Engine::GameObject* fromObject,
                                                 std::function<void(bool)> onClose)
{
    auto [onOk, onCancel] = GameWindowManagerBoolAnswers(std::move(onClose));
    OpenStandIn("SnowboardLivesWindow", "SnowboardLivesWindow", "hardcore event", {}, useQueue, fromObject, true,
                std::move(onOk), std::move(onCancel));
}

void GameWindowManager::OpenNewBoostWindow(const Drops& drop, std::function<void()> onDone, bool useQueue,
                                           Engine::GameObject* fromObject)
{
    // The drop is recorded by its total count, not item by item.
    OpenStandIn("NewBoostWindow", "NewBoostWindow", MAIN_UI_PACKAGE,
                {{"drop", std::to_string(drop.GetAllDropsCount())}}, useQueue, fromObject, false, std::move(onDone));
}

void GameWindowManager::OpenBoostUseWindow(const BoostLibItem& boost, std::function<void(bool)> onDone,
                                           bool useQueue, Engine::GameObject* fromObject)
{
    auto [onOk, onCancel] = GameWindowManagerBoolAnswers(std::move(onDone));
    OpenStandIn("BoostUseWindow", "BoostUseWindow", MAIN_UI_PACKAGE, {{"boost", std::to_string(boost.id)}}, useQueue,
                fromObject, true, std::move(onOk), std::move(onCancel));
}

void GameWindowManager::OpenBoostBuyWindow(const BoostLibItem& boost, IStartLevelWindow* startLevelWindow,
                                           bool useQueue, Engine::GameObject* fromObject,
                                           std::function<void()> callback, const std::string& bankPlaceTag,
                                           bool fromRestartWindow)
{
    // The start window is recorded as present or not; the pointer itself is not kept.
    OpenStandIn("BoostBuyWindow", "BoostBuyWindow", MAIN_UI_PACKAGE,
                {{"boost", std::to_string(boost.id)},
                 {"startLevelWindow", startLevelWindow ? "true" : "false"},
                 {"bankPlaceTag", bankPlaceTag},
                 {"fromRestartWindow", fromRestartWindow ? "true" : "false"}},
                useQueue, fromObject, false, std::move(callback));
}

// Offers more moves for money. The connection is checked before the store, and when either is not
// ready the internet alert shows instead and onBuy is not called.
void GameWindowManager::OpenBuyTurnsWindow(const BankLibItem& bankItem, bool useQueue, Engine::GameObject* fromObject,
                                           std::function<void(const Drops&)> onBuy)
{
    const bool online = Core::InternetChecker::IsConnectionAvailable();
    if (!online || !GameWindowManagerPurchasingReady()) {
        Engine::Log::Warning(online ? "PurchasingService not initialized" : "Internet not available");
        OpenInternetAlertWindow({}, useQueue);
        return;
    }
    // Copied before the window opens, because the bank item is passed by reference and may be gone
    // when the answer comes.
    const Drops drops = bankItem.GetDrops();
    // The empty cancel action at the end is needed: it gives the window its cancel button and
    // makes declining run nothing. Without it OpenStandIn would treat any answer as OK and call
    // onBuy.
    OpenStandIn("BuyTurnsWindow", "BuyTurnsWindow", MAIN_UI_PACKAGE, {{"bankItem", std::to_string(bankItem.id)}},
                useQueue, fromObject, false, [drops, onBuy = std::move(onBuy)] {
                    if (onBuy)
                        onBuy(drops);
                }, [] {});
}

// Opens the bank if the connection and the store are ready. Otherwise an alert shows in its place
// and callBackIfNotOpen runs on the alert's close, while onClose belongs to the bank window
// itself.
void GameWindowManager::OpenBankWindow(bool useQueue, Engine::GameObject* fromObject, const std::string& bankPlaceTag,
                                       const std::string& metaPlaceTag, std::function<void()> callBackIfNotOpen,
                                       bool fromRestartWindow, std::function<void()> onClose)
{
    // The connection is asked first, so a player who is offline is told about that and not about
    // the store.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        OpenInternetAlertWindow(GameWindowManagerOnce(std::move(callBackIfNotOpen)), useQueue);
        return;
    }
    if (!GameWindowManagerPurchasingReady()) {
        // The purchase alert of this place; its close is this opening's only answer.
        OpenIAPAlertWindow("OpenBankWindow", GameWindowManagerOnce(std::move(callBackIfNotOpen)), useQueue);
        return;
    }
    OpenStandIn("BankWindow", "BankWindow", MAIN_UI_PACKAGE,
                {{"bankPlaceTag", bankPlaceTag},
                 {"metaPlaceTag", metaPlaceTag},
                 {"fromRestartWindow", fromRestartWindow ? "true" : "false"}},
                useQueue, fromObject, false, std::move(onClose));
}

void GameWindowManager::OpenThreeCardsWindow(bool, Engine::GameObject*, std::function<void()> onClose,
                                             std::function<void()>)
{
    // No three cards event runs in this build, so it is never ready to show.
    if (onClose)
        onClose();
}

void GameWindowManager::TryShowRustoreNative(std::function<void()> onDone)
{
    if (onDone)
        onDone();
}

void GameWindowManager::OpenVersionAlertWindow(const Server::InitConnectionResponse::InitControlData& control,
                                               const PlayerData& data, bool useQueue,
                                               std::function<void(bool)> callback)
{
    WindowRequest request{VERSION_ALERT_WINDOW, {{"level", std::to_string(data.levels.currentLevelOrder)}}, useQueue};
    // The title comes from the server's answer when it sends one; otherwise the recorded request
    // has none.
    if (control.window && control.window->versionAlert)
        request.texts["title"] = control.window->versionAlert->title;
    request.okLabel = "Confirm";
    request.cancelLabel = "Cancel";
    if (WindowsLayer() && _ui) {
        if (auto* window = LoadSystemWindow<VersionAlertWindow>(request, VersionAlertWindow::PREFAB)) {
            window->Load(control, data, std::move(callback));
            WindowManager::Open(window, useQueue, nullptr, true);
        }
        return;
    }
    Open(std::move(request), Once([callback = std::move(callback)](int choice) {
             if (callback)
                 callback(choice == CHOICE_CONFIRM);
         }));
}

void GameWindowManager::OpenWebInternetAlertWindow(std::function<void()> okClick, bool useQueue)
{
    if (!WindowsLayer() || !_ui) {
        OpenNamed({WEB_INTERNET_ALERT_WINDOW, {}, useQueue}, std::move(okClick));
        return;
    }
    auto* window = LoadSystemWindow<WebInternetAlertWindow>({WEB_INTERNET_ALERT_WINDOW, {}, useQueue},
                                                            WebInternetAlertWindow::PREFAB);
    if (!window)
        return;
    // In the web player the alert stays after its close, and the block is set before it opens, so
    // OnCloseAllWindows leaves the manager's state alone from the start. Elsewhere it is an
    // ordinary alert.
    window->ShowAfterClose = _isWebPlayer;
    if (_isWebPlayer)
        hasBlockedWindow = true;
    window->Load(std::move(okClick));
    WindowManager::Open(window, useQueue, nullptr, true);
}

void GameWindowManager::OpenWebLevelAlertWindow(std::function<void()> okClick, int currentRetryCount, bool useQueue)
{
    WindowRequest request{WEB_LEVEL_ALERT_WINDOW, {{"retries", std::to_string(currentRetryCount)}}, useQueue};
    if (!WindowsLayer() || !_ui) {
        // The click is passed on while the retry count is above 0; at 0 the close runs nothing.
        // The window's own way gets the count and the click together.
        OpenNamed(std::move(request), currentRetryCount > 0 ? std::move(okClick) : nullptr);
        return;
    }
    auto* window = LoadSystemWindow<WebLevelAlertWindow>(request, WebLevelAlertWindow::PREFAB);
    if (!window)
        return;
    window->ShowAfterClose = _isWebPlayer;
    if (_isWebPlayer)
        hasBlockedWindow = true;
    window->Load(std::move(okClick), currentRetryCount);
    WindowManager::Open(window, useQueue, nullptr, true);
}

void GameWindowManager::OpenWebSessionErrorWindow(std::function<void()> okClick, bool useQueue)
{
    if (!WindowsLayer() || !_ui) {
        OpenNamed({WEB_SESSION_ERROR_WINDOW, {}, useQueue}, std::move(okClick));
        return;
    }
    // Staying after OK belongs to this opening's showing of the shared template; the block holds from the
    // request on, so a close-all cannot drop it while it waits its turn.
    if (OpenSystemWindow<AlertWindow>(
            {WEB_SESSION_ERROR_WINDOW, {}, useQueue}, AlertWindow::PREFAB, std::move(okClick),
            [this](AlertWindow& window, std::function<void()> ok) {
                window.ShowAfterClose = _isWebPlayer;
                // The words of the session error are read as the alert loads, with empty ones
                // standing in when no language is loaded.
                const Game::Locale::SessionErrorWindow texts
                    = window.Locale() ? window.Locale()->sessionErrorWindow : Game::Locale::SessionErrorWindow{};
                window.Load(texts.title, &texts.description, texts.okBtn, std::move(ok),
                            _ui->GetSprite(ICON_QUIT, true), false, nullptr, false, false);
            },
            true)
        && _isWebPlayer)
        hasBlockedWindow = true;
}

Window* GameWindowManager::OpenIAPAlertWindow(const std::string& place, std::function<void()> callback, bool useQueue)
{
    WindowRequest request{IAP_ALERT_WINDOW, {{"place", place}}, useQueue};
    if (!WindowsLayer() || !_ui) {
        OpenNamed(std::move(request), std::move(callback));
        return nullptr;
    }
    // The place is copied into the loader, because an alert that waits its turn is loaded after
    // this call has returned.
    return OpenSystemWindow<IAPAlertWindow>(
        std::move(request), IAPAlertWindow::PREFAB, std::move(callback),
        [place](IAPAlertWindow& window, std::function<void()> close) { window.Load(place, std::move(close)); }, true);
}

WebGLAlertWindow* GameWindowManager::OpenWebGLAlertWindow(
    std::function<void(std::function<void(bool)>)> requestCallback, std::function<void()> onDone, bool useQueue)
{
    // The reference outlasts a showing, as the object is kept for reuse, so it is the object's
    // active state that tells whether the alert is up.
    if (WebGLAlertWindow* shown = _webGLAlertWindow.Get(); shown && shown->GetGameObject().ActiveSelf()) {
        Engine::Log::Warning("WebGLAlertWindow is already shown on the screen");
        return nullptr;
    }
    if (!WindowsLayer() || !_ui) {
        OpenNamed({WEBGL_ALERT_WINDOW, {}, useQueue}, std::move(onDone));
        return nullptr;
    }
    auto* window = LoadSystemWindow<WebGLAlertWindow>({WEBGL_ALERT_WINDOW, {}, useQueue}, WebGLAlertWindow::PREFAB);
    if (!window)
        return nullptr;
    // Remembered for the check at the top of the next call.
    _webGLAlertWindow = window;
    window->Load(std::move(onDone), std::move(requestCallback));
    WindowManager::Open(window, useQueue);
    return window;
}

void GameWindowManager::OpenWebGLWaitForResponseWindow(std::function<void()> onDone, bool useQueue)
{
    if (!WindowsLayer() || !_ui) {
        OpenNamed({WEBGL_WAIT_FOR_RESPONSE_WINDOW, {}, useQueue}, std::move(onDone));
        return;
    }
    auto* window = LoadSystemWindow<WebGLWaitForResponseWindow>({WEBGL_WAIT_FOR_RESPONSE_WINDOW, {}, useQueue},
                                                                WebGLWaitForResponseWindow::PREFAB);
    if (!window)
        return;
    window->Load(std::move(onDone));
    WindowManager::Open(window, useQueue, nullptr, true);
}

InAppResultWindow* GameWindowManager::OpenInAppResultWindow(bool useQueue, Engine::GameObject* fromObject)
{
    WindowRequest request{InAppResultWindow::PREFAB, {}, useQueue};
    // The source object is set by name after the braces, which cover the fields up to the queue
    // flag.
    request.fromObject = fromObject;
    return OpenSystemWindow<InAppResultWindow>(std::move(request), InAppResultWindow::PREFAB, {},
                                               [](InAppResultWindow& window, std::function<void()>) { window.Load(); });
}

NoAdsWindow* GameWindowManager::OpenNoAdsWindow(EAdsPlace adsPlace, bool useQueue, Engine::GameObject* fromObject,
                                                std::function<void()> onClose)
{
    WindowRequest request{NoAdsWindow::PREFAB, {{"adsPlace", std::to_string(static_cast<int>(adsPlace))}}, useQueue};
    request.fromObject = fromObject;
    // The ads place goes to the loader and, as a number, into the record.
    return OpenSystemWindow<NoAdsWindow>(
        std::move(request), NoAdsWindow::PREFAB, std::move(onClose),
        [adsPlace](NoAdsWindow& window, std::function<void()> close) { window.Load(std::move(close), adsPlace); },
        true);
}

OstrellaAuthorizationWindow* GameWindowManager::OpenOstrellaAuthorizationWindow(bool useQueue,
                                                                                Engine::GameObject* fromObject,
                                                                                std::function<void()> onClose)
{
    WindowRequest request{OstrellaAuthorizationWindow::PREFAB, {}, useQueue};
    request.fromObject = fromObject;
    return OpenSystemWindow<OstrellaAuthorizationWindow>(
        std::move(request), OstrellaAuthorizationWindow::PREFAB, std::move(onClose),
        [](OstrellaAuthorizationWindow& window, std::function<void()> close) { window.Load(std::move(close)); });
}

void GameWindowManager::OpenMainSettingsWindow(bool useQueue, Engine::GameObject* fromObject)
{
    const Player* player = Player::Instance();
    const bool traffic = player && player->Traffic && player->Traffic->SettingsWindowTrafficAvailable();
    // Two templates serve one window class, chosen by whether the traffic offer is available. Each
    // is cached under its own name, so both objects can exist side by side.
    const char* templateName = traffic ? MainSettingsWindow::PREFAB_WITH_TRAFFIC : MainSettingsWindow::PREFAB;
    WindowRequest request{templateName, {}, useQueue};
    request.title = MainSettingsWindow::PREFAB;
    request.text = "Settings";
    request.fromObject = fromObject;
    // Set by hand, because a window opened through OpenSystemWindow does not pass the list of
    // moving templates that Open consults.
    request.stays = false;
    OpenSystemWindow<MainSettingsWindow>(std::move(request), templateName, {},
                                         [](MainSettingsWindow& window, std::function<void()>) { window.Load(); });
}

void GameWindowManager::OpenAdvancedSettingsWindow(std::function<void()> onDone, bool useQueue,
                                                   Engine::GameObject* fromObject)
{
    WindowRequest request{AdvancedSettingsWindow::PREFAB, {}, useQueue};
    request.text = "More settings";
    request.fromObject = fromObject;
    // The callback reaches the window through the loader's second argument. Without a layer or a
    // package OpenNamed takes it instead.
    OpenSystemWindow<AdvancedSettingsWindow>(std::move(request), AdvancedSettingsWindow::PREFAB, std::move(onDone),
                                             [](AdvancedSettingsWindow& window, std::function<void()> done) {
                                                 window.Load(std::move(done));
                                             });
}

void GameWindowManager::OpenLanguageSettingsWindow(bool useQueue, Engine::GameObject* fromObject)
{
    WindowRequest request{LanguageSettingsWindow::PREFAB, {}, useQueue};
    request.text = "Language";
    request.fromObject = fromObject;
    OpenSystemWindow<LanguageSettingsWindow>(std::move(request), LanguageSettingsWindow::PREFAB, {},
                                             [](LanguageSettingsWindow& window, std::function<void()>) { window.Load(); });
}

void GameWindowManager::OpenAvatarWindow(bool useQueue, Engine::GameObject* fromObject)
{
    WindowRequest request{AvatarWindow::PREFAB, {}, useQueue};
    request.text = "Avatar";
    request.fromObject = fromObject;
    OpenSystemWindow<AvatarWindow>(std::move(request), AvatarWindow::PREFAB, {},
                                   [](AvatarWindow& window, std::function<void()>) { window.Load(); });
}

void GameWindowManager::OpenDeleteAccountWindow(bool useQueue)
{
    WindowRequest request{DeleteAccountWindow::PREFAB, {}, useQueue};
    request.text = "Delete account";
    OpenSystemWindow<DeleteAccountWindow>(std::move(request), DeleteAccountWindow::PREFAB, {},
                                          [](DeleteAccountWindow& window, std::function<void()>) { window.Load(); });
}

void GameWindowManager::OpenMapWindow(Core::IAssetFactory* factory, std::function<void()> onClose, bool useQueue,
                                      Engine::GameObject* fromObject)
{
    // The factory is recorded by its name, and an empty name stands for none.
    OpenStandIn("MapWindow", "MapWindow", MAIN_UI_PACKAGE, {{"assetFactory", factory ? factory->Name() : ""}},
                useQueue, fromObject, true, std::move(onClose));
    GameWindowManagerLogSkinWindowOpened();
}

void GameWindowManager::OpenLastQuestWindow(std::function<void()> callback, bool useQueue,
                                            Engine::GameObject* fromObject)
{
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Copied out of the library, with empty words when no language is loaded, so the request can
    // be built in both cases.
    const Game::Locale::LastQuest texts
        = library && library->Locale() ? library->Locale()->windows.lastQuest : Game::Locale::LastQuest{};
    // The template is the last-level window's, filled with the quest's words; whichever of the two
    // is asked for second waits until the first has closed.
    WindowRequest request{LAST_LEVEL_WINDOW, {{"title", texts.title}, {"subtitle", texts.subtitle}}, useQueue};
    request.title = texts.title;
    request.text = texts.subtitle;
    if (!texts.okBtn.empty())
        request.okLabel = texts.okBtn;
    request.icon = ICON_STAR;
    request.fromObject = fromObject;
    OpenNamed(std::move(request), std::move(callback));
}

// T is the window class that goes on the template, and load fills it with this opening's content
// and close action. Without a layer or a package the request goes to OpenNamed. With inTurn an
// opening that finds the window in use waits for its close; without it the window is loaded again
// at once, even while it shows.
template <typename T, typename Load>
T* GameWindowManager::OpenSystemWindow(WindowRequest request, const char* templateName, std::function<void()> onClose,
                                       Load load, bool inTurn)
{
    if (!WindowsLayer() || !_ui) {
        OpenNamed(std::move(request), std::move(onClose));
        return nullptr;
    }
    // Logged and recorded in here, at the moment of asking, so an opening that has to wait is in
    // the record before it shows.
    T* window = LoadSystemWindow<T>(request, templateName);
    if (!window)
        return nullptr;
    // The line is keyed by template name, so different alerts that share a template wait for one
    // another.
    if (inTurn && GameWindowManagerInUse(*this, *window)) {
        // Loading it now would take over the showing one's content and
        // close action: this opening waits for it to close.
        OpenWhenClosed(templateName, *window,
                       [this, request, onClose = std::move(onClose), load](BaseWindow& closed) mutable {
                           // The window that closed is of type T when it came from this template;
                           // the cast turns the base reference back into it.
                           if (auto* next = dynamic_cast<T*>(&closed)) {
                               load(*next, std::move(onClose));
                               WindowManager::Open(next, request.useQueue, request.fromObject, request.stays);
                           }
                       });
        // Returned for a parked opening too, so a window that is not null does not mean that this
        // opening is on screen yet.
        return window;
    }
    // Loaded before it is opened, so the window has its content when it starts to show.
    load(*window, std::move(onClose));
    WindowManager::Open(window, request.useQueue, request.fromObject, request.stays);
    return window;
}

template <typename T>
T* GameWindowManager::OpenRateUsWindowOf(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject,
                                         const char* standInClass, bool cancelOnStandIn)
{
    if (WindowsLayer() && _ui) {
        WindowRequest request{T::PREFAB, {}, useQueue};
        request.fromObject = fromObject;
        if (T* window = LoadSystemWindow<T>(request, T::PREFAB)) {
            window->Load(std::move(onDone));
            WindowManager::Open(window, useQueue, fromObject, false);
            return window;
        }
    }
    // No layer or no template: the stand-in, so the chain still goes on.
    OpenStandIn(T::PREFAB, standInClass, MAIN_UI_PACKAGE, {}, useQueue, fromObject, false,
                cancelOnStandIn ? GameWindowManagerRateUsCancel(std::move(onDone)) : std::move(onDone));
    return nullptr;
}

// Finds the T on its cached template or sets one up there, and leaves filling and opening it to
// the caller. The request is logged and recorded before the load, so an attempt that fails is in
// the record too.
template <typename T>
T* GameWindowManager::LoadSystemWindow(const WindowRequest& request, const char* templateName)
{
    Core::Debug::Log("GameWindowManager: open " + request.window);
    Engine::Log::Info("the window " + request.window + " opens as " + templateName);
    RecordOpened(request);
    Engine::GameObject* object = LoadUiWindow(templateName);
    if (!object)
        return nullptr;
    // An object from an earlier opening already carries its T, so the component and its transition
    // are added once.
    T* window = object->GetComponent<T>();
    if (!window) {
        // Parts wake when the manager first switches the window on.
        object->SetActive(false);
        window = object->AddComponent<T>();
        GameWindowManagerAnimate(*object, *window);
    }
    return window;
}

} // namespace Norvellan::Game

namespace Norvellan::Game {

namespace {

GameWindowManager::WindowRequest GameWindowManagerSystemRequest(const char* window, bool useQueue,
                                                                Engine::GameObject* fromObject)
{
    GameWindowManager::WindowRequest request{window, {}, useQueue};
    request.fromObject = fromObject;
    return request;
}

} // namespace

void GameWindowManager::OpenAskIDFAWindow(const RewardLibItem* acceptRewardLibItem,
                                          const RewardLibItem* refuseRewardLibItem, bool useQueue,
                                          Engine::GameObject* fromObject, std::function<void()> onClose)
{
    // The two reward items are captured as pointers, so they have to stay alive until the window
    // has loaded.
    OpenSystemWindow<AskIDFAWindow>(GameWindowManagerSystemRequest(AskIDFAWindow::PREFAB, useQueue, fromObject),
                                    AskIDFAWindow::PREFAB, std::move(onClose),
                                    [acceptRewardLibItem, refuseRewardLibItem](AskIDFAWindow& window,
                                                                               std::function<void()> close) {
                                        window.Load(acceptRewardLibItem, refuseRewardLibItem, std::move(close));
                                    });
}

void GameWindowManager::OpenAskIDFANoRewardWindow(bool useQueue, Engine::GameObject* fromObject,
                                                  std::function<void()> onClose)
{
    OpenSystemWindow<AskIDFANoRewardWindow>(
        GameWindowManagerSystemRequest(AskIDFANoRewardWindow::PREFAB, useQueue, fromObject),
        AskIDFANoRewardWindow::PREFAB, std::move(onClose),
        [](AskIDFANoRewardWindow& window, std::function<void()> close) { window.Load(std::move(close)); });
}

void GameWindowManager::OpenEnableNotificationsWindow(std::int32_t notesType, bool useQueue,
                                                      Engine::GameObject* fromObject, std::function<void()> onClose)
{
    WindowRequest request = GameWindowManagerSystemRequest(EnableNotificationsWindow::PREFAB, useQueue, fromObject);
    // The kind of notification is recorded as its number, which the load below turns back into the
    // enum.
    request.texts = {{"notesType", std::to_string(notesType)}};
    if (!WindowsLayer() || !_ui) {
        OpenNamed(std::move(request), std::move(onClose));
        return;
    }
    auto* window = LoadSystemWindow<EnableNotificationsWindow>(request, EnableNotificationsWindow::PREFAB);
    if (!window) {
        // No window will close, so the caller's step goes on at once.
        if (onClose)
            onClose();
        return;
    }
    // Opened first, then loaded: the load of this opening sets what it shows.
    WindowManager::Open(window, useQueue, fromObject, request.stays);
    window->Load(static_cast<EnableNotificationsWindow::NotesType>(notesType), std::move(onClose));
}

void GameWindowManager::OpenPrivacyPolicyWindow(bool useQueue, Engine::GameObject* fromObject,
                                                std::function<void()> onClose, std::function<void()> onAcceptBtn)
{
    // The accept action goes to the window beside the close action, so accepting and closing can
    // lead to different steps.
    OpenSystemWindow<PrivacyPolicyWindow>(
        GameWindowManagerSystemRequest(PrivacyPolicyWindow::PREFAB, useQueue, fromObject), PrivacyPolicyWindow::PREFAB,
        std::move(onClose), [onAcceptBtn = std::move(onAcceptBtn)](PrivacyPolicyWindow& window, std::function<void()> close) {
            window.Load(false, std::move(close), onAcceptBtn);
        });
}

void GameWindowManager::OpenPrivacyPolicyAlertWindow(std::function<void()> okClick, bool useQueue)
{
    WindowRequest request{"PrivacyPolicyAlertWindow", {}, useQueue};
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // The alert takes its words from the quest window's notice that something is not available;
    // without a language they are empty.
    const Game::Locale::NotAvailable texts = library && library->Locale()
                                                 ? library->Locale()->windows.quest.travel.notAvailable
                                                 : Game::Locale::NotAvailable{};
    // Closing the alert returns to the privacy policy, until it is accepted.
    auto reopen = [this, okClick = std::move(okClick)] { OpenPrivacyPolicyWindow(true, nullptr, {}, okClick); };
    if (WindowsLayer() && _ui) {
        OpenSystemWindow<AlertWindow>(
            std::move(request), AlertWindow::PREFAB, std::move(reopen),
            [this, texts](AlertWindow& window, std::function<void()> close) {
                // The OK action stays empty and the return to the policy goes in as the close
                // action, so the alert leads back there through its close.
                window.Load(texts.title, &texts.description, texts.cancel, {},
                            _ui->GetSprite("ui-windows-privacy", true), true, std::move(close), true, false);
            },
            true);
        return;
    }
    request.title = texts.title;
    request.text = texts.description;
    OpenNamed(std::move(request), std::move(reopen));
}

void GameWindowManager::OpenSignInAppleWindow(std::function<void(ESocialService)> onDone,
                                              std::function<void()> closeClick, bool useQueue,
                                              Engine::GameObject* fromObject)
{
    OpenSystemWindow<SignInAppleWindow>(
        GameWindowManagerSystemRequest(SignInAppleWindow::PREFAB, useQueue, fromObject), SignInAppleWindow::PREFAB,
        std::move(closeClick), [onDone = std::move(onDone)](SignInAppleWindow& window, std::function<void()> close) {
            // Passed by copy, because the loader keeps its own; the chosen social service comes
            // back through it, while the close action is separate.
            window.Load(onDone, std::move(close));
        });
}

void GameWindowManager::OpenReferalWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()>)
{
    OpenSystemWindow<ReferalWindow>(GameWindowManagerSystemRequest(ReferalWindow::PREFAB, useQueue, fromObject),
                                    ReferalWindow::PREFAB, {},
                                    [](ReferalWindow& window, std::function<void()>) { window.Load(); });
}

void GameWindowManager::OpenFbSubscriptionWindow(bool useQueue, Engine::GameObject* fromObject)
{
    // There is no callback to pass: the window itself starts the sign-in on OK.
    OpenSystemWindow<FbSubscriptionWindow>(
        GameWindowManagerSystemRequest(FbSubscriptionWindow::PREFAB, useQueue, fromObject),
        FbSubscriptionWindow::PREFAB, {}, [](FbSubscriptionWindow& window, std::function<void()>) { window.Load(); });
}

void GameWindowManager::OpenFbSubscriptionSuccessWindow(bool showCurrencyPanel, std::function<void()> callback,
                                                        bool useQueue, Engine::GameObject* fromObject)
{
    OpenSystemWindow<FbSubscriptionSuccessWindow>(
        GameWindowManagerSystemRequest(FbSubscriptionSuccessWindow::PREFAB, useQueue, fromObject),
        FbSubscriptionSuccessWindow::PREFAB, std::move(callback),
        [showCurrencyPanel](FbSubscriptionSuccessWindow& window, std::function<void()> close) {
            // The window runs this callback at the end of its Close, after the reward has been
            // granted.
            window.Load(showCurrencyPanel, std::move(close));
        });
}

void GameWindowManager::OpenFbSubscriptionErrorWindow(std::function<void()> callback, bool useQueue,
                                                      Engine::GameObject* fromObject)
{
    // The window keeps the callback from its Load until its Close, so the caller goes on after the
    // player has dismissed the notice.
    OpenSystemWindow<FbSubscriptionErrorWindow>(
        GameWindowManagerSystemRequest(FbSubscriptionErrorWindow::PREFAB, useQueue, fromObject),
        FbSubscriptionErrorWindow::PREFAB, std::move(callback),
        [](FbSubscriptionErrorWindow& window, std::function<void()> close) { window.Load(std::move(close)); });
}

void GameWindowManager::OpenMailWindow(std::function<void()> onClose, bool useQueue, Engine::GameObject* fromObject)
{
    // The close callback goes to the window through its loader; where no layer or package exists,
    // OpenNamed takes the request and the callback.
    OpenSystemWindow<MailWindow>(GameWindowManagerSystemRequest(MailWindow::PREFAB, useQueue, fromObject),
                                 MailWindow::PREFAB, std::move(onClose),
                                 [](MailWindow& window, std::function<void()> close) { window.Load(std::move(close)); });
}

} // namespace Norvellan::Game
