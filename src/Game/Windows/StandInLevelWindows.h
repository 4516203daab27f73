#pragma once

#include "Game/Scenes/Match3/ILevelWindows.h"

namespace Norvellan::Game {

// The level-end windows until the game's own exist: the restart window
// ("Out of moves", or "You left the level" after a quit, in the player's
// language) with Restart and Leave, the game's placeholder window opened
// through the live window manager. The other windows have nothing to show
// and are done at once. While it lives it is the live ILevelWindows.
class StandInLevelWindows final : public ILevelWindows {
public:

    // Forgets an open restart window's answer (its window is closed by the caller).
    void Forget();
    bool RestartWindowOpen() const { return _restartWindowOpen; }

    void OpenBoostUseWindow(BoostLibItem, std::function<void(bool)> onDone) override { onDone(false); }
    void OpenNewBoostWindow(const std::vector<int>&, std::function<void()> onDone) override { onDone(); }
    // Without a window manager the player leaves at once.
    void OpenRestartLevelWindow(RestartClosed onClose, std::optional<BoostLibItem> boost) override;

private:
    void CloseRestartWindow(bool restart);

    bool _restartWindowOpen = false;
    RestartClosed _restartClosed;
};

} // namespace Norvellan::Game
