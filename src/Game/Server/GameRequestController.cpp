/*
 * Drives the server session from init through authorize to the sync of the save. Outgoing requests
 * pass PerformSend into Gate, which starts a missing init or authorize and checks the request
 * again when that ends. OnInitReply and OnAuthorizeReply write the replies into the session, the
 * player and the members, and set the flags Gate reads. A failure raises _currentFailedRequests;
 * the next step that finds it raised resets it and goes on without a new attempt, so waiting
 * requests are not held for good. Reply handlers that use the controller first check the weak
 * _life.
 */
#include "Game/Server/GameRequestController.h"

#include "App/App.h"
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Debugging/HUDDelegate.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/SyncManager.h"
#include "Game/Server/GameRequestUrlBuilder.h"
#include "Game/Server/Requests/AuthorizeRequest.h"
#include "Game/Server/Requests/GamePingRequest.h"
#include "Game/Server/Requests/InitConnectionRequest.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace Norvellan::Game::Server {

bool GameRequestController::enableLibraryHackModeOnUpdate = false;
std::string GameRequestController::initLibverHackLibrary;
std::string GameRequestController::targetLibraryHackLibver;
bool GameRequestController::disableLibraryHackModeOnUpdate = false;

namespace {

// Returns a reference to the slot, so the constructor, the destructor and Dispose can assign
// through it.
GameRequestController*& CurrentRequestController()
{
    static GameRequestController* instance = nullptr;
    return instance;
}

constexpr std::int64_t MS_PER_DAY = 86'400'000;

// Texts that go inside the quoted authorisation variables of every URL.
bool IsQuotableText(std::string_view text)
{
    // "%22" is the URL form of a quote and would end the quoted value once decoded, just as a
    // plain quote would.
    if (text.find("%22") != std::string_view::npos)
        return false;
    // The unsigned type matters: with a signed char, UTF-8 bytes from 0x80 up would be negative,
    // fall below 0x20 and be refused.
    for (unsigned char c : text)
        if (c == '"' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

// "https://host/..." or a host and path without a scheme.
bool IsStaticUrl(std::string_view url)
{
    std::string_view rest = url;
    if (rest.rfind("https://", 0) == 0)
        rest.remove_prefix(8);
    else if (rest.find("://") != std::string_view::npos)
        return false;
    // Without a slash find gives npos, and the whole rest is the host.
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (host.empty() || !Core::AuthData::IsPlainHost(host))
        return false;
    // Stricter than IsQuotableText: a space is refused too, and so are "?" and "#", since a path
    // added after them would land in the query or the fragment.
    for (unsigned char c : rest)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '?' || c == '#')
            return false;
    return true;
}

} // namespace

// The base is initialised first and moves serverKey and client out of options; the members and the
// body then read fields that have not been moved from.
GameRequestController::GameRequestController(std::string playerId, std::string preferredLocale,
                                             std::string initialServerUrl, Options options)
    : RequestController(PROJECT_NAME, std::move(options.serverKey), std::move(playerId),
                        OperatingSystem::ExternalPlatformName(), std::move(initialServerUrl), options.settings,
                        std::move(options.client)),
      _proxy(std::move(options.PROXY)), _signIn(options.signIn), _libraryMaxBytes(options.libraryMaxBytes)
{
    SetUrlBuilder(std::make_shared<RequestUrlBuilder>(SharedAuthData(), Logger(), Settings().apiDomain, _signIn,
                                                      options.isWebBuild));
    // The newest controller becomes the Instance, even if an earlier one still exists.
    CurrentRequestController() = this;
    GetAuthData().SetLocale(std::move(preferredLocale));
    GetAuthData().SetOrigin(ORIGIN);
}

GameRequestController::~GameRequestController()
{
    // Clears the slot just when it still points here, so that destroying an old controller does
    // not unregister its successor.
    if (CurrentRequestController() == this)
        CurrentRequestController() = nullptr;
}

GameRequestController* GameRequestController::Instance() { return CurrentRequestController(); }

Engine::Event<>& GameRequestController::OnInitControlsReady()
{
    // Created at the first call and shared by all controllers, so subscriptions do not depend on
    // which controller is current.
    static Engine::Event<> event;
    return event;
}

const std::function<void()>& GameRequestController::GetOnServerErrorAction()
{
    static const std::function<void()> action = [] {
        GameWindowManager* windows = GameWindowManager::Instance();
        // Without a window manager the error is logged and the app is not quit.
        if (!windows) {
            Core::Debug::LogError("GameRequestController: session error without a window manager");
            return;
        }
        windows->OpenSessionErrorWindow(
            [] {
                if (Engine::App* app = Engine::App::Instance())
                    app->Quit();
            },
            true);
    };
    return action;
}

std::string GameRequestController::SessionId()
{
    const Player* player = Player::Instance();
    const PlayerData* record = player ? player->GetData() : nullptr;
    return std::to_string(record ? record->sessionId : 0);
}

std::string GameRequestController::JoinIds(const std::vector<std::int32_t>& ids)
{
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i)
        text += (i ? "," : "") + std::to_string(ids[i]);
    return text + "]";
}

