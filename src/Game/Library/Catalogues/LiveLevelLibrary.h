#pragma once

#include "Game/Scenes/Match3/ILevelLibrary.h"

#include <vector>

namespace Norvellan::Game {

// The match-3 scene's view of the configuration library's levels: the
// "level" section by order and the "eventLevel" section, read from the live
// libraries on every call (empty while they are not loaded).
class LiveLevelLibrary final : public ILevelLibrary {
public:
    const std::vector<LevelLibItem*>& LevelsByOrder() const override;
    std::vector<LevelLibItem*> EnumerateEventLevels() const override;

private:
    std::vector<LevelLibItem*> _none;
};

} // namespace Norvellan::Game
