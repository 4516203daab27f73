#pragma once

#include "CommonCore/Processes/Process.h"
#include "CommonCore/Server/RequestController.h"
#include "Core/Event.h"
#include "Game/Player/LibraryMode.h"
#include "Game/Scenes/Match3/IRequestController.h"
#include "Game/Server/Responses/AuthorizeResponse.h"
#include "Game/Server/Responses/InitConnectionResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Game {
class ABTestData;
class LibrariesData;
class Player;
}

namespace Norvellan::Game::Server {

class ISocialSignInStatus;

// The game's request controller: its gate lets nothing but "ping" out before
// "initV3" has succeeded, and nothing but "authorize" before a known player is
// authorised. It applies the init reply to the session and the player, keeps
// the reply's control data and library entries, checks the app version and
// handles the session error. One at a time (Instance).
class GameRequestController final : public Core::RequestController, public IRequestController {
public:
    static constexpr const char* PROJECT_NAME = "quillmere";
    static constexpr const char* ORIGIN = "quillmere";
    static constexpr int FAILED_REQUEST_THRESHOLD = 1;

    // A library the game may play with.
    struct LibrarySwitchInfo {
        std::string libver;
        // Where the document lies: a path under the static base, or an https URL.
        std::string url;
        LibraryMode mode = LibraryMode::Undefined;
        std::int32_t abId = 0;
        std::string abTrack;
        std::string abName;
    };
    using AbEnterDone = std::function<void(bool needEnterAb, std::int32_t abId, const std::string& abLibver,
                                           const std::string& abUrl, const std::string& abTrack,
                                           const std::string& abName)>;
    using LibraryUpdateDone = std::function<void(bool success, bool currentLibraryUsed)>;
    using LibraryInfoDone = std::function<void(bool success, bool canRetry, bool currentLibraryUsed)>;

    // A downloaded library document: time-out in seconds and size cap (the JSON text cap).
    static constexpr float LIBRARY_DOWNLOAD_TIMEOUT = 60.0f;
    static constexpr std::size_t LIBRARY_MAX_BYTES = 32 * 1024 * 1024;

    // What the build and the platform give the controller besides the player.
    struct Options {
        // The signing key, read from the build's key file; empty: offline.
        std::string serverKey;
        // The API host used after an init time-out; empty: no switch.
        std::string PROXY;
        Core::RequestSettings settings;
        // Null for the libcurl client that completes through the frame driver.
        std::shared_ptr<Engine::IHttpClient> client;
        // Null when the build has no social sign-in.
        const ISocialSignInStatus* signIn = nullptr;
        bool isWebBuild = false;
        // The size cap of a downloaded library document.
        std::size_t libraryMaxBytes = LIBRARY_MAX_BYTES;
    };

    GameRequestController(std::string playerId, std::string preferredLocale, std::string initialServerUrl,
                          Options options);
    ~GameRequestController() override;

    static GameRequestController* Instance();

    // A level file downloaded from the static host is at most this long;
    // the download stops there.
    static constexpr std::size_t LEVEL_MAX_BYTES = 4 * 1024 * 1024;
    static constexpr float LEVEL_DOWNLOAD_TIMEOUT = 30.0f;
    // IRequestController: the scene's level downloads.
    using Core::RequestController::GetFullStaticUrl;
    std::string GetFullStaticUrl(const std::string& partialUrl) const override;
    void Get(const std::string& url, GetDone onDone) override;
    // Raised after each successful init reply.
    static Engine::Event<>& OnInitControlsReady();
    // The one action every game request runs on server error 6: the session
    // error window, whose button quits.
    static const std::function<void()>& GetOnServerErrorAction();
    // The save's session number as decimal text ("0" without a save).
    static std::string SessionId();
    // "[" + ids joined by "," + "]".
    static std::string JoinIds(const std::vector<std::int32_t>& ids);
    // The difference of the first differing pieces (a minus b); 0 with
    // errorOccured when a text is missing, a piece is not a 32-bit number or
    // the piece counts differ.
    static int CompareAppVersions(std::string_view a, std::string_view b, bool& errorOccured);

    std::unique_ptr<Core::Process> InitProcess();
    std::unique_ptr<Core::Process> InitContinueProcess();
    void TrySendInitRequest(std::function<void()> onDone);
    void TrySendInitRequest(std::function<void(bool)> onDone);
    void TrySendAuthorizeRequest(std::function<void()> onDone);
    void TryCheckAppVersion(std::function<void()> onDone);
    bool CheckAppVersion();
    void RedirectToMarketAndQuitApplication();
    void OpenMarketUrl();
    void Sync(std::function<void()> onDone);
    // The current library entry becomes the main one and the player's mode Main.
    void SetMainLibraryAsCurrent();
    void Dispose() override;

