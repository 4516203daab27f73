// The game request controller's library switching: which configuration
// library (main, A/B test, hack) the player should run on after "initV3",
// entering and leaving A/B tests, and loading and applying a new document.
#include "Game/Server/GameRequestController.h"

#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/StaticContentUtil.h"
#include "Game/Assets/LocalBundlesHelper.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibrariesDataUtil.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Server/Requests/AbStartRequest.h"
#include "Game/Support/GameFeedback.h"
#include "Game/Windows/GameWindowManager.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace Norvellan::Game::Server {

// The returned aggregate is filled in field order, which starts with libver, url and mode, while
// the parameters start with mode, libver and url. Reordering the fields needs the same change
// here, as libver and url are both strings and would swap silently.
GameRequestController::LibrarySwitchInfo GameRequestController::MakeInfo(LibraryMode mode, std::string libver,
                                                                          std::string url, std::int32_t abId,
                                                                          std::string abTrack, std::string abName)
{
    return {std::move(libver), std::move(url), mode, abId, std::move(abTrack), std::move(abName)};
}

// Runs the library update when there is a connection and an init response, and otherwise calls
// onDone at once so start-up goes on with the library in use. An outdated client gets the update
// window instead, and cancelling that window continues with onDone.
void GameRequestController::TryCheckAbTest(std::function<void()> onDone)
{
    if (Core::InternetChecker::IsConnectionAvailable() && _initResponseControl) {
        if (CheckClientNeedUpdateForAb(_initResponseControl->libraryUpdateVersionV2)) {
            ShowLibraryNeedUpdateConfirmWindow(onDone);
            return;
        }
        // The soft version shows no window: a client below it just skips the library switch and
        // falls through to the onDone at the end. A client that meets it goes on only if the init
        // response carried A/B data.
        if (!CheckClientNeedUpdateForAb(_initResponseControl->softLibraryUpdateVersionV2) && _initResponseHasAb) {
            // The weak_ptr to _life tells a late callback whether the controller still exists, and
            // it has to be tested before any use of this. The same guard is repeated in the
            // asynchronous steps below.
            TryUpdateGameLibrary([this, life = std::weak_ptr<char>(_life), onDone](bool success, bool currentUsed) {
                if (life.expired())
                    return;
                // A newly applied library had its packages checked before it was set, so onDone
                // can follow directly. If nothing was applied, or the library in use was kept, its
                // packages have not been confirmed and CheckCurrentGameLibrary does that first.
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

// A negative comparison is read as the running game being older than the given version. An empty
// version, or one that cannot be compared, counts as no update needed, so a bad value from the
// server does not hold the player back.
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
    // The texts stay default-constructed unless the init response has the whole chain of control,
    // window and libraryUpdate, each link of which may be missing.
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

// Builds the list of candidate libraries, ordered from the last resort to the most preferred, and
// tries it from the back. onDone receives success and whether the library already in use was kept.
void GameRequestController::TryUpdateGameLibrary(LibraryUpdateDone onDone)
{
    GetLibrarySwitchInfos([this, life = std::weak_ptr<char>(_life),
                           onDone = std::move(onDone)](std::vector<LibrarySwitchInfo> list) {
        if (life.expired())
            return;
        // The debug inputs apply to one update only.
        enableLibraryHackModeOnUpdate = false;
        // The reset has to wait until the list is built, because GetLibrarySwitchInfos and its
        // finish step read these inputs, possibly only after the AbStart reply. The Hack entry
        // holds its own copy of the target libver by then.
        disableLibraryHackModeOnUpdate = false;
        initLibverHackLibrary.clear();
        targetLibraryHackLibver.clear();
        // The attempts run one after another through asynchronous callbacks, so they share one
        // list that lives as long as the last callback holding it.
        auto shared = std::make_shared<std::vector<LibrarySwitchInfo>>(std::move(list));
        const int last = static_cast<int>(shared->size()) - 1;
        TryUpdateGameLibraryAt(std::move(shared), last, onDone);
    });
}

// Tries one entry and steps down on failure. With Main, Ab and Hack in the list it starts at index
// 2, then goes to 1 and 0; index -1 means that nothing could be applied and ends with
// onDone(false, false).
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
            // Retry repeats the same index, so another retryable failure brings the dialog back.
            // Ignore moves to the next lower entry. With two entries, index 1 asks and index 0
            // does not; with a single entry, index 0 is the preferred one and asks.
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

// Chooses a base list from the player's current mode, then may add an A/B entry and finally a Hack
// entry. Each later entry is preferred over the earlier ones. The result always has at least one
// entry, which the back() calls rely on.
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
    // A Hack player who has to leave starts again from Main. If the reason was a different target
    // libver, the finish step then puts the new Hack entry on top, giving Main and Hack, or Main,
    // Ab and Hack when a test is entered too.
    if (mode == LibraryMode::Hack && TestNeedExitFromCurrentHack()) {
        list.push_back(MakeInfo(LibraryMode::Main, mainLibver, mainUrl));
    } else if (mode != LibraryMode::Ab) {
        list.push_back(MakeInfo(mode, currentLibver, _initResponseCurrentLibrary.url));
    } else if (TestNeedExitFromCurrentAb(abData)) {
        // TestNeedExitFromCurrentAb returns true for a null abData, so the branches after this one
        // may dereference it. Keep this test ahead of them.
        list.push_back(MakeInfo(LibraryMode::Main, mainLibver, mainUrl));
    } else if (TestNeedUpdateCurrentAb(*abData, newLibver, newUrl)) {
        // Main goes under the new A/B version as its fallback: if the new document cannot be used,
        // the player drops to Main and not to the older version of the test.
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
        // A list that already ends in Hack stays as it is, since that player is keeping the
        // current Hack library. Otherwise the requested one goes last and is tried first.
        if (infos.back().mode != LibraryMode::Hack && enableLibraryHackModeOnUpdate)
            infos.push_back(MakeInfo(LibraryMode::Hack, targetLibraryHackLibver, _initResponseNextLibrary.url));
        onDone(std::move(infos));
    };
    // Entering a test is considered only when Main would be the choice. Someone staying in a test
    // or on a Hack library is not offered another, while someone who has just left either one may
    // enter a test in the same update.
    if (list.back().mode != LibraryMode::Main) {
        finish(std::move(list), false, {});
        return;
    }
    TestNeedEnterToAb([life = std::weak_ptr<char>(_life), list, finish](bool needEnterAb, std::int32_t abId,
                                                                         const std::string& abLibver,
                                                                         const std::string& abUrl,
                                                                         const std::string& abTrack,
                                                                         const std::string& abName) {
        // TestNeedEnterToAb does not check the controller's lifetime in its reply handler, so the
        // check belongs here, before finish uses its captured this.
        if (!life.expired())
            finish(list, needEnterAb, MakeInfo(LibraryMode::Ab, abLibver, abUrl, abId, abTrack, abName));
    });
}

// The disable flag wins over the enable flag. With neither set the player stays on Hack. With
// enable set, the player stays only if the target libver equals the current one, so asking for the
// library already in use causes no detour through Main.
bool GameRequestController::TestNeedExitFromCurrentHack() const
{
    if (disableLibraryHackModeOnUpdate)
        return true;
    if (!enableLibraryHackModeOnUpdate)
        return false;
    const Player* player = Player::Instance();
    return !player || targetLibraryHackLibver != player->GetCurrentLibver();
}

// The pointer refers to an element of _initResponseAb and is valid only until that container
// changes, so it should not be stored. Null means that the init response does not list the test.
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

// The player leaves when the stored test data is missing or incomplete, the test is no longer
// listed, the exit rules match, or the player's variant is gone or has no version or url. The
// available flag is not consulted: it governs entering only, so an unavailable test that is still
// listed keeps its players.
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

// Looks for the player's variant by name and reports its version and url if the version differs
// from the stored libver. A changed url alone is no update. On false both outputs are empty,
// because they are cleared first.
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

// Collects the tests the player may enter and sends all their ids in one AbStart request; the
// reply names the one test and variant to use. Having no candidates, no request process or no
// usable reply all end in onDone(false, ...), which leaves Main as the choice.
void GameRequestController::TestNeedEnterToAb(AbEnterDone onDone)
{
    std::vector<std::int32_t> ids;
    Player* player = Player::Instance();
    for (const auto& test : _initResponseAb) {
        if (!test.available || !player)
            continue;
        // Missing targeting admits everyone. The exit rules are tested as well, since a player who
        // matches them would enter now and be sent out again by TestNeedExitFromCurrentAb at the
        // next update.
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
        // An abId of 0 means no test was assigned, even when the request itself succeeded;
        // TestNeedExitFromCurrentAb reads a stored id of 0 the same way.
        if (result.isSuccess && result.data.abId != 0) {
            onDone(true, result.data.abId, result.data.library.version, result.data.library.url,
                   result.data.abTrack, result.data.library.name);
            return;
        }
        onDone(false, 0, {}, {}, {}, {});
    });
}

void GameRequestController::LoadStaticText(const std::string& url, std::function<void(std::optional<std::string>)> onDone,
                                           float timeout, std::size_t maxBytes)
{
    // As the static base itself, another host is reached over https only: a
    // library fetched in the clear could be swapped on its way.
    if (url.rfind("http://", 0) == 0) {
        // The refusal reaches the caller as an empty result, just like a failed download.
        Core::Debug::LogError("GameRequestController: a plain-http download is refused: " + url);
        onDone(std::nullopt);
        return;
    }
    // An https URL stands as it is; anything else lies under the static base.
    std::string base = GetFullStaticUrl();
    std::string path = url;
    if (constexpr std::string_view scheme = "https://"; url.rfind(scheme, 0) == 0) {
        // The search starts after the 8 characters of the scheme, so its own slashes are not
        // found. With a 4-letter host the next slash is at 12: base takes the first 12 characters
        // and path the rest, slash included. Without a slash, base is the whole url and path
        // becomes "/".
        const std::size_t slash = url.find('/', scheme.size());
        base = url.substr(0, slash);
        path = slash == std::string::npos ? "/" : url.substr(slash);
    }
    Core::StaticContentUtil::LoadTextAsync(path, std::move(onDone), base, timeout, maxBytes);
}

void GameRequestController::LoadLibraryDocument(const std::string& url,
                                                std::function<void(std::optional<std::string>)> onDone)
{
    LoadStaticText(url, std::move(onDone), LIBRARY_DOWNLOAD_TIMEOUT, _libraryMaxBytes);
}

std::string GameRequestController::GetFullStaticUrl(const std::string& partialUrl) const
{
    // The qualified name selects the base class method, where the plain name would find this one
    // again. The cast drops const for that call.
    return const_cast<GameRequestController*>(this)->Core::RequestController::GetFullStaticUrl(partialUrl);
}

void GameRequestController::Get(const std::string& url, GetDone onDone)
{
    // The callback captures only onDone and url, not the controller, so it needs no lifetime
    // check.
    LoadStaticText(url, [onDone = std::move(onDone), url](std::optional<std::string> text) {
        if (text)
            onDone(true, *text, "");
        else
            onDone(false, "", "the download of " + url + " failed or is larger than "
                                  + std::to_string(LEVEL_MAX_BYTES) + " bytes");
    }, LEVEL_DOWNLOAD_TIMEOUT, LEVEL_MAX_BYTES);
}

// Brings one candidate into use. The three results are success, whether a retry makes sense, and
// whether the library in use was kept. Failed downloads and failed packages can be retried; a
// missing url, or a document that does not parse, validate or load, cannot.
void GameRequestController::TryUpdateGameLibraryFromInfo(const LibrarySwitchInfo& info, LibraryInfoDone onDone)
{
    GameLibraryController* library = GameLibraryController::Instance();
    if (info.url.empty() || !library) {
        onDone(false, false, false);
        return;
    }
    // The url alone decides that the library is already in use; libver is not compared. The
    // download is skipped, but the remaining steps still run so that the player's mode is
    // recorded.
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

// Fetches the packages first and switches the library only once they are there, so a failed
// package download leaves the current library untouched.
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
            // The old document has to be taken before ApplyNewLibrariesData, because CurrentData
            // returns the new one afterwards and the cleanup needs both.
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
        // The mode is recorded last, so a rejected library never changes it. It is also set when
        // the url is unchanged, as the same document can serve another mode, for example when a
        // test ends and Main has the same url.
        if (Player* player = Player::Instance())
            player->SetLibraryMode(info.mode, info.libver, info.abId, info.abTrack, info.abName);
        onDone(true, false, sameUrl);
    });
}

// Tries the start packages together with those of the next chapters, and on failure the start
// packages alone. Missing the later chapters therefore does not reject a library. The callback
// holds data, which keeps the document alive for the second attempt.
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

// Turns an exception from SetData into false, so the caller can clean up the rejected document and
// the list can move on to its next entry.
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

// Checks the start packages of the library in use and calls onDone only after they succeed, or at
// once when there is no library to check. On failure both window buttons lead back here, so the
// player cannot go on without the packages.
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
            // The first callback belongs to the third text and the second to the fourth: support,
            // then retry. ShowRetryOrIgnoreDialog uses the same pairing for tryLater and retry, so
            // texts and callbacks have to be moved together.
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

// Returns a copy, with default texts when any link of the chain is missing, so a window can still
// be opened without server texts.
InitConnectionResponse::InitControlData::LibraryErrorData GameRequestController::LibraryErrorTexts() const
{
    if (_initResponseControl && _initResponseControl->window && _initResponseControl->window->libraryError)
        return *_initResponseControl->window->libraryError;
    return {};
}

// Asks whether to try the same library again or go on to the next one. The texts are those of the
// library error window, but tryLater takes the place of the support button.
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