// Compares piece by piece as numbers, not as text: "1.10.0" against "1.9.5" gives 10 - 9 = 1.
// "1.2" against "1.2.0" is an error, because the counts differ, and not a match.
int GameRequestController::CompareAppVersions(std::string_view a, std::string_view b, bool& errorOccured)
{
    // Set before the parsing, so the early return reports an error; it is cleared once both texts
    // have been read.
    errorOccured = true;
    auto pieces = [](std::string_view text, std::vector<std::int32_t>& out) {
        for (;;) {
            const auto dot = text.find('.');
            const std::string_view piece = text.substr(0, dot);
            std::int32_t value = 0;
            const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // The number must fill the whole piece: "3b" stops before the end and is refused, and
            // so is the empty piece after the dot in "1.".
            if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
                return false;
            out.push_back(value);
            if (dot == std::string_view::npos)
                return true;
            text.remove_prefix(dot + 1);
        }
    };
    std::vector<std::int32_t> left, right;
    if (a.empty() || b.empty() || !pieces(a, left) || !pieces(b, right) || left.size() != right.size())
        return 0;
    errorOccured = false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != right[i])
            return static_cast<int>(static_cast<std::int64_t>(left[i]) - right[i]);
    return 0;
}

void GameRequestController::PerformInit(std::function<void()> onDone)
{
    // An empty platform id marks a new player. The answer is taken here because OnInitReply later
    // fills that id in, after which the test would no longer tell.
    _isNewUser = GetAuthData().platformId().empty();
    onDone();
}

void GameRequestController::PerformSend(const Core::RequestBase& request, std::function<void()> onDone)
{
    // The shared pointer keeps the request alive while it waits for init or authorize. The request
    // must therefore already be owned by a shared_ptr.
    Gate(request.shared_from_this(), std::move(onDone));
}

void GameRequestController::Gate(std::shared_ptr<const Core::RequestBase> request, std::function<void()> onDone)
{
    const std::string& method = request->Method();
    // Offline, and for the ping, there is no waiting: the request goes straight on.
    if (Core::InternetChecker::IsConnectionAvailable() && method != Core::PingRequest::METHOD) {
        // The init request is let past this branch, as it would otherwise wait for itself.
        if (_currentFailedRequests < FAILED_REQUEST_THRESHOLD && method != InitConnectionRequest::METHOD) {
            // The request comes back through Gate instead of going straight out, because after
            // init it may still need authorize. If init fails, the counter is 1, so the second
            // pass takes the else branch, sets it to 0 and lets the request out; a later request
            // then tries init again.
            auto again = [this, life = std::weak_ptr<char>(_life), request, onDone] {
                if (!life.expired())
                    Gate(request, onDone);
            };
            if (!_isInitRequestDone) {
                TrySendInitRequest(std::function<void()>(again));
                return;
            }
            // Authorize must not wait for itself, and a new player has no authorize to wait for.
            if (method != AuthorizeRequest::METHOD && !_isNewUser && !_isAuthorized) {
                TrySendAuthorizeRequest(again);
                return;
            }
        } else if (_currentFailedRequests > 0) {
            _currentFailedRequests = 0;
        }
    }
    onDone();
}

void GameRequestController::TrySendInitRequest(std::function<void()> onDone)
{
    // Drops the outcome: the caller goes on after a failed init as after a successful one.
    TrySendInitRequest(std::function<void(bool)>([onDone = std::move(onDone)](bool) {
        if (onDone)
            onDone();
    }));
}

void GameRequestController::TrySendInitRequest(std::function<void(bool)> onDone)
{
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        onDone(false);
        return;
    }
    if (_isInitRequestDone) {
        onDone(true);
        return;
    }
    // After a counted failure this call sends nothing: it resets the counter and reports false,
    // and the call after it may send again.
    if (_currentFailedRequests < 1) {
        SendInitRequest(std::move(onDone));
        return;
    }
    _currentFailedRequests = 0;
    onDone(false);
}

