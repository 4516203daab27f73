#include "Game/Server/GameRequestController.h"

#include "App/App.h"
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Server/RequestErrorConstants.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/StaticContentUtil.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Assets/LocalBundlesHelper.h"
#include "Game/Debugging/HUDDelegate.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibrariesDataUtil.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Platform/GameFeedback.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/SyncManager.h"
#include "Game/Server/GameRequestUrlBuilder.h"
#include "Game/Server/Requests/AbStartRequest.h"
#include "Game/Server/Requests/AuthorizeRequest.h"
#include "Game/Server/Requests/InitConnectionRequest.h"
#include "Game/Server/Requests/GamePingRequest.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Windows/GameWindowManager.h"

#include <charconv>
#include <cstdlib>

namespace Norvellan::Game::Server {

bool GameRequestController::enableLibraryHackModeOnUpdate = false;
std::string GameRequestController::initLibverHackLibrary;
std::string GameRequestController::targetLibraryHackLibver;
bool GameRequestController::disableLibraryHackModeOnUpdate = false;

namespace {

GameRequestController*& CurrentInstance()
{
    static GameRequestController* instance = nullptr;
    return instance;
}

constexpr std::int64_t MS_PER_DAY = 86'400'000;

// Texts that go inside the quoted authorisation variables of every URL.
bool IsQuotableText(std::string_view text)
{
    if (text.find("%22") != std::string_view::npos)
        return false;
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
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (host.empty() || !Core::AuthData::IsPlainHost(host))
        return false;
    for (unsigned char c : rest)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '?' || c == '#')
            return false;
    return true;
}

} // namespace

GameRequestController::GameRequestController(std::string playerId, std::string preferredLocale,
                                             std::string initialServerUrl, Options options)
    : RequestController(PROJECT_NAME, std::move(options.serverKey), std::move(playerId),
                        OperatingSystem::ExternalPlatformName(), std::move(initialServerUrl), options.settings,
                        std::move(options.client)),
      _proxy(std::move(options.PROXY)), _signIn(options.signIn)
{
    SetUrlBuilder(std::make_shared<RequestUrlBuilder>(GetAuthData(), Logger(), Settings().apiDomain, _signIn,
                                                      options.isWebBuild));
    CurrentInstance() = this;
    GetAuthData().SetLocale(std::move(preferredLocale));
    GetAuthData().SetOrigin(ORIGIN);
}

GameRequestController::~GameRequestController()
{
    if (CurrentInstance() == this)
        CurrentInstance() = nullptr;
}

GameRequestController* GameRequestController::Instance() { return CurrentInstance(); }

Engine::Event<>& GameRequestController::OnInitControlsReady()
{
    static Engine::Event<> event;
    return event;
}

