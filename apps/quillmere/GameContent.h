#pragma once

#include <memory>

namespace Norvellan::Game {
class GameAssetsController;
class GameLibraryController;
class SettingsController;
class PlayerGameSettings;
} // namespace Norvellan::Game

namespace Norvellan::Quillmere {

// The game's content as its start-up makes it ready, without a server: the
// shipped-package list, the shipped library of the default language and the
// fixed packages of the assets controller, from the build's content folder,
// and the audio controller following the settings while this lives.
class GameContent {
public:
    GameContent();
    ~GameContent();
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    // Loads everything, stepping the app's frames until it is ready. Throws
    // std::runtime_error when part of it cannot load.
    void Load();

    Game::GameAssetsController& Assets() const { return *_assets; }

private:
    std::unique_ptr<Game::PlayerGameSettings> _settingsRecord;
    std::unique_ptr<Game::SettingsController> _settings;
    std::unique_ptr<Game::GameLibraryController> _library;
    std::unique_ptr<Game::GameAssetsController> _assets;
    bool _followsAudio = false;
};

} // namespace Norvellan::Quillmere
