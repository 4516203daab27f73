#pragma once

namespace Norvellan::Game {

// A booster tile view that shows how its tile came onto the board.
class ISpawnableTileView {
public:
    virtual ~ISpawnableTileView() = default;
    // Placed by a start or fail boost.
    virtual void ShowStartSpawn() = 0;
    // Made by a match.
    virtual void ShowMatchSpawn() = 0;
    // Made by a colour bomb combined with a booster.
    virtual void ShowColorBombSpawn() = 0;
};

} // namespace Norvellan::Game
