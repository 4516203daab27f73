#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class KiteGenerator;
class KiteSwapProcess;
class KiteTile;

// The kite element's view, told in this order of the model's calls.
class IKiteMechListener : public Match3Core::IMechListener {
public:
    virtual ~IKiteMechListener() = default;
    virtual void OnKiteSwapProcessStarted(KiteSwapProcess& process) = 0;
    // Before the process is cleared and its tiles are fixed.
    virtual void OnKiteSwapProcessFinished(KiteSwapProcess& process) = 0;
    virtual void OnKiteGeneratorCharged(KiteGenerator& generator) = 0;
    // A charged generator starts making a kite.
    virtual void OnKiteGeneratorUncharged(KiteGenerator& generator) = 0;
    // Before the kite is killed.
    virtual void OnKiteStartedBoardLeaving(KiteTile& kite) = 0;
    // The new kite stands in its generator's cell, not yet fixed.
    virtual void OnKiteBornStarted(KiteTile& kite, BoardCell& targetCell) = 0;
    virtual void OnKiteBornFinished(KiteTile& kite, BoardCell& targetCell) = 0;
    // The tile being swapped down, or the rising kite, was killed on the way.
    virtual void OnKiteSwapProcessToTileLost(KiteSwapProcess& process) = 0;
    virtual void OnKiteSwapProcessFromKiteLost(KiteSwapProcess& process) = 0;
};

} // namespace Norvellan::Match3
