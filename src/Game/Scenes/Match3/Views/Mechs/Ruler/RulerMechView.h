/*
 * Declares the view side of the ruler mech: it listens to ruler events, owns the ruler views and
 * supplies the sprite for goal flights and the goal panel. Events come in through the listener
 * overrides and are routed by model to the matching view. The flight answers not needed for rulers
 * are fixed here as null, so only the icon takes part.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Ruler/IRulerMechListener.h"
#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerView.h"
#include "Game/Scenes/Match3/Views/Mechs/Strip/StripViews.h"

#include <memory>

namespace Norvellan::Game {

// The rulers of a round, one view a ruler from load until it has left; a
// snapped ruler flies to the goal panel as the element's icon.
class RulerMechView final : public MechViewOf<Match3::RulerMech>,
                            public Match3::IRulerMechListener,
                            public ISpriteGoalFlyView {
public:
    // Does nothing on purpose: the tape follows the continuous length, so single steps need no
    // redraw.
    void OnRulerReducingStepDone(Match3::Ruler& ruler) override;
    void OnRulerRemoved(Match3::Ruler& ruler) override;
    void OnRulerReducingStarted(Match3::Ruler& ruler) override;
    void OnRulerReducingStopped(Match3::Ruler& ruler) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    // Null because rulers offer no goal for tiles to fly to; their own flight is started by
    // RulerView.
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return true; }

    RulerView* FindRulerView(const Match3::Ruler& ruler) const { return _rulerViewsByModel.Find(ruler); }
    std::size_t RulerViewCount() const { return _rulerViewsByModel.Count(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    StripViews<Match3::Ruler, RulerView> _rulerViewsByModel;
    // Declared after the views, so on destruction it goes before them.
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
