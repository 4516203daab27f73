#pragma once

#include "Core/Event.h"
#include "Game/Library/Core/LibrarySource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Norvellan::Game {

class ILibraryServer;
class LibrariesData;
class SettingsController;

// Holds the current library document, where it came from and whether the
// server has confirmed it, and makes a new document current by reloading
// every library section.
class GameLibraryController {
public:
    // Fails with "singleton error!" when a controller exists.
    GameLibraryController();
    ~GameLibraryController();
    GameLibraryController(const GameLibraryController&) = delete;
    GameLibraryController& operator=(const GameLibraryController&) = delete;

    static GameLibraryController* Instance() { return _instance; }

    // Null before the first load.
    const std::shared_ptr<LibrariesData>& CurrentData() const { return _currentData; }
    const std::string& CurrentUrl() const { return _currentUrl; }
    LibrarySource CurrentSource() const { return _currentSource; }
    bool CurrentIsActual() const { return _currentIsActual; }

    // Raised whenever source and actuality are set.
    static Engine::Event<>& StatusChangedEvent();

    // Makes the persistent or the shipped copy current (the provider works on
    // the given settings), then calls onDone. Fails, without calling onDone,
    // when no document or no URL was found.
    void LoadDataFromLocal(SettingsController& settings, const std::function<void()>& onDone);

    // Loads every section from the document. When a section fails, the
    // previous document is loaded again and stays current; the failure then
    // reaches the caller, with the status unchanged and nothing written.
    void SetData(std::shared_ptr<LibrariesData> document, bool withLocalBackup, const std::string& dataUrl,
                 LibrarySource source, bool isActual);
    void ChangeStatus(LibrarySource source, bool isActual);

    // Asks the server for its current library: a URL equal to the current one
    // confirms the current document, a valid downloaded one replaces it (and
    // the persistent copy); no answer leaves everything as it is.
    void SyncWithServer(ILibraryServer& server, const std::function<void()>& onDone);

    // (text, overridden): (null, false) without a current document; the
    // override name when the document has one; else its version or "production".
    static std::pair<std::optional<std::string>, bool> GetCurrentVersionInfo();
    // The version text, "prod(<name>)" when overridden, "" without a document.
    static std::string GetCurrentVersionForShow();
    // The same texts for any document (null: none).
    static std::pair<std::optional<std::string>, bool> GetVersionInfo(const LibrariesData* document);
    static std::string GetVersionForShow(const LibrariesData* document);
    static std::optional<std::string> GetCurrentVersionForLog();

private:
    static inline GameLibraryController* _instance = nullptr;

    std::shared_ptr<LibrariesData> _currentData;
    std::string _currentUrl;
    LibrarySource _currentSource = LibrarySource::Undefined;
    bool _currentIsActual = false;
};

} // namespace Norvellan::Game
