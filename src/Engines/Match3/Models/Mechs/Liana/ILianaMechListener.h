#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class LianaFlower;

// The liana element's view. There is no notice of the removal itself: the
// view times it from OnLianaDestroy.
class ILianaMechListener : public Match3Core::IMechListener {
public:
    virtual ~ILianaMechListener() = default;
    // A hit has just lowered the flower (to 0 too).
    virtual void OnLianaFlowerLevelChanged(LianaFlower& flower) = 0;
    // Its liana is complete through this flower: it leaves END_FLOWER_RISE_TIME
    // later and its cells are freed in a wave from here. The goal steps next.
    virtual void OnLianaDestroy(LianaFlower& startFlower) = 0;
};

} // namespace Norvellan::Match3
