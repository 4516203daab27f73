#pragma once

#include "Engines/Match3/Models/Mechs/Ice/IIceMechListener.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceElementView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"

namespace Norvellan::Game {

// The ice of a round: each layer over its tile, which stays frozen under it
// and thaws with the "unfreeze" of its content when the ice breaks; shards
// and "ice_destroy" at every lost level.
class IceMechView final : public BlockerMechView<Match3::IceMech, Match3::IIceMechListener>,
                          public ITappedMechView,
                          public ITileMobilityAffectMechView {
public:
    static constexpr const char* TAP_CLIP = "ice_tap";
    static constexpr const char* DESTROY_CLIP = "ice_destroy";

    void OnIceElementLevelChanged(Match3::IceElement& element) override;
    void OnIceElementMoved(Match3::IceElement&) override {}
    void OnIceElementDestroyed(Match3::IceElement& element) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;
    bool AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const override
    {
        return !_mech->HasIceAtCell(targetCell);
    }

    // The view whose ice stands on the cell.
    IceElementView* FindElementViewByCell(const Match3::BoardCell& cell) const;
    const BlockerViewMap<Match3::IceElement, IceElementView>& IceViews() const { return _iceElementViewsByModel; }

protected:
    void PerformLoad() override;
    void PerformPostLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override { return FindElementViewByCell(cell); }

private:
    void PlayShardsAt(Match3Core::GridCell pos);

    BlockerViewMap<Match3::IceElement, IceElementView> _iceElementViewsByModel;
};

} // namespace Norvellan::Game
