#pragma once

#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"
#include "Engines/Match3/Models/Mechs/Gift/IGiftMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftView.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"

namespace Norvellan::Game {

// The gifts of a round, by the cell they stand on: each lost level plays its
// level's destroy state; from level 2 down the gift holds its tile still; a
// destroyed flowered gift sends its flower to the goal panel while the goal
// is open.
class GiftMechView final : public BlockerMechView<Match3::GiftMech, Match3::IGiftMechListener>,
                           public ISpriteGoalFlyView,
                           public ITileMobilityAffectMechView,
                           public ITappedMechView {
public:
    static constexpr const char* TAP_CLIP = "ice_tap";

    void OnGiftLevelChanged(Match3::BoardCell& giftCell, int giftLevel) override;
    void OnGiftDestroyed(Match3::BoardCell& giftCell, bool hasFlower) override;
    // The views take the keys of the cells they moved to.
    void OnAllMovingDone() override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const override
    {
        return !_mech->HasGiftAtCell(targetCell);
    }
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    GiftView* FindElementViewByCell(const Match3::BoardCell& cell) const { return _giftViewsByCell.Find(&cell); }
    const BlockerViewMap<Match3::BoardCell, GiftView>& GiftViews() const { return _giftViewsByCell; }

protected:
    void PerformLoad() override;
    void PerformPostLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override { return FindElementViewByCell(cell); }

private:
    BlockerViewMap<Match3::BoardCell, GiftView> _giftViewsByCell;
};

} // namespace Norvellan::Game