void GameRequestController::SendInitRequest(std::function<void(bool)> onDone)
{
    // A controller that is no longer the Instance, for example after Dispose, sends nothing and
    // does not call onDone.
    if (Instance() != this)
        return;
    // One init runs at a time; a caller that comes while it is under way joins it below.
    if (!_initRequestSendProcess || _initRequestSendProcess->IsDone()) {
        // The request names three versions in the order main, current, next, the order in which
        // OnInitReply reads libraryList. Normally main and next are the same version; in the
        // forced mode they are the two debug values. Without a player, current falls back to the
        // first.
        const std::string initLibver = enableLibraryHackModeOnUpdate
                                           ? initLibverHackLibrary
                                           : Core::ConfigurationData::Instance().Library().MainLibver();
        const Player* player = Player::Instance();
        const std::string currentLibver = player ? player->GetCurrentLibver() : initLibver;
        const std::string nextLibver = enableLibraryHackModeOnUpdate ? targetLibraryHackLibver : initLibver;
        _initRequestSendProcess = InitConnectionRequest::Send(initLibver, {initLibver, currentLibver, nextLibver});
        // Nothing was sent, so the waiter is told at once and the failure counter stays as it is.
        if (!_initRequestSendProcess) {
            onDone(false);
            return;
        }
        _initRequestSendProcess->Handle(
            [this, life = std::weak_ptr<char>(_life), onDone](Core::RequestResult<InitConnectionResponse> result) {
                if (!life.expired())
                    OnInitReply(result, onDone);
            });
        return;
    }
    // The first waiter's handler runs first and may refuse the reply: what
    // counts is whether the init took.
    _initRequestSendProcess->Handle(
        [this, life = std::weak_ptr<char>(_life), onDone](Core::RequestResult<InitConnectionResponse> result) {
            onDone(result.isSuccess && !life.expired() && _isInitRequestDone);
        });
}

bool GameRequestController::IsWellFormed(const Core::Response::SystemData& system, const InitConnectionResponse& reply)
{
    // Three library entries are required because OnInitReply reads indexes 0 to 2. The static URL
    // may be empty, the API host may not.
    const InitConnectionResponse::GameData& game = reply.game;
    return reply.libraryList.size() >= 3 && !game.apiUrl.empty() && Core::AuthData::IsPlainHost(game.apiUrl)
           && Core::AuthData::IsPlainToken(game.pid) && Core::AuthData::IsPlainToken(system.origin)
           && (game.staticUrl.empty() || IsStaticUrl(game.staticUrl)) && IsQuotableText(game.authvars.platformId)
           && IsQuotableText(game.authvars.locale);
}

void GameRequestController::OnInitReply(const Core::RequestResult<InitConnectionResponse>& result,
                                        const std::function<void(bool)>& onDone)
{
    if (!result.error.Code.empty())
        Core::Debug::Log("Init request error: " + result.error.Message);
    Player* player = Player::Instance();
    if (!player || !player->GetData() || !player->Settings()) {
        Core::Debug::LogError("Init request callback, Player.Instance is null");
        // Ends as a failed init, so the waiting step and the gate go on.
        ++_currentFailedRequests;
        onDone(false);
        return;
    }
    // After a time-out with the network up, the session is switched to the proxy host. This does
    // not rescue the current reply; it sets the host for later attempts.
    if (result.error.Code == Core::RequestErrorCode::TIME_OUT_ERROR_CODE && Core::InternetChecker::IsConnectionAvailable()
        && !_proxy.empty()) {
        if (!GetAuthData().SetApiUrl(_proxy))
            Core::Debug::LogError("GameRequestController: the proxy host is not a plain host");
    }
    bool isSuccess = result.isSuccess;
    // Checked as a whole before the first value is taken, so a refused reply leaves the session
    // and the player unchanged and counts as a failure.
    if (isSuccess && !IsWellFormed(result.system, result.data)) {
        Core::Debug::LogError("Init request: the reply is not well-formed; nothing of it is taken");
        isSuccess = false;
    }
    if (!isSuccess) {
        ++_currentFailedRequests;
        onDone(false);
        return;
    }
    const InitConnectionResponse& reply = result.data;
    _currentFailedRequests = 0;
    // Must be set before onDone runs: the waiting requests go through Gate again, which would ask
    // for another init while this is false.
    _isInitRequestDone = true;
    Core::AuthData& session = GetAuthData();
    session.SetOrigin(result.system.origin);
    session.SetApiUrl(reply.game.apiUrl);
    session.SetStaticUrl(reply.game.staticUrl);
    session.SetPid(reply.game.pid);
    session.SetPlatformId(reply.game.authvars.platformId);
    session.SetLocale(reply.game.authvars.locale);
    SettingsController& settings = *player->Settings();
    settings.SetId(reply.game.userId);
    // A reply without a time (0) would count the days back to 1970 and lose
    // the time last seen.
    if (result.system.time != 0) {
        const auto systemTime = static_cast<std::int64_t>(result.system.time);
        // The days are worked out before SetLastTimeSeen replaces the old time. Both times are in
        // milliseconds: a gap of 200,000,000 gives 2 whole days. With no earlier time (0) the days
        // are left as they are.
        if (player->GetData()->lastTimeSeen > 0)
            player->SetDaysGone(
                Helpers::NVExtension::ClampToInt32((systemTime - player->GetData()->lastTimeSeen) / MS_PER_DAY));
        player->SetLastTimeSeen(systemTime);
    }
    // Done while no mobile id is stored, so later init replies do not change the id or the
    // registration stamp.
    if (settings.MobileId().empty()) {
        settings.SetMobileId(reply.game.authvars.platformId);
        player->GetData()->registerStamp = Core::TimeUtil::GetTimestampInMilliseconds();
        player->SaveData();
    }
    // A missing list and an empty one both leave this vector empty; the flag below tells them
    // apart.
    _initResponseAb = reply.abTesting.value_or(std::vector<InitConnectionResponse::AbTestingItemData>{});
    _initResponseHasAb = reply.abTesting.has_value();
    _initResponseControl = reply.initControl;
    _initResponseMainLibrary = reply.libraryList[0];
    _initResponseCurrentLibrary = reply.libraryList[1];
    _initResponseNextLibrary = reply.libraryList[2];
    // Called after all members are stored, since the waiters may read them at once; the listeners
    // of the event come after the waiters.
    onDone(true);
    OnInitControlsReady().Raise();
}

