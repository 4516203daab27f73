#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"
#include "Engines/Match3/Models/Mechs/Bulb/IBulbMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbGoalLightFlyingManager.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbStandView.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

class GoalMechView;

// The bulb stands of a round. A bulb lit by a hit sends a light to the goal
// panel, which counts the bulb only when the light arrives.
class BulbMechView final : public MechViewOf<Match3::BulbMech>,
                           public Match3::IBulbMechListener,
                           public IGoalAffectMechView,
                           public ITappedMechView {
public:
    static constexpr const char* GOAL_SPRITE = "bulb.png";

    ~BulbMechView() override;

    void OnStandBulbSwitchedOn(Match3::BulbStandSlot& slot) override;
    void OnStandDestroy(Match3::BulbStand& stand) override;
    // A stand the progression clears plays its removal at once.
    void OnStandDestroyed(Match3::BulbStand& stand) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    // Taken only on a dark bulb.
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    BulbGoalLightFlyingManager& GoalLightFlyingManager() { return _goalLightFlyingManager; }
    const BlockerViewMap<Match3::BulbStand, BulbStandView>& StandViews() const { return _standViewsByModel; }
    BulbStandView* ViewOf(const Match3::BulbStand& stand) const { return _standViewsByModel.Find(&stand); }
    // Steps scheduled by the stands run only while the view stays loaded.
    const std::shared_ptr<const bool>& LoadToken() const { return _loadToken; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    BlockerViewMap<Match3::BulbStand, BulbStandView> _standViewsByModel;
    // Stands playing their removal, out of the map; kept until the views clear.
    std::vector<std::unique_ptr<BulbStandView>> _destroyingViews;
    BulbGoalLightFlyingManager _goalLightFlyingManager;
    GoalMechView* _goalMechView = nullptr;
    std::shared_ptr<const bool> _loadToken = std::make_shared<const bool>(true);
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