const std::function<void()>& GameRequestController::GetOnServerErrorAction()
{
    static const std::function<void()> action = [] {
        GameWindowManager* windows = GameWindowManager::Instance();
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

int GameRequestController::CompareAppVersions(std::string_view a, std::string_view b, bool& errorOccured)
{
    errorOccured = true;
    auto pieces = [](std::string_view text, std::vector<std::int32_t>& out) {
        for (;;) {
            const auto dot = text.find('.');
            const std::string_view piece = text.substr(0, dot);
            std::int32_t value = 0;
            const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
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
    _isNewUser = GetAuthData().platformId().empty();
    onDone();
}

void GameRequestController::PerformSend(const Core::RequestBase& request, std::function<void()> onDone)
{
    Gate(request.shared_from_this(), std::move(onDone));
}

void GameRequestController::Gate(std::shared_ptr<const Core::RequestBase> request, std::function<void()> onDone)
{
    const std::string& method = request->Method();
    if (Core::InternetChecker::IsConnectionAvailable() && method != Core::PingRequest::METHOD) {
        if (_currentFailedRequests < FAILED_REQUEST_THRESHOLD && method != InitConnectionRequest::METHOD) {
            auto again = [this, life = std::weak_ptr<char>(_life), request, onDone] {
                if (!life.expired())
                    Gate(request, onDone);
            };
            if (!_isInitRequestDone) {
                TrySendInitRequest(std::function<void()>(again));
                return;
            }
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
    if (_currentFailedRequests < 1) {
        SendInitRequest(std::move(onDone));
        return;
    }
    _currentFailedRequests = 0;
    onDone(false);
}

void GameRequestController::SendInitRequest(std::function<void(bool)> onDone)
{
    if (Instance() != this)
        return;
    if (!_initRequestSendProcess || _initRequestSendProcess->IsDone()) {
        const std::string initLibver = enableLibraryHackModeOnUpdate
                                           ? initLibverHackLibrary
                                           : Core::ConfigurationData::Instance().Library().MainLibver();
        const Player* player = Player::Instance();
        const std::string currentLibver = player ? player->GetCurrentLibver() : initLibver;
        const std::string nextLibver = enableLibraryHackModeOnUpdate ? targetLibraryHackLibver : initLibver;
        _initRequestSendProcess = InitConnectionRequest::Send(initLibver, {initLibver, currentLibver, nextLibver});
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
    _initRequestSendProcess->Handle(
        [onDone](Core::RequestResult<InitConnectionResponse> result) { onDone(result.isSuccess); });
}

bool GameRequestController::IsWellFormed(const Core::Response::SystemData& system, const InitConnectionResponse& reply)
{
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
    if (result.error.Code == Core::RequestErrorCode::TIME_OUT_ERROR_CODE && Core::InternetChecker::IsConnectionAvailable()
        && !_proxy.empty()) {
        if (!GetAuthData().SetApiUrl(_proxy))
            Core::Debug::LogError("GameRequestController: the proxy host is not a plain host");
    }
    bool isSuccess = result.isSuccess;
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
    const auto systemTime = static_cast<std::int64_t>(result.system.time);
    if (player->GetData()->lastTimeSeen > 0)
        player->SetDaysGone(static_cast<std::int32_t>((systemTime - player->GetData()->lastTimeSeen) / MS_PER_DAY));
    player->SetLastTimeSeen(systemTime);
    if (settings.MobileId().empty()) {
        settings.SetMobileId(reply.game.authvars.platformId);
        player->GetData()->registerStamp = Core::TimeUtil::GetTimestampInMilliseconds();
        player->SaveData();
    }
    _initResponseAb = reply.abTesting.value_or(std::vector<InitConnectionResponse::AbTestingItemData>{});
    _initResponseHasAb = reply.abTesting.has_value();
    _initResponseControl = reply.initControl;
    _initResponseMainLibrary = reply.libraryList[0];
    _initResponseCurrentLibrary = reply.libraryList[1];
    _initResponseNextLibrary = reply.libraryList[2];
    onDone(true);
    OnInitControlsReady().Raise();
}

void GameRequestController::TrySendAuthorizeRequest(std::function<void()> onDone)
{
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
                    return;
                }
            } else {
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
    _isAuthorized = true;
    _isNewUser = false;
    SettingsController& settings = *player->Settings();
    settings.SetId(user.game._id);
    settings.Country = user.geoIp.country;
    settings.RegisterStamp = user.creation;
    rewards = result.data.rewards;
    if (user.type == "admin")
        HUDDelegate::Show();
    if (SyncManager* sync = SyncManager::Instance())
        sync->Merge(user.game, done);
    else
        done();
}

void GameRequestController::TryCheckAppVersion(std::function<void()> onDone)
{
    if (CheckAppVersion() && onDone)
        onDone();
}

bool GameRequestController::CheckAppVersion()
{
    if (!_initResponseControl)
        return true;
    bool errorOccured = false;
    const int compare = CompareAppVersions(OperatingSystem::GameVersion(), _initResponseControl->appVersionV2,
                                           errorOccured);
    if (compare >= 0 || errorOccured)
        return true;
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
    if (SyncManager* sync = SyncManager::Instance())
        sync->Sync(std::move(onDone));
    else if (onDone)
        onDone();
}

std::unique_ptr<Core::Process> GameRequestController::InitProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(true, "GameRequestController.InitProcess");
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { TrySendInitRequest(std::move(onDone)); })
        .SetDebugTag("TrySendInitRequest");
    return process;
}

std::unique_ptr<Core::Process> GameRequestController::InitContinueProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(false, "");
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { TryCheckAppVersion(std::move(onDone)); })
        .SetDebugTag("TryCheckAppVersion");
    process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { TrySendAuthorizeRequest(std::move(onDone)); })
        .SetDebugTag("TrySendAuthorizeRequest");
    if (_isNewUser)
        process->AddAsyncAction([this](Core::Process::DoneCallback onDone) { Sync(std::move(onDone)); })
            .SetDebugTag("Sync");
    return process;
}

void GameRequestController::SetMainLibraryAsCurrent()
{
    _initResponseCurrentLibrary = _initResponseMainLibrary;
    if (Player* player = Player::Instance())
        player->SetMainLibraryMode();
}

void GameRequestController::Dispose()
{
    if (CurrentInstance() == this)
        CurrentInstance() = nullptr;
    RequestController::Dispose();
}

// Library switching and A/B tests.

GameRequestController::LibrarySwitchInfo GameRequestController::MakeInfo(LibraryMode mode, std::string libver,
                                                                          std::string url, std::int32_t abId,
                                                                          std::string abTrack, std::string abName)
{
    return {std::move(libver), std::move(url), mode, abId, std::move(abTrack), std::move(abName)};
}

void GameRequestController::TryCheckAbTest(std::function<void()> onDone)
{
    if (Core::InternetChecker::IsConnectionAvailable() && _initResponseControl) {
        if (CheckClientNeedUpdateForAb(_initResponseControl->libraryUpdateVersionV2)) {
            ShowLibraryNeedUpdateConfirmWindow(onDone);
            return;
        }
        if (!CheckClientNeedUpdateForAb(_initResponseControl->softLibraryUpdateVersionV2) && _initResponseHasAb) {
            TryUpdateGameLibrary([this, life = std::weak_ptr<char>(_life), onDone](bool success, bool currentUsed) {
                if (life.expired())
                    return;
                if (!success || currentUsed)
                    CheckCurrentGameLibrary(onDone);
                else if (onDone)
                    onDone();
            });
            return;
        }
    }
    if (onDone)
        onDone();
}

bool GameRequestController::CheckClientNeedUpdateForAb(const std::string& libraryUpdateVersion) const
{
    if (libraryUpdateVersion.empty())
        return false;
    bool errorOccured = false;
    const int compare = CompareAppVersions(OperatingSystem::GameVersion(), libraryUpdateVersion, errorOccured);
    return !errorOccured && compare < 0;
}

bool GameRequestController::IsFrozenSoftLibraryUpdate() const
{
    return _initResponseControl && CheckClientNeedUpdateForAb(_initResponseControl->softLibraryUpdateVersionV2);
}

void GameRequestController::ShowLibraryNeedUpdateConfirmWindow(std::function<void()> onCanceled)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows) {
        Core::Debug::LogError("GameRequestController: library update window without a window manager");
        return;
    }
    InitConnectionResponse::InitControlData::LibraryUpdateData texts;
    if (_initResponseControl && _initResponseControl->window && _initResponseControl->window->libraryUpdate)
        texts = *_initResponseControl->window->libraryUpdate;
    windows->OpenLibraryUpdateWindow(texts.title, texts.description, texts.okBtn, texts.cancelBtn,
                                     std::move(onCanceled),
                                     [this, life = std::weak_ptr<char>(_life)] {
                                         if (!life.expired())
                                             RedirectToMarketAndQuitApplication();
                                     },
                                     true, true);
}

