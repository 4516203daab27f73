/*
 * Adds the signed-in social platform to the core builder's authorisation variables, as a JSON
 * fragment that brings its own leading comma. Apple is asked before Facebook, and a web build
 * leaves Facebook out.
 */
#include "Game/Server/GameRequestUrlBuilder.h"

#include "Game/Server/ISocialSignInStatus.h"

namespace Norvellan::Game::Server {

// signIn is kept as a raw pointer and not owned, so it must outlive the builder.
RequestUrlBuilder::RequestUrlBuilder(std::shared_ptr<Core::AuthData> authData, Core::IRequestLogger& logger,
                                     std::string apiDomain, const ISocialSignInStatus* signIn, bool isWebBuild)
    : Core::RequestUrlBuilder(std::move(authData), logger, std::move(apiDomain)), _signIn(signIn),
      _isWebBuild(isWebBuild)
{
}

std::string RequestUrlBuilder::GetExtraAuthvars()
{
    if (!_signIn)
        return {};
    if (_signIn->IsAppleSignedIn())
        return ",\"platformName\":\"apple\"";
    if (_signIn->IsFacebookSignedIn() && !_isWebBuild)
        return ",\"platformName\":\"fb\"";
    return {};
}

} // namespace Norvellan::Game::Server
