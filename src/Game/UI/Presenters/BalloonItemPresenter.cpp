#include "Game/UI/Presenters/BalloonItemPresenter.h"

#include "CommonCore/Processes/ParallelProcess.h"
#include "Game/Player/Controllers/BalloonController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Components/BalloonItem.h"
#include "Game/UI/GameUIController.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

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
    if (!controller || !controller->UiBundleFactory() || _balloonItem)
        return;
    Engine::GameObject* object = Engine::GameObject::Create("BalloonItem", _parentTransform);
    _balloonItem = object->AddComponent<BalloonItem>();
    _balloonItem->Init();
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
    if (BalloonController* controller = BalloonItemPresenterController(); controller && controller->Item() == _balloonItem)
        controller->SetItem(nullptr);
    if (_balloonItem)
        _balloonItem->Dispose();
    _balloonItem = nullptr;
}

} // namespace Norvellan::Game
