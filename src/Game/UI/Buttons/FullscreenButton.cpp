/*
 * Keeps its own handlers under growing ids and calls them in order of adding.
 */
#include "Game/UI/Buttons/FullscreenButton.h"

namespace Norvellan::Game {

BaseButton::ListenerId FullscreenButton::AddListener(FullscreenListener listener)
{
    _listener.emplace_back(++_lastListenerId, std::move(listener));
    return _lastListenerId;
}

void FullscreenButton::RemoveListener(ListenerId id)
{
    std::erase_if(_listener, [id](const auto& entry) { return entry.first == id; });
}

void FullscreenButton::RemoveAllListeners() { _listener.clear(); }

void FullscreenButton::PerformOnPointerDown()
{
    // Goes over a copy, so a handler may add or remove handlers, even itself, without breaking the
    // loop.
    const auto listeners = _listener;
    for (const auto& [id, listener] : listeners)
        if (listener)
            listener(this);
}

} // namespace Norvellan::Game
