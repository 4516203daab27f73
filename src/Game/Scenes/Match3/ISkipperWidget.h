#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>

namespace Norvellan::Game {

// The debug tools' skip button: it calls the handlers registered with it.
// Handlers are known by their owner. While it lives it is Instance.
class ISkipperWidget : public LiveInstance<ISkipperWidget> {
public:
    virtual ~ISkipperWidget() = default;

    virtual void AddSkipHandler(const void* owner, std::function<void()> handler) = 0;
    virtual void RemoveSkipHandler(const void* owner) = 0;
};

} // namespace Norvellan::Game
