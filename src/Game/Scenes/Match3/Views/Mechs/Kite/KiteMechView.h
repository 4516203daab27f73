/*
 * Declares the view that follows the kite mech's events and also answers what picture, turn and
 * pivot a kite has on its way to the goal. Loading subscribes it to the mech and fills the lift
 * pool; clearing releases the views and marks and ends the subscription. Both maps hold borrowed
 * pooled objects, so an entry that leaves a map must have its object released.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteMechListener.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Game/Scenes/Match3/Views/Mechs/ITransformedSpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>

namespace Norvellan::Game {

// Forward declarations suffice, since this header uses these types just through pointers and
// references.
class KiteSwapProcessView;
class KiteSwapProcessViewPool;
class M3GfxImage;

// The kites' mech view: one lift view per running lift, the marks of
// charged generators, births and departures passed to the kites' views, and
// the turned kite picture that flies to the goal.
class KiteMechView final : public MechViewOf<Match3::KiteMech>,
                           public Match3::IKiteMechListener,
                           public ITransformedSpriteGoalFlyView {
public:
    // Spare lift views beyond the kite count: 8 kites ask for 13.
    static constexpr int PROCESS_POOL_MARGIN = 5;
    static constexpr int GOAL_SPRITE_ROTATION = 13;

    void OnKiteSwapProcessStarted(Match3::KiteSwapProcess& process) override;
    void OnKiteSwapProcessFinished(Match3::KiteSwapProcess& process) override;
    void OnKiteGeneratorCharged(Match3::KiteGenerator& generator) override;
    void OnKiteGeneratorUncharged(Match3::KiteGenerator& generator) override;
    void OnKiteStartedBoardLeaving(Match3::KiteTile& kite) override;
    void OnKiteBornStarted(Match3::KiteTile& kite, Match3::BoardCell& targetCell) override;
    void OnKiteBornFinished(Match3::KiteTile& kite, Match3::BoardCell& targetCell) override;
    void OnKiteSwapProcessToTileLost(Match3::KiteSwapProcess& process) override;
    void OnKiteSwapProcessFromKiteLost(Match3::KiteSwapProcess& process) override;

    // The turn and the pivot are the same for any goal element, so the argument is ignored.
    int GetSpriteRotationForGoalElement(const GoalElement&) const override { return GOAL_SPRITE_ROTATION; }
    Engine::Vector2 GetSpritePivotForGoalElement(const GoalElement&) const override { return {0.54f, 0.56f}; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    // The tile is not looked at: whichever is passed, the answer is the mech's main goal, or null
    // while no mech is set.
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return _mech ? _mech->MainGoal() : nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    // Throws std::logic_error without the scene's pool context, so check M3PoolContext::Instance()
    // first.
    static KiteSwapProcessViewPool& SwapProcessViewPool();
    // The live map, not a copy: it changes as lifts start and finish, so do not hold iterators
    // across events.
    const std::map<const Match3::KiteSwapProcess*, KiteSwapProcessView*>& SwapProcessViews() const
    {
        return _swapProcessViewsByModel;
    }
    const std::map<const Match3::KiteGenerator*, M3GfxImage*>& GeneratorFxs() const { return _generatorFxsByGenerator; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // Keys serve for lookup by address alone; an entry must be gone before its process is
    // destroyed, or a new process at that address would find the old view.
    std::map<const Match3::KiteSwapProcess*, KiteSwapProcessView*> _swapProcessViewsByModel;
    std::map<const Match3::KiteGenerator*, M3GfxImage*> _generatorFxsByGenerator;
    // Held from PerformLoad until the end of PerformClear.
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
