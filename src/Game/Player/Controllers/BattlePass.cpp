#include "Game/Player/Controllers/BattlePass.h"

#include "CommonCore/Utils/InternetChecker.h"

namespace Norvellan::Game {

bool BattlePass::IsReadyToShow() const
{
    return IsActive() && Core::InternetChecker::IsConnectionAvailable();
}

} // namespace Norvellan::Game
