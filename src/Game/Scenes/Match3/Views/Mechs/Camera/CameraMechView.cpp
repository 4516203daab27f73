/*
 * Connects the camera model's events to the camera views and decides when the cameras may leave
 * the board. A trigger announces a coming photo to the goal view, starts a timed period and lets
 * the camera's view play its part. Removal waits until the count of open periods runs out, so that
 * a camera is not taken away in the middle of its flash. Loading and clearing both renew the token
 * that the timed steps are tied to.
 */
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

namespace {
CameraMechGfx* CameraGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::camera);
}
} // namespace

void CameraMechView::PerformLoad()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    _goalMechView = round ? round->GetMechView<GoalMechView>() : nullptr;
    Listen();
    _activeTriggerAnimCount = 0;
    _allCamerasRemoved = false;
    _loadToken = std::make_shared<const bool>(true);
    if (CameraMechGfx* gfx = CameraGfx())
        for (const Match3::Camera* camera : _mech->Cameras())
            _cameraViewsByModel.Add(camera,
                                    std::make_unique<CameraView>(*gfx, *camera, BlockerViews::Fig2Layer(), *_mech));
}

// Views are disposed of before the map drops them, and the token is replaced so that a period
// begun in this round cannot touch the counter of the next.
void CameraMechView::PerformClear()
{
    for (auto& entry : _cameraViewsByModel.Entries())
        entry.second->Dispose();
    _cameraViewsByModel.Clear();
    _loadToken = std::make_shared<const bool>(true);
    StopListening();
    _goalMechView = nullptr;
}

IBlockerConveyorRider* CameraMechView::RiderAtCell(const Match3::BoardCell& cell)
{
    const Match3::Camera* camera = _mech->GetCameraAtCell(cell);
    return camera ? FindViewOf(*camera) : nullptr;
}

void CameraMechView::OnCameraTriggered(Match3::Camera& camera)
{
    // The flight is announced now, ahead of the photo, and CameraView::StartPhotoFly starts it
    // later with the same main goal.
    GoalMechView* goals = _goalMechView ? _goalMechView : GoalMechView::CurrentInstance();
    if (goals && _mech->MainGoal())
        goals->PrepareToStartMoveSingleElement(*_mech->MainGoal());
    // The period is counted and scheduled even if no view is found, so the counter depends on
    // model events alone.
    ++_activeTriggerAnimCount;
    TileElementViews::ScheduleStep(TRIGGER_ANIM_PERIOD, _loadToken, [this] { OnCameraTriggerAnimationComplete(); });
    if (CameraView* view = FindViewOf(camera))
        view->OnTriggered();
}

void CameraMechView::OnCameraMoved(Match3::Camera& camera)
{
    if (CameraView* view = FindViewOf(camera))
        view->UpdatePosition();
}

// Counts itself as one more period and ends it at once, so removal goes through the same check.
// With no trigger running the count goes 0, 1, and the cameras leave immediately; with one running
// it goes 1, 2, back to 1, and that trigger's end removes them.
void CameraMechView::OnAllCamerasRemoved()
{
    _allCamerasRemoved = true;
    ++_activeTriggerAnimCount;
    OnCameraTriggerAnimationComplete();
}

void CameraMechView::OnCameraTriggerAnimationComplete()
{
    // Holds the count before the decrement, so 1 means the period now ending was the last one.
    const int running = _activeTriggerAnimCount--;
    if (running >= 2 || !_allCamerasRemoved)
        return;
    for (auto& entry : _cameraViewsByModel.Entries())
        entry.second->ShowRemoval();
}

bool CameraMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::Camera* camera = _mech->GetCameraAtCell(tapCell);
    CameraView* view = camera ? FindViewOf(*camera) : nullptr;
    if (!view)
        return false;
    view->ShowTapAnim();
    return true;
}

std::shared_ptr<const Engine::Sprite> CameraMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const CameraMechGfx* gfx = CameraGfx();
    // The element holds the variation stored by CameraView::StartPhotoFly; an element without a
    // number shows picture 1.
    const int* variation = element.As<int>();
    return gfx ? gfx->GetPhotoSprite(variation ? *variation : 1) : nullptr;
}

std::shared_ptr<const Engine::Sprite> CameraMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const CameraMechGfx* gfx = CameraGfx();
    return gfx ? gfx->PanelSprite() : nullptr;
}

} // namespace Norvellan::Game
