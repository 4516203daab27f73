#pragma once

#include "Game/Windows/StandInLevelWindows.h"

#include <memory>

namespace Engine {
class Transform;
}
namespace Norvellan::Core {
class IAssetFactory;
}
namespace Norvellan::Game {
class GameWindowManager;
}

namespace Norvellan::Quillmere {

// The level-end windows of the game window: its own window manager on the
// windows layer, and the game's stand-in level windows opened through it.
class StandInLevelScreens final {
public:
    // The window manager on the layer with the UI package's windows; both outlive this.
    StandInLevelScreens(Engine::Transform* windowsLayer, Core::IAssetFactory* ui);
    ~StandInLevelScreens();
    StandInLevelScreens(const StandInLevelScreens&) = delete;
    StandInLevelScreens& operator=(const StandInLevelScreens&) = delete;

    // Closes every window, dropping their callbacks.
    void HideAll();
    bool RestartWindowOpen() const { return _levelWindows.RestartWindowOpen(); }
    Game::GameWindowManager& Windows() const { return *_windows; }

private:
    std::unique_ptr<Game::GameWindowManager> _windows;
    Game::StandInLevelWindows _levelWindows;
};

} // namespace Norvellan::Quillmere
