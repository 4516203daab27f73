#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Data/SpecialOfferData.h"
#include "Game/Server/Responses/InitConnectionResponse.h"
#include "Game/Social/Services/SocialService.h"
#include "Game/Windows/WindowManager.h"
#include "Core/EventSubscription.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine
namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class BankLibItem;
class BattlePass;
class BoostLibItem;
class Drops;
class IStartLevelWindow;
class InAppResultWindow;
class NoAdsWindow;
class OstrellaAuthorizationWindow;
class OutOfTurnsWindow;
class RewardLibItem;
class StartLevelWindow;
class LevelLibItem;
class QuestLibItem;
class Match3Scene;
class PlaceholderWindow;
class PlayerData;
class RateUsRewardWindow;
class RateUsWindow1;
class RateUsWindow2;
class RateUsWindow3;
class RateUsWindow4;
class RateUsWindow5;
class RateUsWindowInGameReview;
class RateUsWindowTHX;
class ToSupportWindow;
class TrafficWindow;
class WebGLAlertWindow;
class Window;
enum class EAdsPlace : std::int32_t;

namespace Server {
struct ResponseGame;
}

// The game's window openers. Each records what it was asked to show. Given a
// windows layer and the UI package, it opens a placeholder window there whose
// buttons answer (one instance a window name, parked and reopened); without a
// layer it hands the request to the responder, which answers with the button
// the player chose, now or later (scripted in tests), and without a responder
// nothing answers. One at a time (Instance).
class GameWindowManager : public WindowManager {
public:
    static constexpr const char* APP_VERSION_ERROR_WINDOW = "AppVersionErrorWindow";
    static constexpr const char* SESSION_ERROR_WINDOW = "SessionErrorWindow";
    static constexpr const char* INTERNET_ALERT_WINDOW = "InternetAlertWindow";
    static constexpr const char* VERSION_CONTROL_WINDOW = "VersionControlWindow";
    static constexpr const char* VERSION_ALERT_WINDOW = "VersionAlertWindow";
    static constexpr const char* IAP_ALERT_WINDOW = "IAPAlertWindow";
    static constexpr const char* WEBGL_ALERT_WINDOW = "WebGLAlertWindow";
    static constexpr const char* WEBGL_WAIT_FOR_RESPONSE_WINDOW = "WebGLWaitForResponseWindow";
    static constexpr const char* WEB_INTERNET_ALERT_WINDOW = "WebInternetAlertWindow";
    static constexpr const char* WEB_LEVEL_ALERT_WINDOW = "WebLevelAlertWindow";
    static constexpr const char* WEB_SESSION_ERROR_WINDOW = "WebSessionErrorWindow";
    static constexpr const char* CONFIRM_WINDOW = "ConfirmWindow";
    static constexpr const char* RESTART_LEVEL_WINDOW = "RestartLevelWindow";
    static constexpr const char* LEVEL_QUIT_WINDOW = "LevelQuitWindow";
    static constexpr const char* QUIT_WINDOW = "QuitWindow";
    static constexpr const char* ADMIN_DROP_WINDOW = "RestorePurchaseWindow";
    static constexpr const char* SHOWROOM_LIVES_BUY_FOR_ADS_WINDOW = "ShowroomLivesBuyForAdsWindow";
    static constexpr const char* SHOWROOM_LIVES_BUY_WINDOW = "ShowroomLivesBuyWindow";
    static constexpr const char* START_LEVEL_WINDOW = "StartLevelWindow";
    static constexpr const char* LAST_LEVEL_WINDOW = "LastLevelWindow";
    static constexpr const char* LIVES_BUY_WINDOW = "LivesBuyWindow";
    static constexpr const char* BOOSTS_BUY_WINDOW = "BoostsBuyWindow";
    static constexpr const char* BUNDLES_DOWNLOAD_WINDOW = "BundlesDownloadWindow";
    static constexpr const char* FATAL_ERROR_WINDOW = "FatalErrorWindow";
    static constexpr const char* DISK_FULL_ALERT_WINDOW = "DiskFullAlertWindow";
    static constexpr const char* MYSTERY_CASE_MAIN_WINDOW = "MysteryCaseMainWindow";
    static constexpr const char* MYSTERY_CASE_BILLS_WINDOW = "MysteryCaseBillsWindow";
    static constexpr const char* MYSTERY_CASE_QUIT_WINDOW = "MysteryCaseQuitWindow";
    // The sprite of the dim behind the windows.
    static constexpr const char* HIDER_SPRITE = "ui-hider";

    // Answers of the version-control window.
    static constexpr int CHOICE_SERVER_COPY = 0;
    static constexpr int CHOICE_LOCAL_COPY = 1;
    // Answer of a window with one button.
    static constexpr int CHOICE_OK = 1;
    // Answers of the confirm window.
    static constexpr int CHOICE_CANCEL = 0;
    static constexpr int CHOICE_CONFIRM = 1;

