/*
 * Joins the model's damage events, the goal sprites and the tap answer in one view class for the
 * ice-cream stands. Loading fills a map of stand views and starts the idle cycle; clearing empties
 * the map and stops the cycle. Views of emptied stands wait in a second list, so lookups and
 * counts leave them out.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/IceCream/IIceCreamMechListener.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Game/Scenes/Match3/Views/Mechs/ITransformedSpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/PlainSpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamStandView.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The ice-cream stands of a round, one view a stand from load until its last
// ice is out; a random stand's ice jumps every IDLE_EVENT_PERIOD.
class IceCreamMechView final : public MechViewOf<Match3::IceCreamMech>,
                               public Match3::IIceCreamMechListener,
                               public PlainSpriteGoalFlyView,
                               public ITransformedSpriteGoalFlyView,
                               public ITappedMechView {
public:
    static constexpr float IDLE_EVENT_PERIOD = 2.5f;
    static constexpr int TAP_EFFECT_ORDER = 20;
    static constexpr int GOAL_SPRITE_ROTATION = -145;

    void OnIceCreamStandDamaged(Match3::IceCreamStand& stand, Match3::IceCreamStand::Socket& damagedSocket) override;
    void OnIceCreamStandDestroyed(Match3::IceCreamStand& stand) override;

    int GetSpriteRotationForGoalElement(const GoalElement&) const override { return GOAL_SPRITE_ROTATION; }
    // The middle of the sprite, so that the fixed rotation above turns it in place.
    Engine::Vector2 GetSpritePivotForGoalElement(const GoalElement&) const override { return {0.5f, 0.5f}; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    // Null when no view was made for the stand or when it has already been emptied.
    IceCreamStandView* FindStandView(const Match3::IceCreamStand& stand) const;
    std::size_t StandViewCount() const { return _standViewsByModel.size(); }
    bool IsIdleCycleRunning() const { return _idleCycleRunning; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void ScheduleIdleEvent();
    void OnIdleEvent();

    // Keyed by the model's address, so a stand must stay at that address while its view is in the
    // map.
    std::map<const Match3::IceCreamStand*, std::unique_ptr<IceCreamStandView>> _standViewsByModel;
    // Emptied stands packing up; each disposes itself at the end.
    std::vector<std::unique_ptr<IceCreamStandView>> _leavingStandViews;
    Engine::EventSubscription _subscription;
    // Goes true at a load that made the views, and false on clear or at the idle event that finds
    // no stand left.
    bool _idleCycleRunning = false;
    // Set from construction, since the first idle step is scheduled under it. As the last member
    // it is destroyed first, before the stand views.
    std::shared_ptr<const bool> _idleToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
