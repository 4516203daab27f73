#pragma once

#include "Game/Scenes/Match3/ILevelWindows.h"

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

// The level-end windows until the game's own exist: the restart window
// ("Out of turns") with Restart and Leave, the game's placeholder window
// opened through the window manager on the windows layer. The other windows
// have nothing to show and are done at once.
class StandInLevelScreens final : public Game::ILevelWindows {
public:
    static constexpr const char* LOSE_TEXT = "Out of turns";

    // The window manager on the layer with the UI package's windows; both outlive this.
    StandInLevelScreens(Engine::Transform* windowsLayer, Core::IAssetFactory* ui);
    ~StandInLevelScreens() override;
    StandInLevelScreens(const StandInLevelScreens&) = delete;
    StandInLevelScreens& operator=(const StandInLevelScreens&) = delete;

    // Closes every window, dropping their callbacks.
    void HideAll();
    bool RestartWindowOpen() const { return _restartWindowOpen; }
    Game::GameWindowManager& Windows() const { return *_windows; }

    void OpenBoostUseWindow(Game::BoostLibItem, std::function<void(bool)> onDone) override { onDone(false); }
    void OpenNewBoostWindow(const std::vector<int>&, std::function<void()> onDone) override { onDone(); }
    void OpenRestartLevelWindow(RestartClosed onClose, std::optional<Game::BoostLibItem> boost) override;

private:
    void CloseRestartWindow(bool restart);

    std::unique_ptr<Game::GameWindowManager> _windows;
    bool _restartWindowOpen = false;
    RestartClosed _restartClosed;
};

} // namespace Norvellan::Quillmere
