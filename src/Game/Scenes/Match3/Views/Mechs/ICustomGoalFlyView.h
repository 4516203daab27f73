#pragma once

#include "Game/Scenes/Match3/Views/Mechs/IGoalFlyView.h"

namespace Norvellan::Game {

class TileView;

// A view that shows its own flight for a destroyed tile that is not part of
// a match.
class ICustomGoalFlyView : public virtual IGoalFlyView {
public:
    // The view releases the tile view itself.
    virtual void PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal) = 0;
};

} // namespace Norvellan::Game
