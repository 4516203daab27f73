#pragma once

#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"
#include "Engines/Match3/Models/Mechs/GrassSack/IGrassSackMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"

namespace Norvellan::Game {

// The grass sacks of a round: each lost level bursts a layer and the last
// tears the sack open; the grass it leaves is the grass views' to draw.
class GrassSackMechView final : public BlockerMechView<Match3::GrassSackMech, Match3::IGrassSackMechListener>,
                                public ITappedMechView {
public:
    void OnSackLevelChanged(Match3::GrassSack& sack) override;
    void OnSackDestroy(Match3::GrassSack& sack) override;
    void OnSackMoved(Match3::GrassSack& sack) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    GrassSackView* ViewOf(const Match3::GrassSack& sack) const { return _sackViewsByModel.Find(&sack); }
    std::size_t SackViewCount() const { return _sackViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override;

private:
    BlockerViewMap<Match3::GrassSack, GrassSackView> _sackViewsByModel;
};

} // namespace Norvellan::Game
