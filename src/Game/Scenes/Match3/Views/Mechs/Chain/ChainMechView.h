#pragma once

#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"
#include "Engines/Match3/Models/Mechs/Chain/IChainMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainElementView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"

namespace Norvellan::Match3 {
class GravityMoveProcess;
}

namespace Norvellan::Game {

// The chains of a round, in front of the tiles: strong hits break one chain
// at a time; a tap or a falling tile arriving in the cell shakes them. Views
// of broken chains stay until the clear. No sound.
class ChainMechView final : public BlockerMechView<Match3::ChainMech, Match3::IChainMechListener>,
                            public ITappedMechView,
                            public ITileMobilityAffectMechView {
public:
    ChainMechView() = default;
    ~ChainMechView() override;
    ChainMechView(const ChainMechView&) = delete;
    ChainMechView& operator=(const ChainMechView&) = delete;

    // The loaded chain view of the round; none without one.
    static ChainMechView* ActiveInstance();

    void OnChainElementLevelChanged(Match3::ChainElement& element) override;
    void OnChainElementDestroyed(Match3::ChainElement& element) override;
    void OnChainElementMoved(Match3::ChainElement&) override {}
    // A falling tile reached the cell its fall ends in (or died on its way there).
    void OnGravityProcessFinished(const Match3::GravityMoveProcess& process);
    // A falling tile reached a cell and falls on.
    void OnGravityProcessProlonged(const Match3::GravityMoveProcess& process);

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;
    bool AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const override
    {
        return !_mech->HasElementAtCell(targetCell);
    }

    const BlockerViewMap<Match3::ChainElement, ChainElementView>& ChainViews() const { return _elementViewsByModel; }
    ChainElementView* ViewOf(const Match3::ChainElement& element) const { return _elementViewsByModel.Find(&element); }
    Engine::Transform* Layer() const { return _layer; }
    Engine::Transform* layer1 = nullptr;
    Engine::Transform* layer2 = nullptr;

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override { return ViewAtCell(cell); }

private:
    ChainElementView* ViewAtCell(const Match3::BoardCell& cell) const;
    void ShakeAt(const Match3::BoardCell* cell);

    BlockerViewMap<Match3::ChainElement, ChainElementView> _elementViewsByModel;
    Engine::Transform* _layer = nullptr;
};

} // namespace Norvellan::Game
