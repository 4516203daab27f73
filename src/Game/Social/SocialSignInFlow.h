#pragma once

#include "Game/Social/Services/SocialService.h"

#include <functional>

namespace Norvellan::Game {

// The social sign-in of the settings window and of the Facebook invitation:
// cloud sync stops and the loading overlay shows while the init request is
// made sure of; a failed init restarts the sync and opens the no-connection
// alert. Then the login (Facebook, or on an Apple player with Apple sign-in
// the Apple sign-in window); a signed-in player restarts the game with its
// library and location, a failed or cancelled login restarts the sync it
// stopped and, for Facebook, logs the answer (its raw payload redacted) and
// opens the error window.
class SocialSignInFlow {
public:
    struct Options {
        // The Facebook invitation: Facebook only, its analytics records, the
        // "OnSocialLoginDone" line, and the no-connection alert and the error
        // window queued.
        bool invitation = false;
        // Before the Apple sign-in window opens (the settings window closes).
        std::function<void()> beforeAppleWindow;
        // When the login has reported back, before anything else.
        std::function<void()> onLoginReported;
        // Signed in, before the restart (the invitation hides itself).
        std::function<void()> onSignedIn;
    };

    SocialSignInFlow() = delete;

    static void Start(Options options);
    // An iPhone or macOS player with Apple sign-in enabled.
    static bool UsesAppleSignIn();
    // Whether the login that reported with service succeeded.
    static bool IsSignedIn(ESocialService service);
    // "FB LoginResult Error={0}" and "FB LoginResult RawResult={0}" (the raw
    // payload as "<redacted N bytes>"), when a login answer exists and was not cancelled.
    static void LogFacebookLoginFailure();
};

} // namespace Norvellan::Game
