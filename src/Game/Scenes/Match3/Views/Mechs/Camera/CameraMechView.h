#pragma once

#include "Engines/Match3/Models/Mechs/Camera/CameraMech.h"
#include "Engines/Match3/Models/Mechs/Camera/ICameraMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraView.h"

#include <memory>

namespace Norvellan::Game {

class GoalMechView;

// The cameras of a round: every trigger flashes its camera and throws out a
// photo for the goal panel; once the goal is met the cameras go together
// when the last trigger's period has ended.
class CameraMechView final : public BlockerGoalFlyMechView<Match3::CameraMech, Match3::ICameraMechListener> {
public:
    static constexpr float TRIGGER_ANIM_PERIOD = 0.717f;

    void OnCameraTriggered(Match3::Camera& camera) override;
    void OnCameraMoved(Match3::Camera& camera) override;
    void OnAllCamerasRemoved() override;
    void OnCameraTriggerAnimationComplete();

    // The element is the photo's variation.
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    CameraView* FindViewOf(const Match3::Camera& camera) const { return _cameraViewsByModel.Find(&camera); }
    int ActiveTriggerAnimCount() const { return _activeTriggerAnimCount; }
    bool AllCamerasRemoved() const { return _allCamerasRemoved; }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override;

private:
    BlockerViewMap<Match3::Camera, CameraView> _cameraViewsByModel;
    int _activeTriggerAnimCount = 0;
    bool _allCamerasRemoved = false;
    GoalMechView* _goalMechView = nullptr;
    // Pending trigger periods die with the round's views.
    std::shared_ptr<const bool> _loadToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
