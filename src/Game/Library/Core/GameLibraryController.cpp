/*
 * Switches the game from one library document to another and tells listeners about it. Local
 * loading and server sync both end in SetData, which swaps the document, reloads the section list
 * from it and rolls back if that throws. ChangeStatus comes last, so listeners see the new
 * document, URL and source together. The single instance also serves the static version texts,
 * which work without a controller too.
 */
#include "Game/Library/Core/GameLibraryController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/LibraryException.h"
#include "Game/Library/Core/ILibraryServer.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Core/LocalLibraryProvider.h"

namespace Norvellan::Game {

GameLibraryController::GameLibraryController()
{
    // The throw comes before the assignment, so a failed second construction leaves the first
    // controller registered.
    if (_instance)
        throw Core::LibraryException("singleton error!");
    _instance = this;
}

GameLibraryController::~GameLibraryController()
{
    if (_instance == this)
        _instance = nullptr;
}

Engine::Event<>& GameLibraryController::StatusChangedEvent()
{
    // A function-local static is built on first use, so listeners can subscribe before a
    // controller exists.
    static Engine::Event<> event;
    return event;
}

void GameLibraryController::LoadDataFromLocal(SettingsController& settings, const std::function<void()>& onDone)
{
    LocalLibraryProvider provider(settings, LibraryFileType::Gz, FileLoaderType::File);
    std::shared_ptr<LibrariesData> found;
    std::string foundUrl;
    LibrarySource foundSource = LibrarySource::Undefined;
    // The lambda writes to locals by reference, and they are read right after this call, so the
    // provider has to answer before it returns.
    provider.TryGetLibrariesData([&](std::shared_ptr<LibrariesData> document, const std::string& url,
                                     LibrarySource source) {
        found = std::move(document);
        foundUrl = url;
        foundSource = source;
    });
    // Either gap is fatal. The reason text lists each one that applies, so a missing document with
    // an empty URL reports both.
    if (!found || foundUrl.empty()) {
        std::string reason;
        if (!found)
            reason += "LibrariesData is null;";
        if (foundUrl.empty())
            reason += "Data url not exists;";
        reason += std::string("DataSource=") + ToString(foundSource);
        throw Core::LibraryException(
            "local library initialization failed! Please, check libraries in StreamingAssets. exReason: " + reason);
    }
    // No backup is written for a local copy, and it counts as not actual until a sync confirms it.
    SetData(std::move(found), false, foundUrl, foundSource, false);
    onDone();
}

void GameLibraryController::SetData(std::shared_ptr<LibrariesData> document, bool withLocalBackup,
                                    const std::string& dataUrl, LibrarySource source, bool isActual)
{
    // The old document and URL are held in locals until loading succeeds, since the rollback below
    // needs both. The new document must not be null, as it is dereferenced for loading.
    std::shared_ptr<LibrariesData> previousData = std::exchange(_currentData, std::move(document));
    Core::Debug::LogWarning("GameLibraryController.CurrentUrl = " + dataUrl);
    std::string previousUrl = std::exchange(_currentUrl, dataUrl);
    LibraryList& list = LibraryList::Instance();
    try {
        list.ClearData();
        list.LoadData(*_currentData);
    } catch (...) {
        // Half-loaded sections would mix two documents: go back to the one
        // that loaded before.
        _currentData = std::move(previousData);
        _currentUrl = std::move(previousUrl);
        list.ClearData();
        // On the very first load there is nothing to go back to, so the sections stay empty.
        if (_currentData) {
            try {
                list.LoadData(*_currentData);
            } catch (const std::exception& error) {
                list.ClearData();
                Core::Debug::LogError(std::string("the previous library did not load again: ") + error.what());
            }
        }
        // This rethrows the failure of the new document. An error from reloading the old one was
        // already handled and logged above, so it doesn't replace it.
        throw;
    }
    // The backup waits until every section has loaded, so a document that fails can't overwrite
    // the persistent copy.
    if (withLocalBackup)
        LocalLibraryProvider::SaveLibrariesData(*_currentData, dataUrl);
    ChangeStatus(source, isActual);
}

void GameLibraryController::ChangeStatus(LibrarySource source, bool isActual)
{
    // Both fields are set before the event is raised, because listeners may read them from the
    // controller.
    _currentSource = source;
    _currentIsActual = isActual;
    StatusChangedEvent().Raise();
}

void GameLibraryController::SyncWithServer(ILibraryServer& server, const std::function<void()>& onDone)
{
    // The callback holds a plain pointer to this controller, which therefore has to live until the
    // answer arrives. onDone is copied, so the caller's function object need not.
    server.RequestCurrentLibrary(_currentUrl, [this, onDone](std::optional<ServerLibraryAnswer> answer) {
        if (answer) {
            // The comparison uses the URL that is current when the answer arrives, not the one
            // that was sent. On a match the source is kept, so a locally loaded document stays
            // marked as local but becomes actual.
            if (answer->url == _currentUrl) {
                ChangeStatus(_currentSource, true);
            } else if (answer->document) {
                if (LibraryList::Instance().IsDataValid(*answer->document, true)) {
                    // A document that does not load leaves the previous one current; the sync still ends.
                    try {
                        SetData(answer->document, true, answer->url, LibrarySource::Server, true);
                    } catch (const std::exception& error) {
                        Core::Debug::LogError(std::string("the server's library did not load, the previous one stays: ")
                                              + error.what());
                    }
                } else {
                    Core::Debug::LogError("the server's library failed validation, checksum: "
                                          + answer->document->checksum);
                }
            }
        }
        // Reached with no answer, a confirmed URL, a failed validation or a failed load alike, so
        // a caller waiting for the sync isn't left hanging.
        if (onDone)
            onDone();
    });
}

std::pair<std::optional<std::string>, bool> GameLibraryController::GetVersionInfo(const LibrariesData* document)
{
    if (!document)
        return {std::nullopt, false};
    // An override beats the version: override "x" with version "1.2" gives ("x", true), while
    // version "1.2" alone gives ("1.2", false).
    if (document->overrideLibrary.empty())
        return {document->version.empty() ? std::string("production") : document->version, false};
    return {document->overrideLibrary, true};
}

std::string GameLibraryController::GetVersionForShow(const LibrariesData* document)
{
    auto [text, overridden] = GetVersionInfo(document);
    std::string shown = text.value_or(std::string());
    return overridden ? "prod(" + shown + ")" : shown;
}

std::pair<std::optional<std::string>, bool> GameLibraryController::GetCurrentVersionInfo()
{
    return GetVersionInfo(_instance ? _instance->_currentData.get() : nullptr);
}

std::string GameLibraryController::GetCurrentVersionForShow()
{
    return GetVersionForShow(_instance ? _instance->_currentData.get() : nullptr);
}

std::optional<std::string> GameLibraryController::GetCurrentVersionForLog() { return GetCurrentVersionInfo().first; }

} // namespace Norvellan::Game
