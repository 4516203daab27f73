/*
 * Keeps a list of change handlers and calls them in the order they subscribed. Each subscription
 * gets a handle from a counter, and that handle is what removes it. After a dispatch the player's
 * settings are marked dirty.
 */
#include "Game/Player/PlayerSubcontroller.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Norvellan::Game {

Engine::EventHandle PlayerSubcontroller::AddOnInternalDataChanged(Handler handler, std::string method)
{
    // The counter goes up before use, so the first handle is 1.
    _handlers.push_back(Entry{++_lastHandle, std::move(method), std::move(handler)});
    return _lastHandle;
}

void PlayerSubcontroller::RemoveOnInternalDataChanged(Engine::EventHandle handle)
{
    std::erase_if(_handlers, [handle](const Entry& entry) { return entry.handle == handle; });
}

std::size_t PlayerSubcontroller::InternalDataChangedHandlerCount() const { return _handlers.size(); }

void PlayerSubcontroller::DispatchInternalDataChanged()
{
    // A copy: handlers may subscribe or unsubscribe while being called.
    const std::vector<Entry> handlers = _handlers;
    // A handler removed by an earlier one still runs in this round; one added meanwhile waits for
    // the next.
    for (const Entry& entry : handlers) {
        try {
            entry.handler();
        } catch (const std::exception& error) {
            Core::Debug::LogErrorFormat("DispatchInternalDataChanged exception={0} for method={1}", error.what(),
                                        entry.method);
            break;
        }
    }
    if (Player* player = Player::Instance(); player && player->Settings())
        player->Settings()->SetIsDirty(true);
}

} // namespace Norvellan::Game
