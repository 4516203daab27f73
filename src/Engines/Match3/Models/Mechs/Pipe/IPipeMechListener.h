#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Joint;

// The pipe view's slot on the mech.
class IPipeMechListener : public Match3Core::IMechListener {
public:
    virtual ~IPipeMechListener() = default;
    // After a segment was destroyed.
    virtual void OnPipeDestroy(const Match3Core::GridEdge& edge) = 0;
    // After a joint lost a segment.
    virtual void OnJointChanged(Joint& joint) = 0;
};

} // namespace Norvellan::Match3
