#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

class IHammerRecommendPanel;

// The game UI controller, the window manager and the level condition panel
// as the match-3 scene uses them; while it lives it is Instance.
class IMatch3Ui : public LiveInstance<IMatch3Ui> {
public:
    virtual ~IMatch3Ui() = default;

    // The level panels and the level's popup texts.
    virtual void SwitchToLevel(bool debugMode) = 0;
    // Hides the level, showroom and hardcore panels.
    virtual void SwitchToEmpty() = 0;
    // Ends the window chain, clears the queue and closes every open window.
    virtual void CloseAllWindows(bool immediate, bool destroyObj) = 0;
    // The round has ended: the question whether to quit it goes.
    virtual void CloseLevelQuitWindow() = 0;
    // Rebuilds the goal and turn panel from the current round.
    virtual void ReloadLevelConditionPanel() = 0;
    // The level's boost panel; null while the level panels are not built.
    virtual IHammerRecommendPanel* LevelBoostPanel() = 0;
};

} // namespace Norvellan::Game
