#pragma once

namespace Norvellan::Game::Server {

// Whether the player is signed in with a social service; the sign-in SDKs of
// the phones answer it, the desktop build has none.
class ISocialSignInStatus {
public:
    virtual ~ISocialSignInStatus() = default;
    virtual bool IsAppleSignedIn() const = 0;
    virtual bool IsFacebookSignedIn() const = 0;
};

} // namespace Norvellan::Game::Server
