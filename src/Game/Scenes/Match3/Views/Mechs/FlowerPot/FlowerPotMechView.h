#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMech.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/IFlowerPotMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerShelfView.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Tween/Tween.h"

#include <map>
#include <memory>

namespace Norvellan::Game {

class FlowerPotFlyView;
class FlowerPotFlyViewPool;
class GoalMechView;
class M3GfxImage;

// The flower shelves of a round and the pots flying to them: one view a
// shelf from load until the model removes it, one fly view a pot from its
// take-off to its landing; a full shelf's icon flies to the goal panel.
class FlowerPotMechView final : public MechViewOf<Match3::FlowerPotMech>,
                                public Match3::IFlowerPotMechListener,
                                public ISpriteGoalFlyView {
public:
    static constexpr int FLY_VIEW_POOL_SIZE = 5;
    static constexpr float ICON_SCALE_DELAY = 0.07f;
    static constexpr float ICON_SCALE_TIME = 0.197f;
    static constexpr float ICON_START_SCALE = 0.3f;
    static constexpr float ICON_END_SCALE = 0.941f;

    FlowerPotMechView();
    ~FlowerPotMechView() override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    // A second flight to a slot that has one is refused with a log.
    void OnFlowerTransferringStarted(Match3::PotTile& potTile, Match3::Shelf::Slot& targetSlot, int duration) override;
    void OnFlowerTransferringFinished(Match3::Shelf::Slot& slot) override;
    void OnFlowerShelfRemovalStarted(Match3::Shelf& shelf, int duration) override;
    void OnFlowerShelfRemoved(Match3::Shelf& shelf, bool forced) override;

    // A grid point (row, col): the shelf's icon bursts there and flies to
    // the main goal; nothing without one.
    void SpawnFlyingShelfIcon(float row, float col);

    FlowerShelfView* FindShelfView(const Match3::Shelf& shelf) const;
    FlowerPotFlyView* FindFlyView(const Match3::Shelf::Slot& slot) const;
    std::size_t ShelfViewCount() const { return _shelfViewsByModel.size(); }
    std::size_t FlyViewCount() const { return _potFlyViewsByTargetSlot.size(); }
    const FlowerPotFlyViewPool* FlyViewPool() const { return _potFlyViewPool.get(); }
    // The flying icon while it grows; null otherwise.
    M3GfxImage* GrowingIcon() const { return _growingIcon; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void StartFlyingShelfIconScaleFx(Engine::Vector3 at);
    void StartShelfIconFlight(Engine::Vector3 at);

    std::map<const Match3::Shelf*, std::unique_ptr<FlowerShelfView>> _shelfViewsByModel;
    std::map<const Match3::Shelf::Slot*, FlowerPotFlyView*> _potFlyViewsByTargetSlot;
    std::unique_ptr<FlowerPotFlyViewPool> _potFlyViewPool;
    GoalMechView* _goalMechView = nullptr;
    M3GfxImage* _growingIcon = nullptr;
    Engine::TweenPtr _iconScaleTween;
    Engine::EventSubscription _subscription;
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
