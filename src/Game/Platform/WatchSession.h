#pragma once

#include <functional>
#include <string>

namespace Norvellan::Game {

// The session with a companion watch app, whose messages reach the game as
// text. This platform has no watch: activating does nothing and no message
// ever comes; the callbacks are only kept.
class WatchSession {
public:
    using MessageCallback = std::function<void(const std::string&)>;

    static void Activate();
    static bool IsActivated();
    // Returns a handle for Unregister; callbacks are compared by it.
    static int RegisterMessageCallback(MessageCallback callback);
    static void UnregisterMessageCallback(int handle);
    static int CallbackCount();
};

} // namespace Norvellan::Game
