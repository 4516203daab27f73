/*
 * Declares the owner of the safe views, which reacts to damage, destruction and taps and supplies
 * the goal icons. Standing safes are found by model pointer, while broken ones are kept apart
 * until their animation is done. The two collections are never meant to hold the same view:
 * ownership passes from the first to the second when a safe is destroyed.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Safe/ISafeMechListener.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/PlainSpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeView.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The safes of a round, one view a safe from load until it has broken open.
class SafeMechView final : public MechViewOf<Match3::SafeMech>,
                           public Match3::ISafeMechListener,
                           public PlainSpriteGoalFlyView,
                           public ITappedMechView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;

    void OnSafeDamaged(Match3::Safe& safe) override;
    void OnSafeDestroyed(Match3::Safe& safe) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    // Finds standing safes only; null once the safe has been destroyed or if no view was loaded
    // for it.
    SafeView* FindSafeView(const Match3::Safe& safe) const;
    std::size_t SafeViewCount() const { return _safeViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // Each view is allocated on its own, so its address stays the same when it moves to the
    // breaking list. Its scheduled steps capture that address.
    std::map<const Match3::Safe*, std::unique_ptr<SafeView>> _safeViewsByModel;
    // Broken safes playing their way out; each disposes itself at the end.
    std::vector<std::unique_ptr<SafeView>> _breakingSafeViews;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
