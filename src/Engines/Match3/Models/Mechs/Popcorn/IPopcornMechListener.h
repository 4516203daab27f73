#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Popcorn;

// The popcorn view.
class IPopcornMechListener : public Match3Core::IMechListener {
public:
    virtual ~IPopcornMechListener() = default;
    // A hit lowered popcorn that stays.
    virtual void OnPopcornLevelChanged(Popcorn& popcorn) = 0;
    // The popcorn is gone; its blow follows BLOW_DELAY later.
    virtual void OnPopcornDestroyed(Popcorn& popcorn) = 0;
    // A conveyor has put the popcorn into its new cell.
    virtual void OnPopcornMoved(Popcorn& popcorn) = 0;
};

} // namespace Norvellan::Match3
