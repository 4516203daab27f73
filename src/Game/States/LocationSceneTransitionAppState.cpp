/*
 * Moves the game to the location last set on the state. The id chooses both the load process and
 * the target scene, and Finish tells App of the arrival before it deals with the curtain.
 */
#include "Game/States/LocationSceneTransitionAppState.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Game/App.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/States/SceneTransitionClosePlace.h"

namespace Norvellan::Game {

LoaderOverlayManager::EClosePlace LocationSceneTransitionAppState::ClosePlace() const
{
    return LeavingMatch3() ? ClosePlaceAfterLevel() : EClosePlace::Transition;
}

std::unique_ptr<Core::Process> LocationSceneTransitionAppState::CreateLoadProcess()
{
    return SceneController::GetLoadLocationSceneProcess(_locationId);
}

BaseScene* LocationSceneTransitionAppState::TargetScene() const
{
    return SceneController::GetLocationScene(_locationId);
}

void LocationSceneTransitionAppState::HandOverLeftScene(BaseScene* leftScene)
{
    if (App* app = App::Instance())
        app->OnLocationSceneTransitionFellBack(leftScene);
}

void LocationSceneTransitionAppState::Finish(BaseScene&)
{
    // Copied first, so that a new id set during the App call cannot change which curtain branch is
    // taken.
    const int locationId = _locationId;
    // This ends the transition: input is on again under the closed curtain.
    if (App* app = App::Instance())
        app->OnLocationSceneTransitionDone(locationId);
    if (locationId == SceneController::QUILLMERE_LOCATION_ID) {
        HideCurtains([] {});
        return;
    }
    // A restart (which disposes the curtain) or a transition started within
    // the delay has the curtain by then.
    const LoaderOverlayManager& curtain = LoaderOverlayManager::Instance();
    // The count of close requests is noted now and compared after the delay: if it was 4 and is
    // now 5, someone else has closed the curtain and it is left alone. The callback captures no
    // state object, only the watch and the count.
    Core::Juggler::Invoke(CURTAIN_OPEN_DELAY, [alive = curtain.Watch(), closes = curtain.CloseRequests()] {
        if (alive.expired() || LoaderOverlayManager::Instance().CloseRequests() != closes)
            return;
        LoaderOverlayManager::Instance().OpenLoader([] {});
    });
}

} // namespace Norvellan::Game
