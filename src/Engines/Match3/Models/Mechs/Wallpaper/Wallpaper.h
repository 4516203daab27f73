#pragma once

#include "Engines/Match3/Models/Mechs/Cover/Cover.h"

namespace Norvellan::Match3 {

class Goal;

// A cover that goes in the step its inner goal, a special goal of another
// element, completes.
class Wallpaper final : public Cover {
public:
    using Cover::Cover;

    // Bound at post-load; every present wallpaper has one.
    Goal* InnerGoal = nullptr;
    // Set while its inner goal's targets are marked for a jet: a provider
    // that marks its goals through the wallpapers again stops here.
    bool ignoreFlag = false;
};

} // namespace Norvellan::Match3
