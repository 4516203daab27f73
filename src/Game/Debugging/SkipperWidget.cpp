#include "Game/Debugging/SkipperWidget.h"

#include "Core/Log.h"

#include <algorithm>

namespace Norvellan::Game {

void SkipperWidget::AddSkipHandler(const void* owner, std::function<void()> handler)
{
    const auto it = std::find_if(_handlers.begin(), _handlers.end(),
                                 [owner](const auto& entry) { return entry.first == owner; });
    if (it != _handlers.end()) {
        it->second = std::move(handler);
        return;
    }
    if (_handlers.size() >= MAX_HANDLERS) {
        Engine::Log::Warning("SkipperWidget -> AddSkipHandler: no room for more than 10 handlers");
        return;
    }
    _handlers.emplace_back(owner, std::move(handler));
}

void SkipperWidget::RemoveSkipHandler(const void* owner)
{
    std::erase_if(_handlers, [owner](const auto& entry) { return entry.first == owner; });
}

void SkipperWidget::OnSkipClick()
{
    // A copy, so handlers that remove themselves (or others) do not disturb the walk.
    const auto handlers = _handlers;
    for (const auto& [owner, handler] : handlers) {
        const bool stillRegistered = std::any_of(_handlers.begin(), _handlers.end(),
                                                 [owner = owner](const auto& entry) { return entry.first == owner; });
        if (stillRegistered && handler)
            handler();
    }
}

} // namespace Norvellan::Game