void GameRequestController::TryUpdateGameLibrary(LibraryUpdateDone onDone)
{
    GetLibrarySwitchInfos([this, life = std::weak_ptr<char>(_life),
                           onDone = std::move(onDone)](std::vector<LibrarySwitchInfo> list) {
        if (life.expired())
            return;
        // The debug inputs apply to one update only.
        enableLibraryHackModeOnUpdate = false;
        disableLibraryHackModeOnUpdate = false;
        initLibverHackLibrary.clear();
        targetLibraryHackLibver.clear();
        auto shared = std::make_shared<std::vector<LibrarySwitchInfo>>(std::move(list));
        const int last = static_cast<int>(shared->size()) - 1;
        TryUpdateGameLibraryAt(std::move(shared), last, onDone);
    });
}

void GameRequestController::TryUpdateGameLibraryAt(std::shared_ptr<std::vector<LibrarySwitchInfo>> list, int index,
                                                   LibraryUpdateDone onDone)
{
    if (index < 0) {
        onDone(false, false);
        return;
    }
    const LibrarySwitchInfo info = (*list)[static_cast<std::size_t>(index)];
    TryUpdateGameLibraryFromInfo(info, [this, life = std::weak_ptr<char>(_life), list, index,
                                        onDone](bool success, bool canRetry, bool currentLibraryUsed) {
        if (life.expired())
            return;
        if (success) {
            onDone(true, currentLibraryUsed);
            return;
        }
        // Only the most preferred library asks the player; the others are tried without asking.
        if (canRetry && index == static_cast<int>(list->size()) - 1) {
            ShowRetryOrIgnoreDialog(
                [this, life, list, index, onDone] {
                    if (!life.expired())
                        TryUpdateGameLibraryAt(list, index, onDone);
                },
                [this, life, list, index, onDone] {
                    if (!life.expired())
                        TryUpdateGameLibraryAt(list, index - 1, onDone);
                });
            return;
        }
        TryUpdateGameLibraryAt(list, index - 1, onDone);
    });
}

