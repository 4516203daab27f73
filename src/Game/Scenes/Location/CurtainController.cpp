/*
 * Makes one curtain object under the given root, switches it on and off, and destroys it with the
 * controller. The object is reached through a reference checked for null, so without a root
 * showing and hiding do nothing. Showing does not depend on the active flag.
 */
#include "Game/Scenes/Location/CurtainController.h"

#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

CurtainController::CurtainController(Engine::GameObject* curtainRoot)
    : _curtain(curtainRoot
                   ? Engine::GameObject::CreateWith<Engine::RectTransform>(CURTAIN, &curtainRoot->GetTransform())
                   : nullptr)
{
}

CurtainController::~CurtainController()
{
    if (Engine::GameObject* curtain = _curtain.Get())
        Engine::Object::Destroy(curtain);
}

void CurtainController::ShowCurtain()
{
    if (Engine::GameObject* curtain = _curtain.Get())
        curtain->SetActive(true);
}

void CurtainController::HideCurtain()
{
    if (Engine::GameObject* curtain = _curtain.Get())
        curtain->SetActive(false);
}

void CurtainController::Dispose()
{
    Deactivate();
    if (Engine::GameObject* curtain = _curtain.Get())
        Engine::Object::Destroy(curtain);
    // Cleared so that the destructor, which runs later, does not destroy the same object again.
    _curtain = nullptr;
}

bool CurtainController::CurtainUp() const
{
    const Engine::GameObject* curtain = _curtain.Get();
    return curtain && curtain->ActiveSelf();
}

} // namespace Norvellan::Game