    // The start-up's library check: the update window for a client too old
    // for library updates, else the switch to the most preferred library that
    // works, then the current library's start packages.
    void TryCheckAbTest(std::function<void()> onDone);
    // Whether the game version is below libraryUpdateVersion (false when empty or unreadable).
    bool CheckClientNeedUpdateForAb(const std::string& libraryUpdateVersion) const;
    bool IsFrozenSoftLibraryUpdate() const;
    void ShowLibraryNeedUpdateConfirmWindow(std::function<void()> onCanceled);
    void TryUpdateGameLibrary(LibraryUpdateDone onDone);
    // The candidates, the most preferred last.
    void GetLibrarySwitchInfos(std::function<void(std::vector<LibrarySwitchInfo>)> onDone);
    bool TestNeedExitFromCurrentHack() const;
    bool TestNeedExitFromCurrentAb(const ABTestData* playerAbData) const;
    bool TestNeedUpdateCurrentAb(const ABTestData& playerAbData, std::string& newLibver, std::string& newUrl) const;
    void TestNeedEnterToAb(AbEnterDone onDone);
    // Downloads (unless it is the library in use), validates and checks the
    // start packages of the candidate, then makes it current and records the
    // mode in the save.
    void TryUpdateGameLibraryFromInfo(const LibrarySwitchInfo& info, LibraryInfoDone onDone);
    void CheckAndUpdateLocalBundlesForLibrariesData(const std::shared_ptr<LibrariesData>& data,
                                                    std::function<void(bool)> onDone);
    // False, with the previous document still current, when a section fails to load.
    bool ApplyNewLibrariesData(const std::shared_ptr<LibrariesData>& data, const std::string& sourceUrl);
    // Blocks with the library-error window until the current library's start packages are there.
    void CheckCurrentGameLibrary(std::function<void()> onDone);
    void ShowRetryOrIgnoreDialog(std::function<void()> onRetry, std::function<void()> onIgnore);

    bool IsInitRequestDone() const { return _isInitRequestDone; }
    bool IsAuthorized() const { return _isAuthorized; }
    bool IsNewUser() const { return _isNewUser; }
    int CurrentFailedRequests() const { return _currentFailedRequests; }
    const ISocialSignInStatus* SignIn() const { return _signIn; }
    const std::string& Proxy() const { return _proxy; }

    const std::optional<InitConnectionResponse::InitControlData>& InitResponseControl() const
    {
        return _initResponseControl;
    }
    const std::vector<InitConnectionResponse::AbTestingItemData>& InitResponseAb() const { return _initResponseAb; }
    const InitConnectionResponse::LibraryData& InitResponseMainLibrary() const { return _initResponseMainLibrary; }
    const InitConnectionResponse::LibraryData& InitResponseCurrentLibrary() const
    {
        return _initResponseCurrentLibrary;
    }
    const InitConnectionResponse::LibraryData& InitResponseNextLibrary() const { return _initResponseNextLibrary; }

    // Rewards of the last authorise reply, taken one by one by the interface.
    std::vector<AuthorizeResponse::ResponseReward> rewards;

    // Forced library versions of the debug library widget, for one update.
    static bool enableLibraryHackModeOnUpdate;
    static std::string initLibverHackLibrary;
    static std::string targetLibraryHackLibver;
    static bool disableLibraryHackModeOnUpdate;

protected:
    void PerformInit(std::function<void()> onDone) override;
    void PerformSend(const Core::RequestBase& request, std::function<void()> onDone) override;

private:
    using InitProcessPtr = std::shared_ptr<Core::RequestSendProcess<InitConnectionResponse>>;
    using AuthorizeProcessPtr = std::shared_ptr<Core::RequestSendProcess<AuthorizeResponse>>;

    void Gate(std::shared_ptr<const Core::RequestBase> request, std::function<void()> onDone);
    void SendInitRequest(std::function<void(bool)> onDone);
    void OnInitReply(const Core::RequestResult<InitConnectionResponse>& result, const std::function<void(bool)>& onDone);
    void OnAuthorizeReply(const Core::RequestResult<AuthorizeResponse>& result, const std::function<void()>& onDone);
    // Whether the reply's values may go into the session and the URLs.
    static bool IsWellFormed(const Core::Response::SystemData& system, const InitConnectionResponse& reply);
    void TryUpdateGameLibraryAt(std::shared_ptr<std::vector<LibrarySwitchInfo>> list, int index,
                                LibraryUpdateDone onDone);
    void LoadLibraryDocument(const std::string& url, std::function<void(std::optional<std::string>)> onDone);
    void LoadStaticText(const std::string& url, std::function<void(std::optional<std::string>)> onDone, float timeout,
                        std::size_t maxBytes);
    void OnLibraryDocumentReady(const LibrarySwitchInfo& info, std::shared_ptr<LibrariesData> document, bool sameUrl,
                                LibraryInfoDone onDone);
    const InitConnectionResponse::AbTestingItemData* FindAbTest(std::int32_t id) const;
    InitConnectionResponse::InitControlData::LibraryErrorData LibraryErrorTexts() const;
    static bool MatchesExitRules(Player& player, const InitConnectionResponse::AbTestingItemData& test);
    static LibrarySwitchInfo MakeInfo(LibraryMode mode, std::string libver, std::string url, std::int32_t abId = 0,
                                      std::string abTrack = {}, std::string abName = {});

    std::string _proxy;
    const ISocialSignInStatus* _signIn;
    std::size_t _libraryMaxBytes;
    int _currentFailedRequests = 0;
    bool _isAuthorized = false;
    bool _isNewUser = false;
    std::vector<InitConnectionResponse::AbTestingItemData> _initResponseAb;
    // The init reply carried a test list (possibly empty).
    bool _initResponseHasAb = false;
    std::optional<InitConnectionResponse::InitControlData> _initResponseControl;
    InitConnectionResponse::LibraryData _initResponseMainLibrary;
    InitConnectionResponse::LibraryData _initResponseCurrentLibrary;
    InitConnectionResponse::LibraryData _initResponseNextLibrary;
    InitProcessPtr _initRequestSendProcess;
    AuthorizeProcessPtr _authorizeRequestSendProcess;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

} // namespace Norvellan::Game::Server
