#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;

// The gifts' view.
class IGiftMechListener : public Match3Core::IMechListener {
public:
    virtual ~IGiftMechListener() = default;
    // A hit lowered the gift's level.
    virtual void OnGiftLevelChanged(BoardCell& giftCell, int giftLevel) = 0;
    // The gift is gone; hasFlower: a flower was collected.
    virtual void OnGiftDestroyed(BoardCell& giftCell, bool hasFlower) = 0;
};

} // namespace Norvellan::Match3
