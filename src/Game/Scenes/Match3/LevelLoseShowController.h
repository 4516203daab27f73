#pragma once

#include "CommonCore/Utils/LifeToken.h"
#include "Game/Scenes/Match3/AfterLevelShowController.h"

namespace Norvellan::Game {

// After a lost or quit round: the level aborted with the player, then, when
// another attempt is possible, the restart window is asked for and, after
// enough failures in a row, the hint boost offered first.
class LevelLoseShowController final : public AfterLevelShowController {
public:
    void BeginShow(bool isManual, Done onDone) override;

protected:
    void FinishShow() override;

private:
    static bool CanTryAgain();
    void TryShowUseBoostWindow(const std::function<void()>& onDone);

    bool _isManual = false;
    bool _showUseBoostWindow = false;
    bool _showRestartLevelWindow = false;
    std::optional<BoostLibItem> _boost;
    Core::LifeToken _life;
};

} // namespace Norvellan::Game
