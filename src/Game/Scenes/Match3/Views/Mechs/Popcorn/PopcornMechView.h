#pragma once

#include "Engines/Match3/Models/Mechs/Popcorn/IPopcornMechListener.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornView.h"

namespace Norvellan::Game {

// The popcorn of a round: each lost level swaps the pack for the next one
// down, and the last bursts over the cells its blow hits. A destroyed
// popcorn's view stays until the round clears.
class PopcornMechView final : public BlockerMechView<Match3::PopcornMech, Match3::IPopcornMechListener>,
                              public ITappedMechView {
public:
    void OnPopcornLevelChanged(Match3::Popcorn& popcorn) override;
    void OnPopcornDestroyed(Match3::Popcorn& popcorn) override;
    void OnPopcornMoved(Match3::Popcorn& popcorn) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    PopcornView* ViewOf(const Match3::Popcorn& popcorn) const { return _popcornViewsByModel.Find(&popcorn); }
    std::size_t PopcornViewCount() const { return _popcornViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override;

private:
    BlockerViewMap<Match3::Popcorn, PopcornView> _popcornViewsByModel;
};

} // namespace Norvellan::Game
