#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <functional>

namespace Norvellan::Game {

// The package prize: "packagePrizeData" of the save. Its content and the
// decor the camera moves to come with the package prize; until then "ready"
// answers for them.
class PackagePrizeController : public SliceSubcontroller<PackagePrizeData, &PlayerData::packagePrizeData> {
public:
    // Ready, and the window not shown yet: the package prize window opens,
    // onDone once it has closed; otherwise onDone at once.
    // With no current location it returns without calling back.
    void MoveAndShowWindow(std::function<void()> onDone);
    bool WindowShown() const { return _windowShown; }

    bool ready = false;

private:
    bool _windowShown = false;
};

} // namespace Norvellan::Game
