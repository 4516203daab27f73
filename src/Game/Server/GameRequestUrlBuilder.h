#pragma once

#include "CommonCore/Server/RequestUrlBuilder.h"

#include <memory>

namespace Norvellan::Game::Server {

class ISocialSignInStatus;

// The game's URL builder: the authorisation variables also name the social
// platform the player is signed in with.
class RequestUrlBuilder final : public Core::RequestUrlBuilder {
public:
    // signIn: null when the build has no social sign-in.
    RequestUrlBuilder(std::shared_ptr<Core::AuthData> authData, Core::IRequestLogger& logger, std::string apiDomain,
                      const ISocialSignInStatus* signIn, bool isWebBuild = false);

protected:
    std::string GetExtraAuthvars() override;

private:
    const ISocialSignInStatus* _signIn;
    bool _isWebBuild;
};

} // namespace Norvellan::Game::Server