    // The package of every window whose own package is not built yet.
    static constexpr const char* MAIN_UI_PACKAGE = "ui/main";

    struct WindowRequest {
        std::string window;
        std::map<std::string, std::string> texts;
        bool useQueue = false;
        // Buttons in swapped layout.
        bool isSwap = false;
        // The shown window's text and button labels; no cancel label, one button.
        std::string text = {};
        std::string okLabel = "OK";
        std::string cancelLabel = {};
        // The shown title (the window's name when empty) and the UI package's
        // sprite over the frame (none when empty).
        std::string title = {};
        std::string icon = {};
        // Where the icon comes from when not the UI package (an event's own art).
        std::shared_ptr<Core::IAssetFactory> iconPackage = {};
        // The content package the template belongs to, and whether the window
        // keeps its world position when it moves to the windows layer.
        std::string package = MAIN_UI_PACKAGE;
        bool stays = true;
        Engine::GameObject* fromObject = nullptr;
        // The opener's own touches to the template (a gift's cells, an
        // offer's parts), made as the window takes this request's words.
        std::function<void(PlaceholderWindow& window)> dress = {};
    };
    using Answer = std::function<void(int choice)>;
    using Responder = std::function<void(const WindowRequest& request, Answer answer)>;

    // Becomes the manager. Throws std::logic_error while another lives.
    GameWindowManager();
    // The icons of the location's windows.
    static constexpr const char* ICON_GIFT = "ui-icon-gift";
    // The double keys start window and its picture in the event's UI package.
    static constexpr const char* DOUBLE_KEYS_START_WINDOW = "DoubleKeysStartWindow";
    static constexpr const char* DOUBLE_KEYS_START_ART = "ui-dk-start";
    static constexpr const char* ICON_CALENDAR = "ui-icon-calendar";
    static constexpr const char* ICON_COUPON = "ui-icon-coupon";
    static constexpr const char* ICON_STAINED_GLASS = "ui-icon-stained-glass";
    static constexpr const char* ICON_PALETTE = "ui-icon-palette";
    static constexpr const char* ICON_MYSTERY_CASE = "ui-icon-mystery-case";
    static constexpr const char* ICON_TROPHY = "ui-icon-trophy";
    static constexpr const char* ICON_FLOWER = "ui-icon-flower";
    static constexpr const char* ICON_LEAF = "ui-icon-leaf";
    static constexpr const char* ICON_SHOP = "ui-icon-shop";
    static constexpr const char* ICON_PARCEL = "ui-icon-parcel";
    static constexpr const char* ICON_VIDEO = "ui-icon-video";
    static constexpr const char* ICON_STAR = "ui-icon-star";
    static constexpr const char* ICON_KEY = "ui-icon-key";
    static constexpr const char* ICON_LIFE = "ui-icon-life";
    static constexpr const char* ICON_PLAY = "ui-icon-play";
    // The pictures the openers give the shared alert and question templates
    // (the connection and purchase alerts carry theirs in their own templates).
    static constexpr const char* ICON_QUIT = "ui-windows-quit";
    static constexpr const char* ICON_VERSION = "ui-windows-version";

    // Windows from ui's placeholder prefab on windowsLayer; both outlive this.
    GameWindowManager(Engine::Transform* windowsLayer, Core::IAssetFactory* ui);
    ~GameWindowManager() override;
    GameWindowManager(const GameWindowManager&) = delete;
    GameWindowManager& operator=(const GameWindowManager&) = delete;

    static GameWindowManager* Instance();

    void SetResponder(Responder responder) { _responder = std::move(responder); }
    // The windows asked for, in order: the newest OPENED_LIMIT at most, as a
    // session opens windows for as long as it is played.
    static constexpr std::size_t OPENED_LIMIT = 1024;
    const std::vector<WindowRequest>& Opened() const { return _opened; }

