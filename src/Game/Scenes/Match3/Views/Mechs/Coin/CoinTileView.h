#pragma once

#include "Engines/Match3/Models/Mechs/Coin/CoinTile.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Match3 {
class Goal;
}

namespace Norvellan::Game {

class GoalMechView;

// The pooled view of one coin: it rests, glints now and then with a sparkle,
// flips when tapped, and when harvested leaves its place with a departure
// from whose end the goal view flies the coin to the panel.
class CoinTileView final : public TileElementTileView<Match3::CoinTile>, public ITappedTileView {
public:
    static constexpr const char* STAY_STATE = "stay";
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* TAP_STATE = "tap";
    static constexpr const char* OFF_STATE = "off";
    static constexpr float TAP_CROSSFADE = 0.2f;

    void ShowAppear(float speed) override;
    void ShowBlow() override {}
    void HandleIdleEvent() override;
    void ShowTapEffect() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // No caller takes a coin's picture away: throws std::logic_error.
    M3GfxAnimation* DisconnectAndGetView();
    // The departure at the coin's place, the flight reserved with the goal
    // view; the view goes back to its pool at once.
    void ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& targetGoal, GoalMechView* goalMechView);

    M3GfxAnimation* MainAnim() const { return _mainAnim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;

private:
    static void OnOffFxAnimDone(M3GfxAnimation& offFx, const Match3::Goal* targetGoal, GoalMechView* goalMechView);

    M3GfxAnimation* _mainAnim = nullptr;
};

} // namespace Norvellan::Game