void GameRequestController::TrySendAuthorizeRequest(std::function<void()> onDone)
{
    // A new player counts as authorized without a request; InitContinueProcess adds a sync for
    // this case.
    if (_isNewUser) {
        _isAuthorized = true;
    } else if (Core::InternetChecker::IsConnectionAvailable()) {
        if (_currentFailedRequests < 1) {
            if (!_authorizeRequestSendProcess || _authorizeRequestSendProcess->IsDone()) {
                _authorizeRequestSendProcess = AuthorizeRequest::Send();
                if (_authorizeRequestSendProcess) {
                    _authorizeRequestSendProcess->Handle(
                        [this, life = std::weak_ptr<char>(_life), onDone](Core::RequestResult<AuthorizeResponse> result) {
                            if (!life.expired())
                                OnAuthorizeReply(result, onDone);
                        });
                    // The reply handler now owns the call to onDone; falling through would call it
                    // twice. When no process was made, the code does fall through, so the caller
                    // is not left waiting.
                    return;
                }
            } else {
                // Joins the authorize under way. Its result is not looked at, because
                // OnAuthorizeReply, attached first, deals with it.
                _authorizeRequestSendProcess->Handle([onDone](Core::RequestResult<AuthorizeResponse>) {
                    if (onDone)
                        onDone();
                });
                return;
            }
        } else {
            _currentFailedRequests = 0;
        }
    }
    if (onDone)
        onDone();
}

void GameRequestController::OnAuthorizeReply(const Core::RequestResult<AuthorizeResponse>& result,
                                             const std::function<void()>& onDone)
{
    // Holds its own copy of onDone, as Merge is handed this callback and may keep it beyond this
    // call.
    auto done = [onDone] {
        if (onDone)
            onDone();
    };
    Player* player = Player::Instance();
    if (!player || !player->Settings()) {
        Core::Debug::LogError("TrySendAuthorizeRequest onDone Player.Instance is null");
        // Ends as a failed authorise, so the waiting step and the gate go on.
        ++_currentFailedRequests;
        done();
        return;
    }
    if (!result.error.Code.empty())
        Core::Debug::Log("Authorize request error: " + result.error.Message);
    if (!result.isSuccess) {
        ++_currentFailedRequests;
        done();
        return;
    }
    const AuthorizeResponse::ResponseUser& user = result.data.user;
    _currentFailedRequests = 0;
    // Set before done runs, so that requests waiting in Gate pass instead of asking for authorize
    // again.
    _isAuthorized = true;
    _isNewUser = false;
    SettingsController& settings = *player->Settings();
    settings.SetId(user.game._id);
    settings.Country = user.geoIp.country;
    settings.RegisterStamp = user.creation;
    // Each grant once: the take of the first may be confirmed, and its id
    // forgotten, before a second entry of the same id comes up.
    rewards.clear();
    // Ids 5, 7, 5 leave 5 and 7, each from its first entry. AdminRewardTakes removes entries from
    // this list when their takes are confirmed.
    for (const AuthorizeResponse::ResponseReward& reward : result.data.rewards)
        if (std::ranges::none_of(rewards, [&reward](const auto& kept) { return kept.id == reward.id; }))
            rewards.push_back(reward);
    if (user.type == "admin")
        HUDDelegate::Show();
    // The caller's continuation goes to Merge along with the server's save; without a sync manager
    // it runs at once.
    if (SyncManager* sync = SyncManager::Instance())
        sync->Merge(user.game, done);
    else
        done();
}