    void OpenAppVersionErrorWindow(const std::string& title, const std::string& description, const std::string& okBtn,
                                   std::function<void()> okClick, bool useQueue);
    void OpenSessionErrorWindow(std::function<void()> okClick, bool useQueue);
    // The server's fatal error: texts "code", "title" and "description"; okClick (may be empty) on its button.
    void OpenFatalErrorWindow(int errorCode, std::function<void()> okClick, bool useQueue, bool isLibraryError,
                              const std::string& title, const std::string& description);
    // No room left on the device: texts "title", "description" and "okBtn".
    void OpenDiskFullAlert(const std::string& title, const std::string& description, const std::string& okBtn,
                           std::function<void()> okClick, bool useQueue);
    // callback runs once the window has closed.
    void OpenInternetAlertWindow(std::function<void()> callback, bool useQueue);
    // callback(true) for the local copy, callback(false) for the server copy.
    void OpenVersionControlWindow(const Server::InitConnectionResponse::InitControlData& control,
                                  const PlayerData& local, const Server::ResponseGame& remote,
                                  std::function<void(bool)> callback);
    // The web build's alerts: with SetWebPlayer they stay after their button
    // (ShowAfterClose) and block close-all (hasBlockedWindow) until back online;
    // elsewhere they are plain alerts. okClick once the alert has closed.
    void SetWebPlayer(bool isWebPlayer) { _isWebPlayer = isWebPlayer; }
    void OpenWebInternetAlertWindow(std::function<void()> okClick, bool useQueue);
    // okClick (the level fetched again) only while retries are left.
    void OpenWebLevelAlertWindow(std::function<void()> okClick, int currentRetryCount, bool useQueue);
    void OpenWebSessionErrorWindow(std::function<void()> okClick, bool useQueue);
    // The web build's save-data alert; while the last one opened is on screen
    // a new request only logs and opens none. onDone once it has closed.
    WebGLAlertWindow* OpenWebGLAlertWindow(std::function<void(std::function<void(bool)>)> requestCallback,
                                           std::function<void()> onDone, bool useQueue);
    void OpenWebGLWaitForResponseWindow(std::function<void()> onDone, bool useQueue);
    // Purchases are not ready ("IAPAlertWindow"): callback runs on OK before it
    // closes. The window (for its closed event); none without a windows layer.
    Window* OpenIAPAlertWindow(const std::string& place, std::function<void()> callback, bool useQueue);
    // The confirmation of a save choice: callback(true) once an accepted word is typed and confirmed.
    void OpenVersionAlertWindow(const Server::InitConnectionResponse::InitControlData& control, const PlayerData& data,
                                bool useQueue, std::function<void(bool)> callback);

