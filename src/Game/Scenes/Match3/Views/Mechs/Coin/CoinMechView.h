#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Engines/Match3/Models/Mechs/Coin/ICoinMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/ICustomGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <memory>

namespace Norvellan::Game {

class GoalMechView;

// The coins' mech view: a harvested coin leaves its cell and flies to the
// goal panel by a flight of its own; in the bonus phase each harvest also
// adds one to the panel's coin counter. While loaded it is CurrentInstance.
class CoinMechView final : public TileElementMechView<Match3::CoinMech, Match3::ICoinMechListener>,
                           public ISpriteGoalFlyView,
                           public ICustomGoalFlyView,
                           public ITileFxColorProvideMechView {
public:
    static constexpr Engine::Color FX_COLOR{1.0f, 0.875f, 0.071f, 1.0f};

    static CoinMechView* CurrentInstance();

    // The goal panel has switched to the bonus phase.
    void ActivateMagicTimeMode() { _magicTimeModeIsActive = true; }
    bool MagicTimeModeIsActive() const { return _magicTimeModeIsActive; }

    void OnCoinHarvested(Match3::CoinTile& coin) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile& tile) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    void PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal) override;
    Engine::Color GetFxColorByTile(const Match3::Tile&) const override { return FX_COLOR; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    GoalMechView* _goalMechView = nullptr;
    bool _magicTimeModeIsActive = false;
};

} // namespace Norvellan::Game
