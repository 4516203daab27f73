#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class DonutBox;

// The donut box element's view; each call comes after the change it tells.
class IDonutBoxMechListener : public Match3Core::IMechListener {
public:
    virtual ~IDonutBoxMechListener() = default;
    // A closure went (DonutCount still 9: the tape at Level 2, the lid at 1)
    // or a donut was taken out (the one numbered 8 - DonutCount).
    virtual void OnDonutBoxDamaged(DonutBox& donutBox) = 0;
    // Out of the list, cells freed; DonutCount holds the donuts still inside,
    // which the goal counts right after.
    virtual void OnDonutBoxDestroyed(DonutBox& donutBox) = 0;
};

} // namespace Norvellan::Match3
