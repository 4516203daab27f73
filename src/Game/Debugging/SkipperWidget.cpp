#include "Game/Debugging/SkipperWidget.h"

#include "Core/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Norvellan::Game {

void SkipperWidget::AddSkipHandler(const void* owner, std::function<void()> handler)
{
    const auto it = std::find_if(_handlers.begin(), _handlers.end(),
                                 [owner](const auto& entry) { return entry.first == owner; });
    // An owner registering again is what shows last now.
    if (it != _handlers.end()) {
        _handlers.erase(it);
        _handlers.emplace_back(owner, std::move(handler));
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
    // Only the newest registration: the thing shown last (a confirmation over
    // a level) is what the tester means to skip, not everything under it.
    if (_handlers.empty())
        return;
    const std::function<void()> handler = _handlers.back().second;
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        std::throw_with_nested(std::runtime_error("skipper fail!"));
    }
}

} // namespace Norvellan::Game
