#pragma once

#include "Game/UI/Buttons/IconButton.h"

#include <functional>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// The icon button that switches full screen. Its own handler list answers
// the pointer going down on it, not a click.
class FullscreenButton : public IconButton {
public:
    using FullscreenListener = std::function<void(FullscreenButton*)>;

    ListenerId AddListener(FullscreenListener listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    void PerformOnPointerDown();

    // The base's lists, which a click runs.
    BaseButton& Base() { return *this; }

private:
    std::vector<std::pair<ListenerId, FullscreenListener>> _listener;
    ListenerId _lastListenerId = 0;
};

} // namespace Norvellan::Game
