#pragma once

#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMech.h"
#include "Engines/Match3/Models/Mechs/Envelope/IEnvelopeMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeBoxView.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

class GoalMechView;

// The envelope boxes of a round: hits, removals that fly to the goal panel
// or tear up, the box's end, and a jump wave through a random box every 5 s.
class EnvelopeMechView final : public BlockerGoalFlyMechView<Match3::EnvelopeMech, Match3::IEnvelopeMechListener> {
public:
    static constexpr float IDLE_PERIOD = 5.0f;

    void OnBoxGotHit(Match3::EnvelopeBox& box) override;
    void OnBoxEnvelopeRemove(Match3::EnvelopeBox& box, int envelopeIndex) override;
    void OnBoxDestroyed(Match3::EnvelopeBox& box) override;
    void OnBoxDestroyedInForceMode(Match3::EnvelopeBox& box) override;
    void OnBoxMoved(Match3::EnvelopeBox& box) override;
    void TryShowRandomBoxIdle();

    // The element is the envelope's colour id.
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    EnvelopeBoxView* FindViewOf(const Match3::EnvelopeBox& box) const { return _boxViewsByModel.Find(&box); }
    std::size_t BoxViewCount() const { return _boxViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override;

private:
    // Out of the map into the views playing their end.
    EnvelopeBoxView* TakeLeaving(const Match3::EnvelopeBox& box);

    BlockerViewMap<Match3::EnvelopeBox, EnvelopeBoxView> _boxViewsByModel;
    std::vector<std::unique_ptr<EnvelopeBoxView>> _leavingViews;
    // Envelopes of boxes ended by force, waiting for their turn to leave.
    std::vector<std::shared_ptr<InBoxEnvelopeView>> _pendingEnvelopes;
    GoalMechView* _goalMechView = nullptr;
    std::shared_ptr<const bool> _loadToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
