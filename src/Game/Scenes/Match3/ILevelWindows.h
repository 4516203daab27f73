#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

#include <functional>
#include <optional>
#include <vector>

namespace Norvellan::Game {

// The game window manager's windows that a level's end opens; each calls
// its callback once, when it closes. While it lives it is Instance.
class ILevelWindows : public LiveInstance<ILevelWindows> {
public:
    // (restart, the boosts chosen for the new attempt)
    using RestartClosed = std::function<void(bool, std::vector<StartLevelBoostInfo>)>;

    virtual ~ILevelWindows() = default;

    // Offers the hint boost; onDone(taken).
    virtual void OpenBoostUseWindow(BoostLibItem boost, std::function<void(bool)> onDone) = 0;
    // Shows the boosts a won level unlocks.
    virtual void OpenNewBoostWindow(const std::vector<int>& boostIds, std::function<void()> onDone) = 0;
    // Offers another attempt, with the hint boost the player took, if any.
    virtual void OpenRestartLevelWindow(RestartClosed onClose, std::optional<BoostLibItem> boost) = 0;
};

} // namespace Norvellan::Game