void GameRequestController::GetLibrarySwitchInfos(std::function<void(std::vector<LibrarySwitchInfo>)> onDone)
{
    const Player* player = Player::Instance();
    const LibraryMode mode = player ? player->GetCurrentLibraryMode() : LibraryMode::Main;
    const std::string currentLibver = player ? player->GetCurrentLibver() : std::string();
    const ABTestData* abData = player && player->GetData() ? &player->GetData()->adTestData : nullptr;
    const std::string mainLibver = Core::ConfigurationData::Instance().Library().MainLibver();
    const std::string& mainUrl = _initResponseMainLibrary.url;

    std::vector<LibrarySwitchInfo> list;
    std::string newLibver, newUrl;
    if (mode == LibraryMode::Hack && TestNeedExitFromCurrentHack()) {
        list.push_back(MakeInfo(LibraryMode::Main, mainLibver, mainUrl));
    } else if (mode != LibraryMode::Ab) {
        list.push_back(MakeInfo(mode, currentLibver, _initResponseCurrentLibrary.url));
    } else if (TestNeedExitFromCurrentAb(abData)) {
        list.push_back(MakeInfo(LibraryMode::Main, mainLibver, mainUrl));
    } else if (TestNeedUpdateCurrentAb(*abData, newLibver, newUrl)) {
        list.push_back(MakeInfo(LibraryMode::Main, mainLibver, mainUrl));
        list.push_back(MakeInfo(LibraryMode::Ab, newLibver, newUrl, abData->id, abData->track, abData->name));
    } else {
        list.push_back(MakeInfo(LibraryMode::Ab, currentLibver, _initResponseCurrentLibrary.url, abData->id,
                                abData->track, abData->name));
    }

    auto finish = [this, onDone = std::move(onDone)](std::vector<LibrarySwitchInfo> infos, bool needEnterAb,
                                                     LibrarySwitchInfo enter) {
        if (needEnterAb)
            infos.push_back(std::move(enter));
        if (infos.back().mode != LibraryMode::Hack && enableLibraryHackModeOnUpdate)
            infos.push_back(MakeInfo(LibraryMode::Hack, targetLibraryHackLibver, _initResponseNextLibrary.url));
        onDone(std::move(infos));
    };
    if (list.back().mode != LibraryMode::Main) {
        finish(std::move(list), false, {});
        return;
    }
    TestNeedEnterToAb([life = std::weak_ptr<char>(_life), list, finish](bool needEnterAb, std::int32_t abId,
                                                                         const std::string& abLibver,
                                                                         const std::string& abUrl,
                                                                         const std::string& abTrack,
                                                                         const std::string& abName) {
        if (!life.expired())
            finish(list, needEnterAb, MakeInfo(LibraryMode::Ab, abLibver, abUrl, abId, abTrack, abName));
    });
}

