/*
 * Keeps the activation flag, the handle counter and the registered callbacks in one function-local
 * state that the static methods share; nothing here calls a callback.
 */
#include "Game/Platform/WatchSession.h"

#include <map>

namespace Norvellan::Game {

namespace {

struct WatchSessionState {
    bool activated = false;
    int nextHandle = 1;
    std::map<int, WatchSession::MessageCallback> callbacks;
};

WatchSessionState& CurrentWatchSession()
{
    static WatchSessionState state;
    return state;
}

} // namespace

void WatchSession::Activate() { CurrentWatchSession().activated = true; }

bool WatchSession::IsActivated() { return CurrentWatchSession().activated; }

int WatchSession::RegisterMessageCallback(MessageCallback callback)
{
    WatchSessionState& state = CurrentWatchSession();
    // The counter only goes up, so an old handle cannot remove a newer callback: register,
    // unregister and register again gives 1, then 2.
    const int handle = state.nextHandle++;
    state.callbacks.emplace(handle, std::move(callback));
    return handle;
}

void WatchSession::UnregisterMessageCallback(int handle) { CurrentWatchSession().callbacks.erase(handle); }

int WatchSession::CallbackCount() { return static_cast<int>(CurrentWatchSession().callbacks.size()); }

} // namespace Norvellan::Game
