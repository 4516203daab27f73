#pragma once

#include "Core/Color.h"
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"
#include "Engines/Match3/Models/Mechs/Aquarium/IAquariumMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumView.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

class FishFoodFlyView;
class FishFoodFlyViewPool;

// The aquariums of a round and the fish food flying to them: one view an
// aquarium from load until its removal has played, one fly view a portion
// of food from its take-off to the model's landing.
class AquariumMechView final : public MechViewOf<Match3::AquariumMech>,
                               public Match3::IAquariumMechListener,
                               public virtual IGoalAffectMechView,
                               public ITappedMechView,
                               public ITileFxColorProvideMechView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;
    static constexpr int FLY_VIEW_POOL_COUNT = 5;

    AquariumMechView();
    ~AquariumMechView() override;

    void OnFishFoodTransferringStarted(Match3::FishFoodTile& fishFood, Match3::Aquarium& targetAquarium,
                                       int duration) override;
    void OnFishFoodTransferringFinished(int fishFoodId, Match3::Aquarium& targetAquarium) override;
    void OnAquariumCounterChanged(Match3::Aquarium& aquarium) override;
    void OnAquariumRemovalStarted(Match3::Aquarium& aquarium) override;
    // A forced removal plays the aquarium's way out at once.
    void OnAquariumRemoved(Match3::Aquarium& aquarium, bool forced) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const override;

    // Called by the fly views.
    void SendAquariumFishToEat(const Match3::Aquarium& aquarium);
    void ScheduleWaterCirclesForAquarium(const Match3::Aquarium& aquarium, float delay);

    AquariumView* FindAquariumView(const Match3::Aquarium& aquarium) const;
    FishFoodFlyView* FindFlyView(int fishFoodId) const;
    std::size_t AquariumViewCount() const { return _aquariumViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void StartRemoval(const Match3::Aquarium& aquarium);

    std::map<const Match3::Aquarium*, std::unique_ptr<AquariumView>> _aquariumViewsByModel;
    // Removed aquariums playing their way out; each disposes itself at the end.
    std::vector<std::unique_ptr<AquariumView>> _leavingAquariumViews;
    std::map<int, FishFoodFlyView*> _fishFoodFlyViewsByFishFoodId;
    std::unique_ptr<FishFoodFlyViewPool> _fishFoodFlyViewPool;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
