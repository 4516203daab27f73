#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Blanket;
class Button;

// The blanket view's slot on the mech.
class IBlanketMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBlanketMechListener() = default;
    // After a button lost a level.
    virtual void OnBlanketButtonLevelChanged(Button& changedButton) = 0;
    // After a button went.
    virtual void OnBlanketButtonRemoved(Button& removedButton) = 0;
    // The blanket's cells are uncovered; its rows are released one by one.
    virtual void OnBlanketRemovalStarted(Blanket& removedBlanket) = 0;
};

} // namespace Norvellan::Match3
