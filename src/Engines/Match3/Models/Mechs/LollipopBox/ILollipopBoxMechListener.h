#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class LollipopBox;
class LollipopTransferringProcess;

// The lollipop box element's view.
class ILollipopBoxMechListener : public Match3Core::IMechListener {
public:
    virtual ~ILollipopBoxMechListener() = default;
    // A hit took a layer and the box stands; Level holds the new value.
    virtual void OnLollipopBoxLevelChanged(LollipopBox& box) = 0;
    // A conveyor put it on its new ParentCell.
    virtual void OnLollipopBoxMoved(LollipopBox& box) = 0;
    virtual void OnLollipopTransferringProcessStart(LollipopTransferringProcess& process) = 0;
    // Before the lollipop lands and the process goes back to its pool.
    virtual void OnLollipopTransferringProcessDone(LollipopTransferringProcess& process) = 0;
    // After its lollipops set off, out of its cell and the list, before the goal step.
    virtual void OnLollipopBoxDestroyed(LollipopBox& box) = 0;
};

} // namespace Norvellan::Match3
