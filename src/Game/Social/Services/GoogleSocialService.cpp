/*
 * Passes a finished external Google sign-in to the registered callback, whatever its outcome.
 */
#include "Game/Social/Services/GoogleSocialService.h"

namespace Norvellan::Game {

void GoogleSocialService::OnCompleted_Login(bool, const std::string&)
{
    if (_onCompletedAuthExternal)
        _onCompletedAuthExternal(ESocialService::Google);
}

} // namespace Norvellan::Game
