/*
 * Makes the location's balloon item once, hands it to the player's balloon controller and switches
 * its permission to show. Init can be called again: it builds the item if there is none yet and
 * otherwise only hands over the existing one. Show and Hide set the permission on the controller
 * first and then pass the call on to the item, if it was made.
 */
#include "Game/UI/Presenters/BalloonItemPresenter.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "Game/Player/Controllers/BalloonController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Components/BalloonItem.h"
#include "Game/UI/GameUIController.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <exception>

namespace Norvellan::Game {

namespace {

BalloonController* BalloonItemPresenterController()
{
    Player* player = Player::Instance();
    return player ? player->BalloonController.get() : nullptr;
}

} // namespace

void BalloonItemPresenter::Init()
{
    BalloonController* controller = BalloonItemPresenterController();
    if (!controller)
        return;
    // A data reload made the controller forget the balloon: it is the same one.
    if (_balloonItem) {
        controller->SetItem(_balloonItem);
        return;
    }
    // No package yet is no error: nothing is made or logged, and a later Init can still make the
    // item.
    if (!controller->UiBundleFactory())
        return;
    Engine::GameObject* object = nullptr;
    // A throwing factory is logged and then handled like one that returned null.
    try {
        object = controller->UiBundleFactory()->InstantiateObject(BalloonItem::PREFAB, _parentTransform, true);
    } catch (const std::exception& error) {
        Core::Debug::LogError(error.what());
    }
    if (!object) {
        Core::Debug::LogError("BalloonItemPresenter: no BalloonItem in the balloon package");
        return;
    }
    // The prefab may come without the component, which is then added.
    _balloonItem = object->GetComponent<BalloonItem>();
    if (!_balloonItem)
        _balloonItem = object->AddComponent<BalloonItem>();
    _balloonItem->Init(controller);
    _balloonItem->Load();
    controller->SetItem(_balloonItem);
}

void BalloonItemPresenter::Show()
{
    BalloonController* controller = BalloonItemPresenterController();
    GameUIController* ui = GameUIController::Instance();
    const Core::ParallelProcess* process = ui ? ui->ShowQuillmereUIParallelProcess() : nullptr;
    if (!controller || !process)
        return;
    // Show does not by itself allow the balloon: permission is given only while the HUD process is
    // in progress, and withdrawn otherwise.
    controller->SetCanShowItem(process->CurrentState() == Core::Process::State::InProgress);
    if (_balloonItem)
        _balloonItem->Show();
}

void BalloonItemPresenter::Hide()
{
    BalloonController* controller = BalloonItemPresenterController();
    if (!controller)
        return;
    controller->SetCanShowItem(false);
    if (_balloonItem)
        _balloonItem->Hide();
}

void BalloonItemPresenter::Dispose()
{
    // Only this presenter's own item is taken back; one that another owner has set in the
    // controller stays.
    if (BalloonController* controller = BalloonItemPresenterController(); controller && controller->Item() == _balloonItem)
        controller->SetItem(nullptr);
    if (_balloonItem)
        _balloonItem->Dispose();
    _balloonItem = nullptr;
}

} // namespace Norvellan::Game
