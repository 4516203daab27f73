#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class BaseBoxMechGfx;
class M3GfxAnimation;

// One box on the board, of either kind: its "Box_Element" on the tile layer
// at the cell's centre, twitching at a lost level, sliding along belts and
// wobbling at the belt's pushes.
class BaseBoxView : public SingleObjectBlockerView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* TWITCH_STATE = "twitch";
    static constexpr const char* CONVEYOR_STATE = "conveyor";
    static constexpr const char* DESTROY_STATE = "destroy";

    BaseBoxView(BaseBoxMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer);

    virtual void SetLevel(int level) = 0;
    // Once: a level lost while it plays only switches the sprites.
    void TryTwitch();
    // The element plays "destroy" on the tile layer and goes back to its pool.
    void PlayDestroy() { PlayLastOnTileLayer(DESTROY_STATE); }
    bool TwitchAnimInProgress() const { return _twitchAnimInProgress; }

protected:
    void OnConveyorRide(M3GfxAnimation& element) override;

private:
    void OnTwitchAnimDone(M3GfxAnimation& anim);
    static void GoToIdle(M3GfxAnimation& anim);

    bool _twitchAnimInProgress = false;
};

} // namespace Norvellan::Game
