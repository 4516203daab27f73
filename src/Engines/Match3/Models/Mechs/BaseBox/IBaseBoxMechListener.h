#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BaseBox;

// The view of a box element (boxes, colour boxes).
class IBaseBoxMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBaseBoxMechListener() = default;
    // A hit lowered the level of a box that stays.
    virtual void OnBoxLevelChanged(BaseBox& box) = 0;
    // The box is gone; its hidden tile may come back a moment later.
    virtual void OnBoxDestroyed(BaseBox& box) = 0;
    // A conveyor put the box into its new cell.
    virtual void OnBoxMoved(BaseBox& box) = 0;
};

} // namespace Norvellan::Match3