// For a version that is too old onDone is not called, so a serial process stays at this step and
// authorize does not follow.
void GameRequestController::TryCheckAppVersion(std::function<void()> onDone)
{
    if (CheckAppVersion() && onDone)
        onDone();
}

bool GameRequestController::CheckAppVersion()
{
    // Without control data from an init reply there is no version to compare with, and the game
    // goes on.
    if (!_initResponseControl)
        return true;
    bool errorOccured = false;
    const int compare = CompareAppVersions(OperatingSystem::GameVersion(), _initResponseControl->appVersionV2,
                                           errorOccured);
    // An unreadable version does not block the player. Game version 1.4.0 against a required 1.5.0
    // gives -1 and goes on to the window.
    if (compare >= 0 || errorOccured)
        return true;
    // The texts keep their default values when the reply brings none for this window.
    InitConnectionResponse::InitControlData::AppVersionData texts;
    if (_initResponseControl->window && _initResponseControl->window->appVersion)
        texts = *_initResponseControl->window->appVersion;
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenAppVersionErrorWindow(texts.title, texts.description, texts.okBtn,
                                           [this, life = std::weak_ptr<char>(_life)] {
                                               if (!life.expired())
                                                   RedirectToMarketAndQuitApplication();
                                           },
                                           true);
    else
        Core::Debug::LogError("GameRequestController: app version alert without a window manager");
    return false;
}

void GameRequestController::RedirectToMarketAndQuitApplication()
{
    OpenMarketUrl();
    if (Engine::App* app = Engine::App::Instance())
        app->Quit();
}

void GameRequestController::OpenMarketUrl()
{
    // This build has no store: the page is named in the log.
    const std::string url = _initResponseControl ? _initResponseControl->marketUrl : std::string();
    Core::Debug::LogWarning("GameRequestController: no store on this platform; the store page is " + url);
}

void GameRequestController::Sync(std::function<void()> onDone)
{
    // Without a sync manager the step ends at once, so the process that waits for it goes on.
    if (SyncManager* sync = SyncManager::Instance())
        sync->Sync(std::move(onDone));
    else if (onDone)
        onDone();
}

std::unique_ptr<Core::Process> GameRequestController::InitProcess()
{
    // The step ends after a failed init as well, so the start-up is not held by it. It keeps a
    // plain this: the process must not outlive the controller.
    auto process = std::make_unique<Core::SerialProcess>(true, "GameRequestController.InitProcess");
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { TrySendInitRequest(std::move(onDone)); })
        .SetDebugTag("TrySendInitRequest");
    return process;
}

std::unique_ptr<Core::Process> GameRequestController::InitContinueProcess()
{
    // The order matters: the version check can stop the start-up before authorize is sent, and it
    // uses the control data that init has stored.
    auto process = std::make_unique<Core::SerialProcess>(false, "");
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { TryCheckAppVersion(std::move(onDone)); })
        .SetDebugTag("TryCheckAppVersion");
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { TrySendAuthorizeRequest(std::move(onDone)); })
        .SetDebugTag("TrySendAuthorizeRequest");
    // Decided when the process is built, so PerformInit must have run before. A known player needs
    // no step here, because OnAuthorizeReply starts the merge.
    if (_isNewUser)
        process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { Sync(std::move(onDone)); })
            .SetDebugTag("Sync");
    return process;
}

void GameRequestController::SetMainLibraryAsCurrent()
{
    // The entry changes even without a player; the mode is then left alone.
    _initResponseCurrentLibrary = _initResponseMainLibrary;
    if (Player* player = Player::Instance())
        player->SetMainLibraryMode();
}

void GameRequestController::Dispose()
{
    // Unregistered before the base is disposed, so that from here on SendInitRequest refuses to
    // start a new init for this controller.
    if (CurrentRequestController() == this)
        CurrentRequestController() = nullptr;
    RequestController::Dispose();
}

} // namespace Norvellan::Game::Server
