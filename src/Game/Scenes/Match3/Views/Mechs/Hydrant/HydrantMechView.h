/*
 * Ties the hydrant mech to its visuals: it listens to the mech's events, answers taps, and keeps
 * one HydrantView per hydrant model. PerformLoad subscribes and fills the map, PerformClear
 * empties it and unsubscribes, so the views last from one to the other.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMech.h"
#include "Engines/Match3/Models/Mechs/Hydrant/IHydrantMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include "Core/EventSubscription.h"

namespace Norvellan::Game {

// The hydrants of a round: each charge fills a hydrant's bar, the third
// fires its rays, and every cell a wave reaches lights up and pushes the
// tiles beside it aside.
class HydrantMechView final : public MechViewOf<Match3::HydrantMech>,
                              public Match3::IHydrantMechListener,
                              public ITappedMechView {
public:
    // Passed to BoosterFx::Highlight as the delay for each enabled cell a wave hits.
    static constexpr float HIGHLIGHT_DELAY = 0.4f;

    void OnHydrantTriggered(Match3::Hydrant& hydrant) override;
    void OnHydrantStrike(Match3::Hydrant& fromHydrant) override;
    // The start and the end of a wave show nothing of their own; the strike and the single cell
    // hits carry the visuals.
    void OnHydrantWaveProcessStarted(Match3::BoardCell&, Match3::HydrantWaveProcess&) override {}
    void OnHydrantWaveProcessDone(Match3::HydrantWaveProcess&, Match3::BoardCell*) override {}
    void OnHydrantWaveProcessHitCell(Match3::BoardCell& hitCell, Match3Core::GridDir dir) override;

    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    // Looks up by the model's address, so a copy of a hydrant would not match. Callers must expect
    // null, as no views are made when the art block is not loaded.
    HydrantView* ViewOf(const Match3::Hydrant& hydrant) const { return _hydrantViewsByModel.Find(&hydrant); }
    std::size_t HydrantViewCount() const { return _hydrantViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // Filled with one entry per hydrant at load; its keys point at models that the mech holds.
    BlockerViewMap<Match3::Hydrant, HydrantView> _hydrantViewsByModel;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
