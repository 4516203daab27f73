/*
 * Ties the towel mech's events, its views and the goal flight together in one class. The mech
 * calls the listener methods, which go to the views held by model; the goal side asks the const
 * methods for a copy, its fade handler and the panel picture. PerformLoad subscribes and fills the
 * views, and PerformClear undoes both.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Towel/ITowelMechListener.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMech.h"
#include "Game/Scenes/Match3/Views/Mechs/IGfxObjectGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Strip/StripViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelView.h"

#include <memory>

namespace Norvellan::Game {

// The towels of a round, one view a towel from load until it has left; a
// removed towel flies to the goal panel as the towel itself.
class TowelMechView final : public MechViewOf<Match3::TowelMech>,
                            public Match3::ITowelMechListener,
                            public IGfxObjectGoalFlyView {
public:
    void OnTowelReducingStepDone(Match3::Towel& towel) override;
    void OnTowelRemoved(Match3::Towel& towel) override;
    void OnTowelReducingStarted(Match3::Towel& towel) override;
    void OnTowelReducingStopped(Match3::Towel& towel) override;

    M3GfxObject* GetGfxObjectForGoalElement(const GoalElement& element,
                                            Engine::Transform* parentTransform) const override;
    // The handler returned is a static function working on the display alone, so it doesn't depend
    // on this view staying alive.
    FadeHandler GetFadeHandlerForGoalElement(const GoalElement& element) const override;
    // Null here and in the shadow getter, so the flight gets neither effect nor shadow from the
    // towel.
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return true; }
    // Tints the three images under the flying copy's body.
    static void HandleFadeForGoalElement(Engine::Transform& display, float alpha);

    TowelView* FindTowelView(const Match3::Towel& towel) const { return _towelViewsByModel.Find(towel); }
    std::size_t TowelViewCount() const { return _towelViewsByModel.Count(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    StripViews<Match3::Towel, TowelView> _towelViewsByModel;
    // Declared after the views, so it is destroyed before them, the order PerformClear keeps too.
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
