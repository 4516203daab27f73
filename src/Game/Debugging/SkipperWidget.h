#pragma once

#include "Game/Scenes/Match3/ISkipperWidget.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// The debug skip button's handlers, at most MAX_HANDLERS of them: a further
// owner is refused with a warning. An owner added again takes the new handler
// and becomes the newest. A press calls the newest handler, which stays
// registered until its owner removes it.
class SkipperWidget final : public ISkipperWidget {
public:
    static constexpr std::size_t MAX_HANDLERS = 10;

    void AddSkipHandler(const void* owner, std::function<void()> handler) override;
    void RemoveSkipHandler(const void* owner) override;
    // The skip button was pressed; a handler's failure is "skipper fail!".
    void OnSkipClick();
    std::size_t HandlerCount() const { return _handlers.size(); }

private:
    std::vector<std::pair<const void*, std::function<void()>>> _handlers;
};

} // namespace Norvellan::Game
