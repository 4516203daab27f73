/*
 * Counts hits on cameras towards the camera goal and takes every camera off the board when it is
 * met. A hit runs from ReactOnRealHit to TriggerCamera, which may end in RemoveAllCameras. Jet
 * marking asks CountingGoal how many hits are still wanted.
 */
#include "Engines/Match3/Models/Mechs/Camera/CameraMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Camera/ICameraMechListener.h"

namespace Norvellan::Match3 {

int CameraMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    CellSlotElementMech::TryPostLoad(level);
    if (!_goalMech || !_goalMech->HasGoalOfProvider(*this))
        return LevelLoadingResultCode::CAMERA_GOAL_NOT_FOUND;
    return 0;
}

bool CameraMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                            const Match3Core::GridRect& currentPageArea,
                                                            const Match3Core::GridRect& nextPageArea)
{
    return _elements.HasElementIn(nextPageArea) || !_elements.HasElementIn(currentPageArea);
}

BoardCell* CameraMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    return _elements.FindFirstUnhiddenCell(*api, *this, false);
}

void CameraMech::ReactOnRealHit(BoardCell& /*cell*/, Camera& camera)
{
    TriggerCamera(camera);
}

void CameraMech::TriggerCamera(Camera& camera)
{
    listeners.Notify(&ICameraMechListener::OnCameraTriggered, camera);
    if (!_goalMech)
        return;
    _goalMech->TryIncrementGoalCount(*this, 1, 0);
    // Tested after the step, so the very hit that meets the last goal also removes the cameras.
    if (_goalMech->TestAllGoalsOfProviderComplete(*this))
        RemoveAllCameras();
}

void CameraMech::RemoveAllCameras()
{
    // A copy, as Cameras() refers to the list that Remove changes, and the last loop must still go
    // over them all.
    const std::vector<Camera*> cameras = Cameras();
    for (Camera* camera : cameras) {
        api->AddTemporaryCellLock(camera->Cell(), REMOVE_LOCK_TIME);
        _elements.Remove(*camera);
    }
    listeners.Notify(&ICameraMechListener::OnAllCamerasRemoved);
    // Cells are reported free only once every camera is out and the view has been told, so nothing
    // that reacts to an open slot finds a camera still listed.
    for (Camera* camera : cameras)
        api->OnCellTileSlotUnoccupied(camera->Cell());
}

const Goal* CameraMech::CountingGoal() const
{
    if (const Goal* goal = MainGoal())
        return goal;
    if (!_goalMech)
        return nullptr;
    const std::vector<Goal*> goals = _goalMech->EnumerateGoalsOfProvider(*this);
    // Without a main goal the first one listed for this mech counts; with none the result is null
    // and no camera is marked.
    return goals.empty() ? nullptr : goals.front();
}

void CameraMech::MarkJetHitCellsForVisibleCamerasRemoval(IJetHitCellMarker& marker, bool withSearch)
{
    const Goal* goal = CountingGoal();
    if (!goal)
        return;
    _elements.MarkVisibleElements(marker, *api, *this, withSearch, goal->Progress.LeftCount());
}

void CameraMech::OnElementMoved(Camera& camera)
{
    listeners.Notify(&ICameraMechListener::OnCameraMoved, camera);
}

} // namespace Norvellan::Match3
