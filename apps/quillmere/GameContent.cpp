#include "GameContent.h"

#include "App/App.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LocalLibraryProvider.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Game/Settings/SettingsController.h"

#include <functional>
#include <stdexcept>

namespace Norvellan::Quillmere {

namespace {

// Loads from the content folder finish within a few frames.
constexpr int MAX_LOAD_FRAMES = 600;

void StepUntil(const std::function<bool()>& done, const char* what)
{
    for (int frame = 0; frame < MAX_LOAD_FRAMES && !done(); ++frame)
        Engine::App::Instance()->StepFrame(0.0f);
    if (!done())
        throw std::runtime_error(std::string(what) + " did not load from the content folder");
}

} // namespace

GameContent::GameContent() = default;

GameContent::~GameContent()
{
    // The audio controller follows the settings about to go.
    if (_followsAudio)
        Core::AudioController::Dispose();
    if (_assets)
        _assets->Dispose();
    _assets.reset();
    _library.reset();
}

void GameContent::Load()
{
    bool listed = false;
    Core::AssetsHelper::Init([&listed] { listed = true; });
    StepUntil([&listed] { return listed; }, "the shipped-package list");

    _settingsRecord = std::make_unique<Game::PlayerGameSettings>();
    _settings = std::make_unique<Game::SettingsController>(*_settingsRecord);
    _library = std::make_unique<Game::GameLibraryController>();
    bool current = false;
    Game::LocalLibraryProvider(*_settings).TryGetLibrariesData(
        [this, &current](std::shared_ptr<Game::LibrariesData> document, const std::string& url,
                         Game::LibrarySource source) {
            if (document)
                _library->SetData(std::move(document), false, url, source, false);
            current = _library->CurrentData() != nullptr;
        });
    StepUntil([&current] { return current; }, "the shipped library");
    if (!Game::GameAssetsController::MAIN_M3_BUNDLE())
        throw std::runtime_error("the shipped library names no match-3 art package");

    _assets = std::make_unique<Game::GameAssetsController>();
    bool ready = false;
    _assets->InitFactories([&ready] { ready = true; });
    StepUntil([this, &ready] { return ready || !_assets->StartupError().empty(); }, "the fixed content packages");
    if (!_assets->StartupError().empty()) {
        // The packages loading beside the one that failed refuse the dispose
        // of the content's end while they make assets, from a destructor:
        // they finish first.
        for (int frame = 0; frame < MAX_LOAD_FRAMES && _assets->IsAnyFactoryInstantiating(); ++frame)
            Engine::App::Instance()->StepFrame(0.0f);
        throw std::runtime_error(_assets->StartupError());
    }
    // Sounds play as the settings' switches say, as after the game's start-up.
    if (!Core::AudioController::IsInitialized()) {
        Core::AudioController::Init(_settings.get());
        _followsAudio = true;
    }
}

} // namespace Norvellan::Quillmere
