#include "Game/Scenes/Location/CurtainController.h"

#include "Scene/GameObject.h"

namespace Norvellan::Game {

void CurtainController::HideCurtain()
{
    if (_curtainRoot)
        _curtainRoot->SetActive(false);
}

bool CurtainController::CurtainUp() const
{
    return _curtainRoot && _curtainRoot->ActiveSelf();
}

} // namespace Norvellan::Game