    // A purchase ended cancelled. The window; none without a windows layer.
    InAppResultWindow* OpenInAppResultWindow(bool useQueue, Engine::GameObject* fromObject);
    // No advert to show at adsPlace; onClose once it has closed.
    NoAdsWindow* OpenNoAdsWindow(EAdsPlace adsPlace, bool useQueue, Engine::GameObject* fromObject,
                                 std::function<void()> onClose);
    // The account platform's sign-in prompt; onClose once it has been closed.
    OstrellaAuthorizationWindow* OpenOstrellaAuthorizationWindow(bool useQueue, Engine::GameObject* fromObject,
                                                                 std::function<void()> onClose);
    // "MainSettingsWindowWithTraffic" while the traffic offer shows in the
    // settings, else "MainSettingsWindow": one cached window each.
    void OpenMainSettingsWindow(bool useQueue, Engine::GameObject* fromObject);
    // Notifications and sign-out; onDone once it has closed.
    void OpenAdvancedSettingsWindow(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    void OpenLanguageSettingsWindow(bool useQueue, Engine::GameObject* fromObject);
    void OpenAvatarWindow(bool useQueue, Engine::GameObject* fromObject);
    void OpenDeleteAccountWindow(bool useQueue);
    // The package the system windows are made from.
    Core::IAssetFactory* UiFactory() const { return _ui; }
    // The map of the package factory; its opening is logged ("OPEN_WINDOW_META").
    void OpenMapWindow(Core::IAssetFactory* factory, std::function<void()> onClose, bool useQueue,
                       Engine::GameObject* fromObject);
    // Every quest is done: the last-level window with the lastQuest texts; callback once closed.
    void OpenLastQuestWindow(std::function<void()> callback, bool useQueue, Engine::GameObject* fromObject);

    // The confirm window: texts "title", "description", "confirmBtn" and "cancelBtn".
    void OpenConfirmWindow(const std::string& title, const std::string& description, const std::string& confirmBtn,
                           const std::string& cancelBtn, std::function<void()> confirmClick,
                           std::function<void()> cancelClick, bool useQueue, bool isSwap);
    // The confirm window asking for an update of the application.
    void OpenLibraryUpdateWindow(const std::string& title, const std::string& description, const std::string& okBtn,
                                 const std::string& cancelBtn, std::function<void()> cancelClick,
                                 std::function<void()> confirmClick, bool useQueue, bool isSwap);
    // The level's restart window: okBtn restarts, cancelBtn leaves.
    void OpenRestartLevelWindow(const std::string& text, std::function<void()> restartClick,
                                std::function<void()> leaveClick, bool useQueue);

    // The level's quit question: "Quit" runs the level quit action, "Play on" (and the back key) stays.
    void OpenLevelQuitWindow(bool useQueue);
    // Its round has ended: a quit window open, opening or waiting in the queue closes unanswered.
    void CloseLevelQuitWindow();
    // What the level quit window's "Quit" does when a shell plays the level its own way;
    // without one the running round gets the exit action and ends as given up.
    std::function<void()> levelQuitAction;
    // The application's quit question: confirm quits, cancel (and the back key) stays.
    void OpenQuitWindow(std::function<void()> cancelClick, std::function<void()> confirmClick, bool useQueue);
    // A reward the server granted, already credited under transactionId;
    // callback once the window has closed.
    void OpenAdminDropWindow(const std::string& title, const std::string& text, const std::vector<DropData>& drop,
                             int transactionId, std::function<void()> callback, bool useQueue);
    // The offer when a level runs out of turns ("OutOfTurnsWindow", text
    // "failCount"): okBtn continues with five more moves, cancelBtn gives
    // up. One at a time: a new one replaces the last. source is unused.
    OutOfTurnsWindow* OpenOutOfTurnsWindow(int failCount,
                                           std::function<void(std::optional<std::vector<int>>)> onDecisionDone,
                                           bool useQueue, const void* source);
    OutOfTurnsWindow* CurrentOutOfTurnsWindow() const { return _outOfTurnsWindow.get(); }

    // The showroom's lives, for an advert or bought; onComplete once closed.
    void OpenShowroomLivesBuyForAdsWindow(std::function<void()> onComplete, bool useQueue);
    void OpenShowroomLivesBuyWindow(std::function<void()> onComplete, bool useQueue);
    // The start of a level (the player's current one when none); never
    // queued. With a windows layer it is the UI package's start-level window
    // with the goals the level file lists; its Play raises StartLevelWindow::OnLevelStart.
    // onClose (may be empty) once it has closed, after Play too. While the
    // window is in use an opening shows nothing and its onClose runs as that one closes.
    void OpenStartLevelWindow(const LevelLibItem* level, std::function<void()> onClose, bool debugMode,
                              std::shared_ptr<const Match3Core::BaseReplay> replay = nullptr,
                              const std::vector<Match3::GoalLevelMech::Goal>& goals = {});
    // The start-level window of the last opening; none before it or once destroyed.
    StartLevelWindow* CurrentStartLevelWindow() const;
    // Every level of the map is played: text "subtitle"; callback once closed.
    void OpenLastLevelWindow(std::function<void()> callback, bool useQueue, const std::string& subtitle);
    // No lives left: the lives to buy; onComplete once closed.
    void OpenLivesBuyWindow(std::function<void()> onComplete, bool useQueue);
    // None of the boost left: the boost to buy (texts "boostId" and "place");
    // onComplete once closed.
    void OpenBoostsBuyWindow(int boostId, const std::string& place, std::function<void()> onComplete);
    // Content is still downloading.
    void OpenBundlesDownloadWindow(bool useQueue);

    // The windows of the location's chain; each onClose (may be empty) runs
    // once the window has closed, or at once where it says it does not open.
    // A store purchase cut off earlier: the bank item's drops, credited when
    // the window closes (onCredited runs then), then callback once the goods
    // have been shown.
    void OpenRestorePurchaseWindow(const BankLibItem& bankLibItem, std::function<void()> callback, bool useQueue,
                                   const std::string& placeTag, std::function<void()> onCredited = nullptr);
    // Marks the event's start window shown.
    void OpenLuckyCouponStartWindow(bool useQueue, std::function<void()> onClose);
    void OpenDoubleKeysStartWindow(bool useQueue, std::function<void()> onClose);
    void ShowStainedGlassFinishWindow(bool useQueue, std::function<void()> onClose);
    void OpenStainedGlassCompleteWindow(bool useQueue, std::function<void()> onClose);
    // Records the window's time in the event's save item.
    void OpenStainedGlassEventInfoWindow(bool useQueue, std::function<void()> onClose);
    void OpenTraffictWindow(bool useQueue, std::function<void()> onClose);
    // The rate-us window the rate-us controller names ("stars",
    // "starsAndDrops", "thumbsUp", "starless" also set the location's shown
    // flag, "giftBefore" does not); "native" and an unknown name open none
    // and onDone runs at once, as it does with no name.
    void OpenRateUsWindowByType(std::function<void()> onDone);
    void OpenLivesBuyForAdsWindow(std::function<void()> onComplete, bool useQueue);
    // "RewardLetterWindow" for "email", "RewardLetterWithBoxWindow" for
    // "letterWithBox", "RewardGroupWindow" for "group"; the reward's drops are
    // credited when it closes. Any other type opens none.
    void OpenRewardWindow(const RewardLibItem& reward, bool useQueue, std::function<void()> onClose);
    // The daily bonus controller's current day; its drops are credited and
    // the day moves on when it closes. Opens none unless the bonus is ready.
    void OpenDailyBonusWindow(bool useQueue, std::function<void()> onClose);
    // Its "Open" leads on to the event's main window, whose buttons open the
    // bills ("Bills") or the quit window ("Leave"); the main window's onClose
    // runs once that one has closed.
    void OpenMysteryCaseStartEventWindow(bool useQueue, std::function<void()> onClose);
    void OpenMysteryCaseMainWindow(bool useQueue, std::function<void()> onClose);
    void OpenMysteryCaseBillsWindow(bool useQueue, std::function<void()> onClose);
    void OpenMysteryCaseQuitWindow(bool useQueue, std::function<void()> onClose);
    void OpenWinstreakGardenWindow(bool useQueue, std::function<void()> onClose);
    void OpenSeasonEventInfoWindow(bool useQueue, std::function<void()> onClose);
    // Opens none once every season decor is bought.
    void OpenEventShopWindow(bool useQueue, std::function<void()> onClose);
    // Records the window's time in the event's save item.
    void OpenPaintsWindow(bool useQueue, std::function<void()> onClose);
    // Opens none unless the rewarded video event is ready to show.
    void OpenRewardedVideoWindow(bool useQueue, std::function<void()> onClose);
    void OpenJackpotEventWindow(bool useQueue, std::function<void()> onClose);
    // Its pick-up takes the package prize; onAnswer(true) once taken, false
    // when closed without it.
    void OpenPackagePrizeWindow(bool useQueue, std::function<void(bool)> onAnswer);

    // The special offers' windows; onClose (may be empty) once closed.
    void OpenFirstPaySpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenDoggyBankIntervalWindow(bool useQueue, std::function<void()> onClose);
    void OpenWithImageSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenSimpleSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenConversionEventSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenWithImageEventSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenAnimatedSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenNpcSkinConversionSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenDecorPlusNpcSkinSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenDoubleSpecialOfferWithSkinWindow(bool useQueue, std::function<void()> onClose);
    void OpenCascadeOfferWindow(bool useQueue, std::function<void()> onClose);
    // The companion offer of that bank type (text "bankType").
    void OpenBattlePassCompanionSpecialOfferWindow(BankType bankType, bool useQueue, std::function<void()> onClose);
    void OpenKeysBeginnersOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenTicketMultiplierSpecialOfferWindow(bool useQueue, std::function<void()> onClose);
    void OpenSubscriptionOfferWindow(bool useQueue, std::function<void()> onClose);

    // The battle passes' main windows (texts "placeTag" and "openedFromTag");
    // once open, the pass's NeedToShowMainWindowOnStart and ShowedMainWindow are set,
    // and the regular and short windows have shown the big prize.
    void OpenBattlePassRegularWindow(const std::string& placeTag, bool useQueue, std::function<void()> onClose,
                                     const std::string& openedFromTag);
    void OpenBattlePassShortWindow(const std::string& placeTag, bool useQueue, std::function<void()> onClose,
                                   const std::string& openedFromTag);
    void OpenBattlePassShortQuestWindow(const std::string& placeTag, bool useQueue, std::function<void()> onClose,
                                        const std::string& openedFromTag);
    // The tournaments' windows; onClose (may be empty) once closed.
    void OpenHiverStartWindow(bool useQueue, std::function<void()> onClose);
    void OpenHiverLeaderboardWindow(bool useQueue, std::function<void()> onClose);
    void OpenHoneyRacingStartWindow(bool useQueue, std::function<void()> onClose);
    void OpenHoneyRacingLeaderboardWindow(bool useQueue, std::function<void()> onClose);
    void OpenHoneyRacingWinWindow(bool useQueue, std::function<void()> onClose);
    void OpenHoneyRacingFinishWindow(bool useQueue, std::function<void()> onClose);
    // The player names themself; always outside the queue (useQueue is
    // ignored). avatarWindow: the avatar window it was opened from, which
    // then shows and stores the name, or none.
    void OpenAvatarNicknameWindow(BaseWindow* avatarWindow, bool useQueue, std::function<void()> onClose);

    // The consent, notification, privacy, sign-in, referral, Facebook and mail
    // windows on their own templates; without a windows layer each is handed
    // on as a named window.
    void OpenAskIDFAWindow(const RewardLibItem* acceptRewardLibItem, const RewardLibItem* refuseRewardLibItem,
                           bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose);
    void OpenAskIDFANoRewardWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose);
    // notesType: EnableNotificationsWindow::NotesType. Reached through
    // EnableNotificationsWindow::CheckNotifications.
    void OpenEnableNotificationsWindow(std::int32_t notesType, bool useQueue, Engine::GameObject* fromObject,
                                       std::function<void()> onClose);
    // Not closed by a tap beside it.
    void OpenPrivacyPolicyWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose,
                                 std::function<void()> onAcceptBtn);
    // Its close opens the privacy policy window again with okClick as its accept action.
    void OpenPrivacyPolicyAlertWindow(std::function<void()> okClick, bool useQueue);
    void OpenSignInAppleWindow(std::function<void(ESocialService)> onDone, std::function<void()> closeClick,
                               bool useQueue, Engine::GameObject* fromObject);
    // callback is not used.
    void OpenReferalWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> callback);
    void OpenFbSubscriptionWindow(bool useQueue, Engine::GameObject* fromObject);
    void OpenFbSubscriptionSuccessWindow(bool showCurrencyPanel, std::function<void()> callback, bool useQueue,
                                         Engine::GameObject* fromObject);
    void OpenFbSubscriptionErrorWindow(std::function<void()> callback, bool useQueue, Engine::GameObject* fromObject);
    void OpenMailWindow(std::function<void()> onClose, bool useQueue, Engine::GameObject* fromObject);
    // The hardcore event's windows.
    void OpenSnowboardEventWindow(bool useQueue, std::function<void()> onClose);
    void OpenSnowboardWinWindow(bool useQueue, std::function<void()> onClose);
    void OpenSnowboardCompleteWindow(bool useQueue, std::function<void()> onClose);
    // The bank and the keys shortage, for a price the player cannot pay. The
    // bank with no callbacks, offline or without purchasing its alert instead.
    void OpenBankWindow(bool useQueue, const std::string& bankPlaceTag, const std::string& metaPlaceTag);
    void OpenNotEnoughKeysWindow(std::function<void()> onDone);

    // Openers of windows whose own classes are not built yet: each opens its
    // template as a stand-in titled with the window class, its Load arguments
    // recorded as the request's texts, "okBtn" and "cancelBtn" running its
    // callbacks. fromObject (may be none) is where the window starts from.
    void OpenLivesEnoughWindow(bool useQueue, Engine::GameObject* fromObject);
    void OpenLivesUnlimitedWindow(bool useQueue, Engine::GameObject* fromObject);
    void OpenRoomCompleteWindow(bool useQueue, Engine::GameObject* fromObject);
    void OpenQuestWindow(std::function<void()> onClose, bool useQueue, Engine::GameObject* fromObject);
    // The current quest the quest popup shows: the one waiting for its price,
    // else the first the library knows; none without one.
    static const QuestLibItem* CurrentQuestToPay();
    void OpenNpcSkinsWindow(std::function<void()> onClose, bool useQueue, Engine::GameObject* fromObject);
    void OpenThreeBoxesWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose);
    // The rate-us windows, loaded with onDone and opened; none without a
    // windows layer (a named stand-in then) or a template.
    RateUsWindow1* OpenRateUsWindow1(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    RateUsRewardWindow* OpenRateRewardWindow(std::function<void()> onDone, bool useQueue,
                                             Engine::GameObject* fromObject);
    // The thanks and review windows keep no callback.
    RateUsWindowTHX* OpenRateUsThxWindow(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    RateUsWindowInGameReview* OpenInGameReviewWindow(std::function<void()> onDone, bool useQueue,
                                                     Engine::GameObject* fromObject);
    ToSupportWindow* OpenToSupportWindow(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    RateUsWindow2* OpenRateUsWindow2(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    RateUsWindow3* OpenRateUsWindow3(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    RateUsWindow4* OpenRateUsWindow4(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    RateUsWindow5* OpenRateUsWindow5(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject);
    // "BattlePassOpenStageWindow" for a pass of Type 4, else
    // "BattlePassShortOpenStageWindow"; openedFromTag is unused.
    void OpenBattlePassOpenStageWindow(int openingStage, const BattlePass& battlePass, bool useQueue,
                                       Engine::GameObject* fromObject, std::function<void()> onClose,
                                       const std::string& openedFromTag);
    // The battle passes' start and gold ticket windows, from the pass's package.
    void OpenBattlePassStartWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose);
    void OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose,
                                        const std::string& openedFromTag);
    void OpenBattlePassGoldTicketWindowNew(bool useQueue, Engine::GameObject* fromObject,
                                           std::function<void()> onClose, const std::string& openedFromTag);
    void OpenBattlePassShortGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                             std::function<void()> onClose, const std::string& openedFromTag);
    void OpenBattlePassShortQuestGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                  std::function<void()> onClose, const std::string& openedFromTag);
    void OpenShowroomLivesEnoughWindow(bool useQueue, Engine::GameObject* fromObject);
    // onClose(true) from okBtn, onClose(false) from cancelBtn.
    void OpenSnowboardLivesWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void(bool)> onClose);
    // The boost's windows: onDone(true) from okBtn of the use window.
    void OpenNewBoostWindow(const Drops& drop, std::function<void()> onDone, bool useQueue,
                            Engine::GameObject* fromObject);
    void OpenBoostUseWindow(const BoostLibItem& boost, std::function<void(bool)> onDone, bool useQueue,
                            Engine::GameObject* fromObject);
    void OpenBoostBuyWindow(const BoostLibItem& boost, IStartLevelWindow* startLevelWindow, bool useQueue,
                            Engine::GameObject* fromObject, std::function<void()> callback,
                            const std::string& bankPlaceTag, bool fromRestartWindow);
    // Offline ("Internet not available") or with no initialised purchasing
    // ("PurchasingService not initialized") it opens the internet alert
    // instead; onBuy gets the drops bought.
    void OpenBuyTurnsWindow(const BankLibItem& bankItem, bool useQueue, Engine::GameObject* fromObject,
                            std::function<void(const Drops&)> onBuy);
    // Offline the internet alert, without purchasing the purchase alert placed
    // "OpenBankWindow", opens instead; callBackIfNotOpen (may be empty) runs
    // once, when that alert closes.
    void OpenBankWindow(bool useQueue, Engine::GameObject* fromObject, const std::string& bankPlaceTag,
                        const std::string& metaPlaceTag, std::function<void()> callBackIfNotOpen,
                        bool fromRestartWindow, std::function<void()> onClose);
    // Opens none unless the three cards event is ready, calling onClose: no
    // such event runs in this build, so onClose runs at once.
    void OpenThreeCardsWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose,
                              std::function<void()> onDone);
    // There is no store of its own on this platform: onDone runs at once.
    void TryShowRustoreNative(std::function<void()> onDone);

    // The cached window of that name; none before its first opening.
    PlaceholderWindow* CachedWindow(const std::string& windowName) const;
    // Closes every window, forgets the cached windows (destroying those never
    // placed on the windows layer) and disposes the base.
    void Dispose() override;

    // The window cache: one object per window template name, whatever package
    // it came from, shared by the process and reused at every opening. The
    // scene owns the objects. A name not cached yet is created from
    // assetFactory under parent (none: the scene root); without a factory that
    // is a programming error (std::logic_error). An empty result is not cached,
    // so a later load tries the package again. When creating the object
    // entered the same name (its creation opened that window), that entry wins.
    static Engine::GameObject* LoadWindowAsset(const std::string& objectName, Core::IAssetFactory* assetFactory,
                                               Engine::Transform* parent, bool nullResultAllowed);
    template <typename T>
    static T* LoadWindowAsset(const std::string& objectName, Core::IAssetFactory* assetFactory,
                              Engine::Transform* parent, bool nullResultAllowed)
    {
        Engine::GameObject* object = LoadWindowAsset(objectName, assetFactory, parent, nullResultAllowed);
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    // A window of the main UI package (the asset controller's MainUi).
    static Engine::GameObject* LoadMainUiWindow(const std::string& windowName, Engine::Transform* parent,
                                                bool nullResultAllowed);
    // The cached object of that template name; none when not cached or destroyed.
    static Engine::GameObject* CachedWindowAsset(const std::string& objectName);
    // Forgets every cached window. Objects that never reached the live
    // manager's windows layer are destroyed: nothing else would.
    static void DisposeAssets();
    // Disposes with destruction and forgets a cached window that is not on
    // screen; false for an unknown name, an active object or one still queued.
    static bool TryDisposeWindowAsset(const std::string& objectName);
    // Forgets a cached window without touching it.
    static void TryRemoveWindowAsset(const std::string& objectName);

    // The interaction locks this manager holds on the match-3 scene.
    int M3RoundInteractionLockCount() const { return static_cast<int>(_m3RoundLocks.size()); }

protected:
    // Each window being shown holds one lock on the match-3 scene while one
    // exists; a window gives back only the lock it took.
    void OnPrepareWindowForShow(BaseWindow* window) override;
    void OnWindowClose(BaseWindow* window) override;
    // Every lock back, unless a blocking window is up.
    void OnCloseAllWindows() override;

private:
    // A single-item offer's stand-in window: its item's texts and time left,
    // and a buy button with its price that buys it through the store.
    // Empty texts take the window's own or English ones.
    struct OfferTexts {
        std::string title;
        std::string description;
        std::string cancel;
    };
    void OpenSingleItemOfferWindow(WindowRequest request, BankType type, const OfferTexts& texts,
                                   std::function<void()> onClose);
    // The stand-in of an offer sold in parts, of the doggy bank or of the
    // subscription: its parts on the frame and a buy button that buys the
    // next one; the named window without an active offer.
    void OpenOfferPartsWindow(WindowRequest request, BankType type, std::function<void()> onClose);
    // False when nothing was shown and nothing will answer.
    bool Open(WindowRequest request, Answer answer);
    // Open; when it is false, unanswered (may be empty) runs at once.
    bool OpenOrAnswerUnanswered(WindowRequest request, Answer answer, const std::function<void()>& unanswered);
    // Fills the window with the request and hands it to the window manager.
    void Show(PlaceholderWindow& window, const WindowRequest& request, Answer answer);
    // A window with one button and a text; onClose (may be empty) once it has closed.
    bool OpenNamed(WindowRequest request, std::function<void()> onClose);
    // A window of title, description and one button; showText also shows the description.
    void OpenOneButtonWindow(const char* window, const std::string& title, const std::string& description,
                             const std::string& okBtn, std::function<void()> okClick, bool useQueue, bool showText);
    // The cached window of the UI package's template of that name; none (the
    // factory's error logged) when the package has none.
    Engine::GameObject* LoadUiWindow(const std::string& windowName);
    PlaceholderWindow* GetWindow(const std::string& windowName);
    // A window of one button with the title, icon and text.
    bool OpenIconWindow(const char* window, const char* title, const char* icon, std::string text, bool useQueue,
                        std::function<void()> onClose, const char* okLabel = "OK");
    // The same for a window whose opener checks its template: a missing one
    // logs "<window> is null" and onClose runs at once.
    void OpenCheckedIconWindow(const char* window, const char* title, const char* icon, std::string text,
                               bool useQueue, std::function<void()> onClose);
    // A stand-in of windowClass from template window; okBtn runs onOk,
    // cancelBtn onCancel (one button without it). False when nothing was
    // shown and nothing will answer: onCancel (else onOk) has run then.
    bool OpenStandIn(const std::string& window, const std::string& windowClass, const std::string& package,
                     std::map<std::string, std::string> load, bool useQueue, Engine::GameObject* fromObject,
                     bool stays, std::function<void()> onOk, std::function<void()> onCancel = {});
    // Records request and gives the window of that template with its own
    // class (added at its first opening); none, logged, when the package lacks it.
    template <typename T>
    T* LoadSystemWindow(const WindowRequest& request, const char* templateName);
    // The window of that template with its own class, given to load(window,
    // onClose) and opened as request says; without a windows layer request is
    // handed on as a named window. None when nothing was opened. inTurn: while
    // the window is in use, this opening waits for it to close.
    template <typename T, typename Load>
    T* OpenSystemWindow(WindowRequest request, const char* templateName, std::function<void()> onClose, Load load,
                        bool inTurn = false);
    // open(window) once the window of that name in use now closes, after those waiting before.
    void OpenWhenClosed(const std::string& name, BaseWindow& window, std::function<void(BaseWindow&)> open);
    // A rate-us window of its own class loaded with onDone; without a windows
    // layer the stand-in of that template, closing as a cancel of the ask.
    // The offer's window from its package; none without the package or its template.
    TrafficWindow* LoadTrafficWindow(Core::IAssetFactory* package, bool useQueue);
    template <typename T>
    T* OpenRateUsWindowOf(std::function<void()> onDone, bool useQueue, Engine::GameObject* fromObject,
                          const char* standInClass, bool cancelOnStandIn);
    void OpenBattlePassWindow(const char* window, int passType, const std::string& title, const std::string& placeTag,
                              bool useQueue, std::function<void()> onClose, const std::string& openedFromTag);
    // Adds to Opened(), which keeps its newest OPENED_LIMIT.
    void RecordOpened(WindowRequest request);

    Core::IAssetFactory* _ui = nullptr;
    Responder _responder;
    std::vector<WindowRequest> _opened;
    // The scene each lock was taken on: a lock on a scene since gone is not
    // given to its successor.
    std::map<BaseWindow*, Engine::Ref<Match3Scene>> _m3RoundLocks;
    std::unique_ptr<OutOfTurnsWindow> _outOfTurnsWindow;
    Engine::Ref<StartLevelWindow> _startLevelWindow;
    Engine::EventSubscription _startLevelClosed;
    // The openers of the start window in use, called back as it closes.
    std::vector<std::function<void()>> _startLevelOnClose;
    // The clock of the lives window on screen.
    Engine::EventSubscription _livesTick;
    // One object serves each window name: the openings that wait for it to
    // close, by name, and the watch on its close.
    std::map<std::string, std::deque<std::function<void(BaseWindow&)>>> _waiting;
    std::map<std::string, Engine::EventSubscription> _waitingClosed;
    bool _disposed = false;
    bool _isWebPlayer = false;
    Engine::Ref<WebGLAlertWindow> _webGLAlertWindow;
};

} // namespace Norvellan::Game
