#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class Wallpaper;

// The present wallpapers of a snapshot; the cells' wallpaper slots are saved
// with the board cells and the inner goals with the goals.
class WallpaperMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Wallpaper*> wallpapers;
    std::optional<Match3Core::M3CountRelationState> accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
