#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Game {

// What the SDK told of its last login answer beside the user id: whether
// there was one, whether the player cancelled, its error and its raw payload.
struct FacebookLoginDetails {
    bool exists = false;
    bool cancelled = false;
    std::string error;
    std::string rawResult;
};

// What the game asks of the Facebook SDK.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onInitComplete runs once the SDK is up.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsLoggedIn() const = 0;
    // onResult gets the signed-in user id, or none.
    virtual void LogInWithReadPermissions(const std::string& permission,
                                          std::function<void(std::optional<std::string>)> onResult)
        = 0;
    virtual void LogOut() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    // An SDK that tells nothing more than the user id gives no details.
    virtual FacebookLoginDetails LastLoginDetails() const { return {}; }
};

// This platform has no Facebook SDK: a stand-in that starts at once and
// never signs anyone in.
std::unique_ptr<IFacebookSdk> CreateFacebookSdk();

} // namespace Norvellan::Game