bool GameRequestController::TestNeedExitFromCurrentHack() const
{
    if (disableLibraryHackModeOnUpdate)
        return true;
    if (!enableLibraryHackModeOnUpdate)
        return false;
    const Player* player = Player::Instance();
    return !player || targetLibraryHackLibver != player->GetCurrentLibver();
}

const InitConnectionResponse::AbTestingItemData* GameRequestController::FindAbTest(std::int32_t id) const
{
    for (const auto& test : _initResponseAb)
        if (test.id == id)
            return &test;
    return nullptr;
}

bool GameRequestController::MatchesExitRules(Player& player, const InitConnectionResponse::AbTestingItemData& test)
{
    // An empty rule list matches everyone; as exit rules it would close the
    // test to all, so a test without exit rules keeps everyone.
    return test.exitTargeting && !test.exitTargeting->empty() && player.CheckTargeting(*test.exitTargeting);
}

bool GameRequestController::TestNeedExitFromCurrentAb(const ABTestData* playerAbData) const
{
    if (!playerAbData || playerAbData->id == 0 || playerAbData->name.empty())
        return true;
    const InitConnectionResponse::AbTestingItemData* test = FindAbTest(playerAbData->id);
    if (!test)
        return true;
    Player* player = Player::Instance();
    if (player && MatchesExitRules(*player, *test))
        return true;
    for (const auto& entry : test->library)
        if (entry.name == playerAbData->name)
            return entry.version.empty() || entry.url.empty();
    return true;
}

bool GameRequestController::TestNeedUpdateCurrentAb(const ABTestData& playerAbData, std::string& newLibver,
                                                    std::string& newUrl) const
{
    newLibver.clear();
    newUrl.clear();
    const InitConnectionResponse::AbTestingItemData* test = FindAbTest(playerAbData.id);
    if (!test)
        return false;
    for (const auto& entry : test->library) {
        if (entry.name != playerAbData.name)
            continue;
        if (entry.version == playerAbData.libver)
            return false;
        newLibver = entry.version;
        newUrl = entry.url;
        return true;
    }
    return false;
}

void GameRequestController::TestNeedEnterToAb(AbEnterDone onDone)
{
    std::vector<std::int32_t> ids;
    Player* player = Player::Instance();
    for (const auto& test : _initResponseAb) {
        if (!test.available || !player)
            continue;
        const bool fits = !test.targeting || player->CheckTargeting(*test.targeting);
        if (fits && !MatchesExitRules(*player, test))
            ids.push_back(test.id);
    }
    if (ids.empty()) {
        onDone(false, 0, {}, {}, {}, {});
        return;
    }
    auto process = AbStartRequest::Send(ids, Core::ConfigurationData::Instance().Library().MainLibver());
    if (!process) {
        onDone(false, 0, {}, {}, {}, {});
        return;
    }
    process->Handle([onDone](Core::RequestResult<AbStartResponse> result) {
        if (!result.error.Code.empty())
            Core::Debug::LogError("AbStart request error: " + result.error.Message);
        if (result.isSuccess && result.data.abId != 0) {
            onDone(true, result.data.abId, result.data.library.version, result.data.library.url,
                   result.data.abTrack, result.data.library.name);
            return;
        }
        onDone(false, 0, {}, {}, {}, {});
    });
}

