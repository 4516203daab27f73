#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <memory>

namespace Norvellan::Match3Core {
struct GridCell;
}

namespace Norvellan::Game {

// The cookies' mech view: told of each hit before the model applies it, it
// breaks a whole cookie on its view with crumbs, and shows crumbs for a last
// hit only when the cookie will not fly to the goal panel.
class CookieMechView final : public TileElementGoalMechView<Match3::CookieMech, Match3::ICookieMechListener>,
                             public ITileFxColorProvideMechView {
public:
    static constexpr Engine::Color FX_COLOR{1.0f, 0.953f, 0.741f, 1.0f};
    static constexpr float LAST_HIT_CRUMBS_DELAY = 0.1f;

    // The tile still has its old level.
    void OnDamageTile(Match3::CookieTile& tile) override;
    void OnTileLevelChanged(Match3::CookieTile&) override {}
    // The break of a whole cookie.
    void OnSecondLevelBlow(Match3::CookieTile& tile);
    void ShowBlowEffect(const Match3Core::GridCell& pos);

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    Engine::Color GetFxColorByTile(const Match3::Tile&) const override { return FX_COLOR; }

protected:
    void PerformClear() override;

private:
    // Pending crumbs die with the round's views.
    std::shared_ptr<const bool> _loadToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