void GameRequestController::LoadLibraryDocument(const std::string& url,
                                                std::function<void(std::optional<std::string>)> onDone)
{
    // An https URL stands as it is; anything else lies under the static base.
    std::string base = GetFullStaticUrl();
    std::string path = url;
    if (url.rfind("https://", 0) == 0) {
        const std::size_t slash = url.find('/', 8);
        base = url.substr(0, slash);
        path = slash == std::string::npos ? "/" : url.substr(slash);
    }
    Core::StaticContentUtil::LoadTextAsync(path, std::move(onDone), base, LIBRARY_DOWNLOAD_TIMEOUT,
                                           LIBRARY_MAX_BYTES);
}

void GameRequestController::TryUpdateGameLibraryFromInfo(const LibrarySwitchInfo& info, LibraryInfoDone onDone)
{
    GameLibraryController* library = GameLibraryController::Instance();
    if (info.url.empty() || !library) {
        onDone(false, false, false);
        return;
    }
    if (info.url == library->CurrentUrl()) {
        OnLibraryDocumentReady(info, library->CurrentData(), true, std::move(onDone));
        return;
    }
    LoadLibraryDocument(info.url, [this, life = std::weak_ptr<char>(_life), info,
                                   onDone = std::move(onDone)](std::optional<std::string> text) {
        if (life.expired())
            return;
        if (!text) {
            onDone(false, true, false);
            return;
        }
        std::shared_ptr<LibrariesData> document;
        try {
            document = LibrariesData::FromJson(*text);
        } catch (const std::exception& error) {
            Core::Debug::LogError(std::string("failed to parse libraries data from text: ") + error.what());
            onDone(false, false, false);
            return;
        }
        if (!LibraryList::Instance().IsDataValid(*document, true)) {
            Core::Debug::LogError("downloaded lib data is not valid! version: " + document->version
                                  + ", checksum: " + document->checksum + ".");
            onDone(false, false, false);
            return;
        }
        OnLibraryDocumentReady(info, std::move(document), false, onDone);
    });
}

void GameRequestController::OnLibraryDocumentReady(const LibrarySwitchInfo& info,
                                                   std::shared_ptr<LibrariesData> document, bool sameUrl,
                                                   LibraryInfoDone onDone)
{
    if (!document) {
        onDone(false, false, false);
        return;
    }
    CheckAndUpdateLocalBundlesForLibrariesData(document, [this, life = std::weak_ptr<char>(_life), info, document,
                                                          sameUrl, onDone](bool success) {
        if (life.expired())
            return;
        GameLibraryController* library = GameLibraryController::Instance();
        if (!library) {
            onDone(false, false, false);
            return;
        }
        if (sameUrl) {
            // The current library stays whatever its packages did; the start-up checks them again.
            library->ChangeStatus(library->CurrentSource(), true);
        } else if (!success) {
            LocalBundlesHelper::CleanupAfterReject(*document);
            onDone(false, true, false);
            return;
        } else {
            const std::shared_ptr<LibrariesData> previous = library->CurrentData();
            if (!ApplyNewLibrariesData(document, info.url)) {
                LocalBundlesHelper::CleanupAfterReject(*document);
                onDone(false, false, false);
                return;
            }
            // The replaced library is compared with the new one, which is current by now.
            if (previous)
                LocalBundlesHelper::CleanupAfterAccept(*previous, *document);
        }
        if (Player* player = Player::Instance())
            player->SetLibraryMode(info.mode, info.libver, info.abId, info.abTrack, info.abName);
        onDone(true, false, sameUrl);
    });
}

void GameRequestController::CheckAndUpdateLocalBundlesForLibrariesData(const std::shared_ptr<LibrariesData>& data,
                                                                       std::function<void(bool)> onDone)
{
    const int chapters = _initResponseControl ? _initResponseControl->chaptersCountForPreloading : 0;
    LocalBundlesHelper::CheckAndUpdateLocalBundles(
        LibrariesDataUtil::GetBundlesForStartPlusNextChapters(*data, chapters),
        [data, onDone = std::move(onDone)](bool success) {
            if (success) {
                onDone(true);
                return;
            }
            LocalBundlesHelper::CheckAndUpdateLocalBundles(LibrariesDataUtil::GetBundlesForStart(*data), onDone);
        });
}

bool GameRequestController::ApplyNewLibrariesData(const std::shared_ptr<LibrariesData>& data,
                                                  const std::string& sourceUrl)
{
    GameLibraryController* library = GameLibraryController::Instance();
    if (!library)
        return false;
    try {
        library->SetData(data, true, sourceUrl, LibrarySource::Server, true);
    } catch (const std::exception& error) {
        Core::Debug::LogError(std::string("the downloaded library did not load, the previous one stays: ")
                              + error.what());
        return false;
    }
    return true;
}

void GameRequestController::CheckCurrentGameLibrary(std::function<void()> onDone)
{
    GameLibraryController* library = GameLibraryController::Instance();
    if (!library || !library->CurrentData()) {
        if (onDone)
            onDone();
        return;
    }
    const std::shared_ptr<LibrariesData> current = library->CurrentData();
    LocalBundlesHelper::CheckAndUpdateLocalBundles(
        LibrariesDataUtil::GetBundlesForStart(*current),
        [this, life = std::weak_ptr<char>(_life), onDone](bool success) {
            if (life.expired())
                return;
            if (success) {
                if (onDone)
                    onDone();
                return;
            }
            Core::Debug::LogError("# current lib bundles check and update failed!");
            GameWindowManager* windows = GameWindowManager::Instance();
            if (!windows) {
                Core::Debug::LogError("GameRequestController: library error window without a window manager");
                return;
            }
            const InitConnectionResponse::InitControlData::LibraryErrorData texts = LibraryErrorTexts();
            windows->OpenConfirmWindow(
                texts.title, texts.description, texts.support, texts.retry,
                [this, life, onDone] {
                    if (life.expired())
                        return;
                    const LocaleLibrary* locale = LocaleLibrary::Instance();
                    GameFeedback::Open(locale && locale->Locale() ? locale->Locale()->windows.rate.support.mailPrefix
                                                                  : std::string());
                    // Back from the form the player still needs the way to retry.
                    CheckCurrentGameLibrary(onDone);
                },
                [this, life, onDone] {
                    if (!life.expired())
                        CheckCurrentGameLibrary(onDone);
                },
                false, false);
        });
}

InitConnectionResponse::InitControlData::LibraryErrorData GameRequestController::LibraryErrorTexts() const
{
    if (_initResponseControl && _initResponseControl->window && _initResponseControl->window->libraryError)
        return *_initResponseControl->window->libraryError;
    return {};
}

void GameRequestController::ShowRetryOrIgnoreDialog(std::function<void()> onRetry, std::function<void()> onIgnore)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows) {
        // Nobody can answer: go on as if the player chose to try later.
        Core::Debug::LogError("GameRequestController: retry window without a window manager");
        if (onIgnore)
            onIgnore();
        return;
    }
    const InitConnectionResponse::InitControlData::LibraryErrorData texts = LibraryErrorTexts();
    windows->OpenConfirmWindow(texts.title, texts.description, texts.tryLater, texts.retry, std::move(onIgnore),
                               std::move(onRetry), true, false);
}

} // namespace Norvellan::Game::Server
